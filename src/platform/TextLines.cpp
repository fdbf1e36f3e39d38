#include "TextLines.h"

TextLines::TextLines(const QStringList& lines)
{
    qsizetype length = 0;
    for (const QString& line : lines)
        length += line.size() + 2;
    text_.reserve(length);
    ends_.reserve(std::size_t(lines.size()));
    for (const QString& line : lines) {
        append(line);
        endLine();
    }
}

QStringList TextLines::toStringList() const
{
    QStringList lines;
    lines.reserve(size());
    for (qsizetype k = 0; k < size(); ++k)
        lines.append((*this)[k].toString());
    return lines;
}

void TextLines::endLine()
{
    ends_.push_back(text_.size());
    text_.append(QLatin1StringView("\r\n"));
}
