#include "SavedText.h"

#include "TextFile.h"

std::optional<QString> SavedTextEntry(QStringView text)
{
    QString entry;
    entry.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            entry += QLatin1Char(' ');
        } else if (c.category() == QChar::Other_Control || !TextFile::holds(c)) {
            return std::nullopt;
        } else {
            entry += c;
        }
    }
    return entry;
}
