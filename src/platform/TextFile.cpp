#include "TextFile.h"

#include "Errors.h"
#include "messages.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const codePage = "windows-1251";

// Encodes one code point at a time, so that each one the code page lacks becomes one '?'.
// Slow, so only used for the rare text that holds such characters.
QByteArray encodeReplacing(const QString& text)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QStringEncoder encoder(codePage);  // a fresh one: the error mark cannot be reset
        const QByteArray part = encoder.encode(QStringView(text).mid(i, length));
        bytes += encoder.hasError() ? QByteArray("?") : part;
        i += length - 1;
    }
    return bytes;
}

// The code page's 256 characters, one for each byte, read from the code page once.
const QString& codePageCharacters()
{
    static const QString characters = [] {
        QByteArray bytes(256, '\0');
        for (int b = 0; b < 256; ++b)
            bytes[b] = char(b);
        QStringDecoder decoder(codePage);
        return QString(decoder.decode(bytes));
    }();
    return characters;
}

// The text of a file's bytes. The code page gives one character for each byte whatever stands
// around it, so each byte is looked up in its table: the same text as the decoder gives, several
// times faster on a large project.
QString decode(const QByteArray& bytes)
{
    const QString& characters = codePageCharacters();
    if (characters.size() != 256) {
        QStringDecoder decoder(codePage);
        return decoder.decode(bytes);
    }
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = characters[uchar(byte)];
    return text;
}

// Each character's byte in the code page, for the characters that one byte and no other gives
// back; -1 for the rest, which are left to the code page's encoder.
const std::vector<short>& characterBytes()
{
    static const std::vector<short> table = [] {
        std::vector<short> bytes(65536, -1);
        const QString& characters = codePageCharacters();
        if (characters.size() != 256)
            return bytes;
        std::vector<int> seen(65536, 0);
        for (int b = 0; b < 256; ++b) {
            const char16_t c = characters[b].unicode();
            bytes[c] = short(b);
            ++seen[c];
        }
        for (int c = 0; c < 65536; ++c)
            if (seen[std::size_t(c)] > 1 || c == QChar::ReplacementCharacter)
                bytes[std::size_t(c)] = -1;
        return bytes;
    }();
    return table;
}

bool isLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// The text in the code page, looked up character by character, when the table holds every one
// of them: the bytes the encoder gives, several times faster on a large project. Counts the line
// breaks (CRs and LFs) on the way, as the check of a text's lines needs them.
std::optional<QByteArray> encodeByTable(QStringView text, qsizetype& lineBreaks)
{
    const std::vector<short>& table = characterBytes();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    qsizetype breaks = 0;
    for (const QChar c : text) {
        const short b = table[c.unicode()];
        if (b < 0)
            return std::nullopt;
        *out++ = char(b);
        breaks += isLineBreak(c);
    }
    lineBreaks = breaks;
    return bytes;
}

QStringList splitLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();  // the text ended with a line end, or was empty
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

// The bytes of a regular file of at most MaxReadBytes. The file is opened without waiting (a
// pipe would wait for a writer) and its kind and size are taken from the opened file itself, so
// nothing can be swapped in between the check and the reading.
QByteArray readRegularFile(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw FileError(PlatformMessages::fileReadFailed(path));
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw FileError(PlatformMessages::fileReadFailed(path));
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        throw FileError(PlatformMessages::fileReadFailed(path));
    if (!S_ISREG(status.st_mode))
        throw FileError(PlatformMessages::notARegularFile(path));
    if (status.st_size > TextFile::MaxReadBytes)
        throw FileError(PlatformMessages::fileTooLarge(path, TextFile::MaxReadBytes));
    // Read up to the end, not up to the size seen: a file that grows meanwhile stops at the limit.
    QByteArray bytes;
    bytes.reserve(qsizetype(status.st_size));
    char chunk[64 * 1024];
    for (qint64 count; (count = file.read(chunk, sizeof chunk)) != 0;) {
        if (count < 0)
            throw FileError(PlatformMessages::fileReadFailed(path));
        if (bytes.size() + count > TextFile::MaxReadBytes)
            throw FileError(PlatformMessages::fileTooLarge(path, TextFile::MaxReadBytes));
        bytes.append(chunk, qsizetype(count));
    }
    return bytes;
}

}  // namespace

namespace TextFile {

bool holds(QChar c)
{
    // Every character of the code page, read from its 256 bytes once.
    return c != QChar::ReplacementCharacter && codePageCharacters().contains(c);
}

QByteArray encode(const QString& text)
{
    QStringEncoder encoder(codePage);
    const QByteArray bytes = encoder.encode(text);
    // The encoder marks characters it cannot hold with a control byte; we want '?'.
    return encoder.hasError() ? encodeReplacing(text) : bytes;
}

QStringList readLines(const QString& path)
{
    return decodeLines(readRegularFile(path));
}

QStringList decodeLines(const QByteArray& bytes)
{
    return splitLines(decode(bytes));
}

TextLines readTextLines(const QString& path)
{
    QString text = decode(readRegularFile(path));
    if (std::optional<TextLines> lines = TextLines::fromText(text))
        return std::move(*lines);
    return TextLines(splitLines(text));
}

void writeLines(const QString& path, const QStringList& lines)
{
    TextFileWriter writer(path);
    for (const QString& line : lines)
        writer.writeLine(line);
    writer.commit();
}

bool writeLines(const QString& path, const TextLines& lines)
{
    qsizetype lineBreaks = 0;
    std::optional<QByteArray> byTable = encodeByTable(lines.text(), lineBreaks);
    if (!byTable)
        lineBreaks = std::count_if(lines.text().cbegin(), lines.text().cend(), isLineBreak);
    // Each line ends with one CR and one LF, so any more of them stand inside a line.
    if (lineBreaks != 2 * lines.size())
        throw std::invalid_argument("TextFileWriter: line holds a line break");
    QByteArray bytes = byTable ? std::move(*byTable) : QByteArray();
    bool replaced = false;
    if (!byTable) {
        QStringEncoder encoder(codePage);
        bytes = encoder.encode(lines.text());
        replaced = encoder.hasError();
    }
    if (replaced) {  // again line by line, each character the code page lacks becoming one '?'
        bytes.clear();
        for (qsizetype k = 0; k < lines.size(); ++k)
            bytes += encode(lines[k].toString()) + "\r\n";
    }
    if (bytes.size() > MaxReadBytes)
        throw FileError(PlatformMessages::fileTooLargeToWrite(path, MaxReadBytes));
    SafeSaveFile file(path);
    if (!file.open() || !file.write(bytes) || !file.commit())
        throw FileError(WriteFailedMessage(path, file.failure()));
    return replaced;
}

}  // namespace TextFile

TextFileWriter::TextFileWriter(const QString& path)
    : path_(path), file_(path), encoder_(codePage)
{
    if (!file_.open())
        fail();
}

void TextFileWriter::writeLine(const QString& line)
{
    if (committed_)
        throw std::logic_error("TextFileWriter: line written after commit");
    if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
        throw std::invalid_argument("TextFileWriter: line holds a line break");
    const QByteArray bytes = encode(line) + "\r\n";
    if (written_ + bytes.size() > TextFile::MaxReadBytes)
        throw FileError(PlatformMessages::fileTooLargeToWrite(path_, TextFile::MaxReadBytes));
    if (!file_.write(bytes))
        fail();
    written_ += bytes.size();
}

void TextFileWriter::commit()
{
    if (committed_)
        throw std::logic_error("TextFileWriter: committed twice");
    committed_ = true;
    if (!file_.commit())
        fail();
}

// A line with characters the code page lacks is encoded afresh with '?' for them; the encoder,
// whose error mark cannot be reset, is replaced.
QByteArray TextFileWriter::encode(const QString& line)
{
    const QByteArray bytes = encoder_.encode(line);
    if (!encoder_.hasError())
        return bytes;
    encoder_ = QStringEncoder(codePage);
    replaced_ = true;
    return TextFile::encode(line);
}

void TextFileWriter::fail() const
{
    throw FileError(WriteFailedMessage(path_, file_.failure()));
}
