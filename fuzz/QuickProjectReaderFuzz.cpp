// Feeds arbitrary bytes to the quick editions' project file reader as a file's contents. A file
// is either read or refused with FileFormatError; anything else (a crash, another exception, a
// sanitizer report) is a fault. A file that was read is written and read again: the second
// writing must give the same lines as the first.
#include "project/ProjectFileError.h"
#include "quick/QuickProjectFileReader.h"
#include "quick/QuickProjectFileWriter.h"

#include <QStringDecoder>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

// The lines as TextFile::readLines gives them: Windows-1251, split at LF, a CR before it dropped.
QStringList linesOf(const std::uint8_t* data, std::size_t size)
{
    QStringDecoder decoder("windows-1251");
    const QString text = decoder.decode(QByteArrayView(data, qsizetype(size)));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const NumberFormat numbers(QLatin1Char(','));
    QuickProjectFileContents contents;
    try {
        contents = QuickProjectFile::ReadLines(linesOf(data, size), numbers);
    } catch (const FileFormatError&) {
        return 0;
    }
    const QStringList first = QuickProjectFile::ProjectLines(contents.project, std::nullopt, numbers);
    const QStringList second =
        QuickProjectFile::ProjectLines(QuickProjectFile::ReadLines(first, numbers).project, std::nullopt, numbers);
    if (first != second)
        std::abort();
    return 0;
}
