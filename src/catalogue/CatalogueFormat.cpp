#include "CatalogueFormat.h"

#include "CatalogueError.h"
#include "messages.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An Access file starts with a four-byte page signature and the engine's name.
bool isAccessHeader(const QByteArray& head)
{
    static const QByteArray signature("\x00\x01\x00\x00", 4);
    if (!head.startsWith(signature))
        return false;
    const QByteArray name = head.mid(4, 15);
    return name == "Standard Jet DB" || name == "Standard ACE DB";
}

bool isSqliteHeader(const QByteArray& head)
{
    return head.startsWith(QByteArray("SQLite format 3\0", 16));
}

CatalogueError errorFor(const char* message, const QString& path)
{
    return CatalogueError(QString::fromUtf8(message).arg(path));
}

// The first bytes of a regular file. The file is opened without waiting, since a pipe put in
// the catalogue's place would wait for a writer for ever, and its kind is taken from the opened
// file itself: a pipe, a device or a folder is no catalogue.
QByteArray regularFileHead(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw errorFor(CatalogueMessages::FileUnreadable, path);
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw errorFor(CatalogueMessages::FileUnreadable, path);
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        throw errorFor(CatalogueMessages::FileUnreadable, path);
    return file.read(32);
}

}  // namespace

CatalogueFormat DetectCatalogueFormat(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw errorFor(CatalogueMessages::FileMissing, path);
    const QByteArray head = regularFileHead(path);
    if (isAccessHeader(head))
        return CatalogueFormat::Access;
    if (isSqliteHeader(head))
        return CatalogueFormat::Sqlite;
    throw errorFor(CatalogueMessages::FileNotCatalogue, path);
}
