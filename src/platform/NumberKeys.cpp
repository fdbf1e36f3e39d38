/*
 * Filters a number field's keys: digits and backspace pass, and any decimal separator key becomes
 * the field's own separator.
 */
#include "NumberKeys.h"

bool IsDecimalSeparatorKey(QChar key)
{
    switch (key.unicode()) {
    case u',':
    case u'.':
    case u'б':
    case u'Б':
    case u'ю':
    case u'Ю':
        return true;
    default:
        return false;
    }
}

std::optional<QChar> NumberFieldKey(QChar key, QStringView text, bool wholeNumber, QChar separator)
{
    if ((key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key == QLatin1Char('\b'))
        return key;
    if (!IsDecimalSeparatorKey(key) || wholeNumber)
        return std::nullopt;
    // Both ',' and '.' count as present, so a pasted other separator still blocks a second one.
    if (text.contains(separator) || text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('.')))
        return std::nullopt;
    return separator;
}
