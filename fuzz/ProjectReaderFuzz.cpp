// Feeds arbitrary bytes to the project file reader as a file's contents. A file is either read or
// refused with FileFormatError; anything else (a crash, another exception, a sanitizer report)
// is a fault. A file that was read is written and read again: the second writing must give the
// same lines as the first.
#include "platform/TextFile.h"
#include "project/ProjectFileError.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const NumberFormat numbers(QLatin1Char(','));
    ProjectFileContents contents;
    const QStringList lines =
        TextFile::decodeLines(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        contents = ReadProjectLines(lines, numbers);
    } catch (const FileFormatError&) {
        return 0;
    }
    const QStringList first = ProjectFileLines(contents.project, ProjectFileTexts{}, numbers);
    const QStringList second =
        ProjectFileLines(ReadProjectLines(first, numbers).project, ProjectFileTexts{}, numbers);
    if (first != second)
        std::abort();
    return 0;
}
