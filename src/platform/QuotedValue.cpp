#include "QuotedValue.h"

#include <algorithm>

namespace {

constexpr char16_t FirstControlPicture = 0x2400;  // "␀", then one for each code up to 31
constexpr char16_t DeletePicture = 0x2421;        // "␡"
constexpr char16_t NewLinePicture = 0x2424;       // "␤"
constexpr char16_t Replacement = 0xFFFD;          // "�"
constexpr char16_t Ellipsis = 0x2026;             // "…"

// The visible mark of a character that breaks or hides the text around it; the character itself
// otherwise.
QChar visible(QChar c)
{
    const char16_t code = c.unicode();
    if (code < 0x20)
        return QChar(char16_t(FirstControlPicture + code));
    if (code == 0x7F)
        return QChar(DeletePicture);
    if (code == 0x85 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
        return QChar(NewLinePicture);
    if (code >= 0x80 && code < 0xA0)
        return QChar(Replacement);
    return c;
}

}  // namespace

QString QuotedValue(const QString& value)
{
    qsizetype kept = std::min<qsizetype>(value.size(), QuotedValueLength);
    if (kept < value.size() && kept > 0 && value[kept - 1].isHighSurrogate())
        --kept;  // a character of two halves is kept whole or not at all
    QString quoted;
    quoted.reserve(kept + 1);
    for (qsizetype i = 0; i < kept; ++i)
        quoted += visible(value[i]);
    if (kept < value.size())
        quoted += QChar(Ellipsis);
    return quoted;
}
