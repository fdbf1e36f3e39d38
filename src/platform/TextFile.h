#pragma once

#include "SafeSave.h"
#include "TextLines.h"

#include <QStringEncoder>
#include <QString>
#include <QStringList>

// Text files as the settings and project files are kept: Windows-1251, every line ended by CR LF.
// Failures throw FileError with a message that names the file.
namespace TextFile {

// The largest text file read: far above any settings or project file (a project of 10,000
// rooms takes a few MB), far below what would hold the program up or exhaust its memory.
inline constexpr qint64 MaxReadBytes = 64 * 1024 * 1024;

// Reads all lines. Accepts CR LF and LF line ends and a last line without a line end;
// an empty file has no lines. What is not a regular file (a pipe, a device, a folder, also
// behind a link) and a file above MaxReadBytes are refused before anything is read.
QStringList readLines(const QString& path);

// The lines as readLines reads them, held in one text (without a string for each line when
// every line of the file ends with CR LF, as the programs write them).
TextLines readTextLines(const QString& path);

// The lines of a file's bytes, decoded and split as readLines does it.
QStringList decodeLines(const QByteArray& bytes);

// Writes the lines, each followed by CR LF. The old file is replaced only when the new one is
// complete, so a failed write leaves it as it was.
void writeLines(const QString& path, const QStringList& lines);

// Writes the lines as writeLines and TextFileWriter do (the same checks, the same bytes), their
// whole text encoded at once and written in one piece. Gives whether a character the code page
// lacks was written as '?' (the file then reads back otherwise than the lines).
bool writeLines(const QString& path, const TextLines& lines);

// True when the code page holds the character: it is written as one byte and read back as itself.
// Characters it lacks (and either half of a surrogate pair) are not held.
bool holds(QChar c);

// Encodes a text in Windows-1251; characters the code page cannot hold become '?'.
QByteArray encode(const QString& text);

}  // namespace TextFile

// Writes a text file line by line. The lines go to a temporary file beside the target, which
// replaces the target on commit(); destroyed without commit() it leaves the target untouched.
// A file is never written larger than TextFile::MaxReadBytes, so that whatever is written can
// be read again: the line that would pass the limit throws FileError saying so.
class TextFileWriter {
public:
    explicit TextFileWriter(const QString& path);

    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // A line must not hold CR or LF (it would split into several lines on reading):
    // such a line throws std::invalid_argument.
    void writeLine(const QString& line);

    // Replaces the target with what was written. No line may be written afterwards.
    void commit();

    // Whether a character the code page lacks was written as '?': the file then reads back
    // otherwise than the lines given.
    bool replacedCharacters() const { return replaced_; }

private:
    [[noreturn]] void fail() const;
    QByteArray encode(const QString& line);

    QString path_;
    SafeSaveFile file_;
    QStringEncoder encoder_;  // one for all lines: making one per line costs more than the encoding
    qint64 written_ = 0;
    bool committed_ = false;
    bool replaced_ = false;
};
