// Feeds arbitrary bytes to the project file reader as a file's contents (see ReadWriteRoundTrip.h
// for what counts as a fault).
#include "ReadWriteRoundTrip.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const NumberFormat numbers(QLatin1Char(','));
    return CheckReadWriteRoundTrip(
        data, size, [&](const QStringList& lines) { return ReadProjectLines(lines, numbers).project; },
        [&](const Project& project) { return ProjectFileLines(project, ProjectFileTexts{}, numbers); });
}
