#include "KeyRuleValidator.h"

#include "NumberPaste.h"
#include "platform/QuotedValue.h"
#include "platform/messages.h"

#include <QLineEdit>

namespace {

// More digits than this count as no limit of the rule's own.
constexpr int DigitsProbed = 16;

// How many digits the rule lets a user type after `typed`; 0 for no limit of its own.
int digitLimit(const KeyRuleValidator::KeyRule& rule, QString typed)
{
    int digits = 0;
    while (digits < DigitsProbed && rule(QLatin1Char('9'), typed)) {
        typed += QLatin1Char('9');
        ++digits;
    }
    return digits < DigitsProbed ? digits : 0;
}

// True when `shorter` is `longer` with some characters taken away.
bool isDeletionOf(const QString& shorter, const QString& longer)
{
    if (shorter.size() >= longer.size())
        return false;
    qsizetype at = 0;
    for (const QChar c : longer) {
        if (at < shorter.size() && shorter[at] == c)
            ++at;
    }
    return at == shorter.size();
}

}  // namespace

KeyRuleValidator::KeyRuleValidator(QLineEdit& edit, KeyRule rule)
    : EditValidator(edit), edit_(edit), rule_(std::move(rule))
{
    new NumberPaste(edit, [rule = rule_](const QString& value) { return RefusalMessage(value, rule); });
}

QString KeyRuleValidator::RefusalMessage(const QString& value, const KeyRule& rule)
{
    const std::optional<QChar> separator = rule(QLatin1Char(','), QStringLiteral("1"));
    const int whole = digitLimit(rule, QString());
    const int decimals = separator ? digitLimit(rule, QStringLiteral("1") + *separator) : 0;
    return PlatformMessages::pasteRefused(QuotedValue(value), !separator, whole, decimals);
}

std::optional<QString> KeyRuleValidator::Replay(const QString& text, const KeyRule& rule)
{
    QString typed;
    typed.reserve(text.size());
    for (const QChar key : text) {
        const std::optional<QChar> put = rule(key, typed);
        if (!put)
            return std::nullopt;
        typed += *put;
    }
    return typed;
}

QValidator::State KeyRuleValidator::validate(QString& input, int& position) const
{
    if (std::optional<QString> typed = Replay(input, rule_)) {
        input = *typed;  // each key maps to one character, so the cursor stays where it was
        return Acceptable;
    }
    if (isDeletionOf(input, edit_.text()))
        return Acceptable;
    (void)position;
    return Invalid;
}
