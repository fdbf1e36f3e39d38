#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// The lines of a text file held in one text as the file has them, each line followed by CR LF,
// and seen one by one without a string of their own: a file of many thousand lines is made,
// written, kept and compared without a string per line.
class TextLines {
public:
    TextLines() = default;
    explicit TextLines(const QStringList& lines);
    // The lines of a text in which every line, the last one too, ends with CR LF, taken without
    // a copy; nothing for a text with another line end, a lone CR or a last line without its end.
    static std::optional<TextLines> fromText(const QString& text);

    qsizetype size() const { return qsizetype(ends_.size()); }
    // Line k without its CR LF.
    QStringView operator[](qsizetype k) const
    {
        const qsizetype start = k == 0 ? 0 : ends_[std::size_t(k - 1)] + 2;
        return QStringView(text_).mid(start, ends_[std::size_t(k)] - start);
    }
    // The whole text, every line followed by CR LF.
    const QString& text() const { return text_; }

    QStringList toStringList() const;
    // For the code that takes a list of lines.
    operator QStringList() const { return toStringList(); }

    // Writing: what is appended goes to the line being written, which endLine() closes.
    void append(QStringView part) { text_.append(part); }
    void append(QLatin1StringView part) { text_.append(part); }
    void append(QChar c) { text_.append(c); }
    void endLine();
    // The text being written, to append to it in place.
    QString& lineText() { return text_; }
    // Makes room for about `characters` characters and `lines` lines, so that a large text is not
    // copied again and again as it grows.
    void reserve(qsizetype characters, qsizetype lines)
    {
        text_.reserve(characters);
        ends_.reserve(std::size_t(lines));
    }

private:
    QString text_;
    std::vector<qsizetype> ends_;  // the position of each line's CR
};
