// Feeds arbitrary bytes to the quick editions' project file reader as a file's contents (see
// ReadWriteRoundTrip.h for what counts as a fault).
#include "ReadWriteRoundTrip.h"
#include "quick/QuickProjectFileReader.h"
#include "quick/QuickProjectFileWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const NumberFormat numbers(QLatin1Char(','));
    return CheckReadWriteRoundTrip(
        data, size, [&](const QStringList& lines) { return QuickProjectFile::ReadLines(lines, numbers).project; },
        [&](const Project& project) { return QuickProjectFile::ProjectLines(project, numbers); });
}
