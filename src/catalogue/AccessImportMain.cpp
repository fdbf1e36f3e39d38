// The Access import helper: copies the Access catalogue file named by its one argument and writes
// the copy to its standard output as an SQLite file, or the message for a file it refuses (see
// AccessImportProcess.h). Programs run it apart from themselves, under limits, so that a damaged
// file cannot take them down.
#include "AccessImport.h"
#include "AccessImportProcess.h"
#include "CatalogueError.h"

#include <QFile>

#include <unistd.h>

#include <cerrno>

namespace {

constexpr int BadUse = 2;
constexpr int WriteFailed = 4;

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return BadUse;
    // The reading library prints its warnings on the standard output too: they go to the error
    // output, and the standard output carries only the result.
    const int result = dup(STDOUT_FILENO);
    if (result < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return WriteFailed;
    try {
        const QByteArray image = AccessFileAsSqliteImage(QFile::decodeName(argv[1]));
        return writeAll(result, image) && close(result) == 0 ? AccessImportHelper::Imported : WriteFailed;
    } catch (const CatalogueError& error) {
        writeAll(result, error.message().toUtf8());
        return AccessImportHelper::Refused;
    }
}
