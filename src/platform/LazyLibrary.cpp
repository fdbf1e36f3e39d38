/*
 * Loads a library with dlopen under a file name built from the given name and version. If loading
 * fails, it turns the loader's message into a reason for the user. Calls are later looked up with
 * dlsym on the handle it keeps.
 */
#include "LazyLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <dlfcn.h>

LazyLibrary::LazyLibrary(const QString& name, int version)
{
    const QFileInfo named(name);
    const QString base = named.fileName().startsWith(QLatin1String("lib")) ? named.fileName() : QLatin1String("lib") + named.fileName();
    // For example, "/opt/x/foo" with version 3 gives "/opt/x/libfoo.so.3". "ssl" with version 1
    // gives "libssl.so.1", which has no slash and so is found through the loader's search.
    const QString file = QStringLiteral("%1.so.%2").arg(name.contains(QLatin1Char('/')) ? named.dir().filePath(base) : base).arg(version);
    // Loaded for good: the handle is never closed.
    handle_ = dlopen(QFile::encodeName(file).constData(), RTLD_LAZY | RTLD_LOCAL);
    complete_ = handle_ != nullptr;
    if (!complete_)
        failure_ = LibraryLoadReason(QString::fromLocal8Bit(dlerror()));
}

void* LazyLibrary::symbol(const char* name) const
{
    return dlsym(handle_, name);
}

QString LazyLibrary::LibraryLoadReason(const QString& loaderText)
{
    // The loader says why in the C library's words for the error, in the user's language or not.
    const auto says = [&loaderText](int error, const char* english) {
        return loaderText.contains(QString::fromLocal8Bit(std::strerror(error)), Qt::CaseInsensitive)
               || loaderText.contains(QLatin1String(english), Qt::CaseInsensitive);
    };
    // Lack of memory is tested first. Any failure that is neither lack of memory nor a missing
    // file counts as an incompatible library.
    if (says(ENOMEM, "Cannot allocate memory") || loaderText.contains(QLatin1String("failed to map segment")))
        return PlatformMessages::libraryNoMemory;
    if (says(ENOENT, "No such file or directory"))
        return PlatformMessages::libraryNotInstalled;
    return PlatformMessages::libraryIncompatible;
}
