// Feeds arbitrary bytes to the Access import as a catalogue file's contents: the work of the
// import helper, which the programs run apart from themselves under a time and a memory limit
// (see scripts/fuzz-access-import).
#include "catalogue/AccessImport.h"
#include "catalogue/CatalogueError.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The file lives in memory; the import opens it by name.
    const int file = memfd_create("catalogue", 0);
    if (file < 0 || write(file, data, size) != ssize_t(size))
        __builtin_trap();
    try {
        AccessFileAsSqliteImage(QStringLiteral("/proc/self/fd/%1").arg(file));
    } catch (const CatalogueError&) {
        // a refused file is an expected outcome
    }
    close(file);
    return 0;
}
