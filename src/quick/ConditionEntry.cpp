/*
 * Decides which typed keys the condition and capacity edits take, and turns their texts into
 * stored values. The key functions only return a verdict and whether storing waits for the timer;
 * the edit carries it out.
 */
#include "ConditionEntry.h"

#include "platform/NumberKeys.h"

namespace {

constexpr QChar Backspace = QLatin1Char('\b');
constexpr QChar Enter = QLatin1Char('\r');

// Allows one separator per text: once the text holds the separator in force, another separator key
// is dropped; otherwise the caller inserts that separator.
KeyResult separatorKey(const QString& text, QChar separator, bool startsTimer)
{
    if (text.contains(separator))
        return {KeyVerdict::Drop, false};
    return {KeyVerdict::InsertSeparator, startsTimer};
}

}  // namespace

KeyResult TemperatureKey(QChar key, const QString& text, QChar separator)
{
    if (key.isDigit() || key == Backspace || key == Enter)
        return {KeyVerdict::Pass, false};
    if (IsDecimalSeparatorKey(key))
        return separatorKey(text, separator, false);
    return {KeyVerdict::Drop, false};
}

KeyResult HumidityKey(QChar key, const QString& text)
{
    if (key == Backspace)
        return {KeyVerdict::Pass, true};
    if (key == Enter)
        return {KeyVerdict::Pass, false};
    // The limit counts the text before the key, so with "45" a third digit is dropped.
    if (key.isDigit() && text.size() < 2)
        return {KeyVerdict::Pass, true};
    return {KeyVerdict::Drop, false};
}

KeyResult RequiredCapKey(QChar key, const QString& text, QChar separator)
{
    if (key.isDigit() || key == Backspace)
        return {KeyVerdict::Pass, true};
    if (key == Enter)
        return {KeyVerdict::Pass, false};
    if (IsDecimalSeparatorKey(key))
        return separatorKey(text, separator, true);
    return {KeyVerdict::Drop, false};
}

bool PlaceNameTakesKeys(bool unitSelected, const QString& storedName)
{
    return unitSelected && storedName.size() < PlaceNameWidth;
}

ConditionText ReadConditionText(const QString& editText, bool dropLeadingZero)
{
    ConditionText read{editText.left(ConditionTextWidth), false};
    // The text is cut to four characters first, and only one zero goes: "05" reads "5", "007"
    // reads "07".
    if (dropLeadingZero && read.text.startsWith(QLatin1Char('0'))) {
        read.text.remove(0, 1);
        read.rewritten = true;
    }
    return read;
}

TemperatureEntry EnterTemperature(double& field, const QString& text, double lowest, double highest,
                                  const NumberFormat& numbers)
{
    const auto value = numbers.userToNumber(text);
    // Both bounds are inclusive: with 20..28, 28 is stored and 28.5 refused.
    if (!value || *value < lowest || *value > highest)
        return TemperatureEntry::Refused;
    field = static_cast<double>(*value);
    return TemperatureEntry::Stored;
}

std::int32_t HumidityFromText(const QString& text)
{
    bool ok = false;
    // A failed conversion, as for "" or letters, gives 0, the same as not given.
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

std::optional<std::int32_t> RequiredCapFromText(const QString& text)
{
    QString whole;
    // Stops at the first non-digit, so "1250,5" keeps "1250"; a text that starts with a separator
    // has no digits and gives none.
    for (QChar c : text) {
        if (!c.isDigit())
            break;
        whole += c;
    }
    if (whole.isEmpty())
        return std::nullopt;
    // Only four digits count: "123456" gives 1234.
    return whole.left(4).toInt();
}
