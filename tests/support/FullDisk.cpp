#include "FullDisk.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The folder whose files refuse writes, with a trailing '/'; set before `armed`, read only while it
// holds. Plain characters: write() may run on any thread and must not call back into Qt.
char failingFolder[4096];
std::atomic<bool> armed{false};

bool inFailingFolder(int descriptor)
{
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return false;
    target[length] = '\0';
    return std::strncmp(target, failingFolder, std::strlen(failingFolder)) == 0;
}

}  // namespace

// Takes the place of the C library's write() in the test program.
extern "C" ssize_t write(int descriptor, const void* data, size_t size)
{
    if (armed.load() && inFailingFolder(descriptor)) {
        errno = ENOSPC;
        return -1;
    }
    return syscall(SYS_write, descriptor, data, size);
}

FullDisk::FullDisk(const QString& folder)
{
    if (armed.load())
        throw std::logic_error("FullDisk: one at a time");
    const QByteArray path = QFile::encodeName(QDir(folder).canonicalPath()) + '/';
    if (path.size() <= 1 || std::size_t(path.size()) >= sizeof failingFolder)
        throw std::invalid_argument("FullDisk: no such folder");
    std::memcpy(failingFolder, path.constData(), std::size_t(path.size()) + 1);
    armed = true;
}

FullDisk::~FullDisk()
{
    armed = false;
}
