#include "FullDisk.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The folder whose files fail, with a trailing '/', and how; set before `armed`, read only while
// it holds. Plain characters: write() and open64() may run on any thread and must not call back
// into Qt.
char failingFolder[4096];
std::atomic<int> writeError{0};  // what a write there says; 0: writes go through
std::atomic<int> openError{0};   // what opening a file there for writing says; 0: it opens
std::atomic<bool> armed{false};

// A file of the folder, or the folder itself (where an unnamed file is made).
bool inFailingFolder(const char* path)
{
    const std::size_t length = std::strlen(failingFolder);
    return std::strncmp(path, failingFolder, length) == 0
           || (std::strncmp(path, failingFolder, length - 1) == 0 && path[length - 1] == '\0');
}

bool inFailingFolder(int descriptor)
{
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return false;
    target[length] = '\0';
    return inFailingFolder(target);
}

void arm(const QString& folder, int onWrite, int onOpen)
{
    if (armed.load())
        throw std::logic_error("FullDisk: one at a time");
    const QByteArray path = QFile::encodeName(QDir(folder).canonicalPath()) + '/';
    if (path.size() <= 1 || std::size_t(path.size()) >= sizeof failingFolder)
        throw std::invalid_argument("FullDisk: no such folder");
    std::memcpy(failingFolder, path.constData(), std::size_t(path.size()) + 1);
    writeError = onWrite;
    openError = onOpen;
    armed = true;
}

}  // namespace

// Takes the place of the C library's write() in the test program.
extern "C" ssize_t write(int descriptor, const void* data, size_t size)
{
    if (armed.load() && writeError.load() != 0 && inFailingFolder(descriptor)) {
        errno = writeError.load();
        return -1;
    }
    return syscall(SYS_write, descriptor, data, size);
}

// Takes the place of the C library's open64() in the test program. The paths Qt opens are
// absolute.
extern "C" int open64(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    const bool writing = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    if (armed.load() && openError.load() != 0 && writing && inFailingFolder(path)) {
        errno = openError.load();
        return -1;
    }
    return int(syscall(SYS_openat, AT_FDCWD, path, flags | O_LARGEFILE, mode));
}

FullDisk::FullDisk(const QString& folder, int error)
{
    arm(folder, error, 0);
}

FullDisk::~FullDisk()
{
    armed = false;
}

ReadOnlyDisk::ReadOnlyDisk(const QString& folder)
{
    arm(folder, 0, EROFS);
}

ReadOnlyDisk::~ReadOnlyDisk()
{
    armed = false;
}
