// Feeds arbitrary bytes to the quick editions' project file reader as a file's contents. A file
// is either read or refused with FileFormatError; anything else (a crash, another exception, a
// sanitizer report) is a fault. A file that was read is written and read again: the second
// writing must give the same lines as the first.
#include "platform/TextFile.h"
#include "project/ProjectFileError.h"
#include "quick/QuickProjectFileReader.h"
#include "quick/QuickProjectFileWriter.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const NumberFormat numbers(QLatin1Char(','));
    QuickProjectFileContents contents;
    const QStringList lines =
        TextFile::decodeLines(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        contents = QuickProjectFile::ReadLines(lines, numbers);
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
