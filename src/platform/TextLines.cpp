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
    // One pass over the characters: lines are short, and two searches on each would cost more.
    TextLines lines;
    const QChar* const characters = text.constData();
    const qsizetype size = text.size();
    for (qsizetype k = 0; k < size; ++k) {
        if (characters[k] == u'\n')
            return std::nullopt;  // an LF without its CR
        if (characters[k] != u'\r')
            continue;
        if (k + 1 >= size || characters[k + 1] != u'\n')
            return std::nullopt;  // a lone CR
        lines.ends_.push_back(k);
        ++k;
    }
    if (!lines.ends_.empty() ? lines.ends_.back() + 2 != size : size != 0)
        return std::nullopt;  // a last line without its end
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
