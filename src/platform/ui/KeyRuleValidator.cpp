#include "KeyRuleValidator.h"

#include <QLineEdit>

namespace {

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
