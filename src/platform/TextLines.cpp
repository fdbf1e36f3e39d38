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

std::optional<TextLines> TextLines::fromText(const QString& text)
{
    TextLines lines;
    const QStringView view(text);
    for (qsizetype from = 0; from < view.size();) {
        const qsizetype end = view.indexOf(QLatin1Char('\r'), from);
        if (end < 0 || end + 1 >= view.size() || view[end + 1] != QLatin1Char('\n')
            || view.mid(from, end - from).contains(QLatin1Char('\n')))
            return std::nullopt;
        lines.ends_.push_back(end);
        from = end + 2;
    }
    lines.text_ = text;
    return lines;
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
