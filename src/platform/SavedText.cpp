/*
 * Checks a text against the project file's code page, then turns each line break into one blank
 * for a one-line field.
 */
#include "SavedText.h"

#include "TextFile.h"

namespace {

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

}  // namespace

std::optional<char32_t> CharacterNotSaved(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Line breaks pass, since the entry replaces them; other control characters are refused
        // even when the code page holds them.
        if (isLineBreak(c) || (c.category() != QChar::Other_Control && TextFile::holds(c)))
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            return QChar::surrogateToUcs4(c, text[i + 1]);
        return c.unicode();
    }
    return std::nullopt;
}

std::optional<QString> SavedTextEntry(QStringView text)
{
    if (CharacterNotSaved(text))
        return std::nullopt;
    QString entry;
    entry.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isLineBreak(c)) {
            entry += c;
            continue;
        }
        // A CR LF pair is one break: "a\r\nb" gives "a b", not two blanks.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        entry += QLatin1Char(' ');
    }
    return entry;
}
