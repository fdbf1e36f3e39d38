#include "CatalogueFormat.h"

#include "CatalogueError.h"
#include "messages.h"

#include <QFile>
#include <QFileInfo>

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

}  // namespace

CatalogueFormat DetectCatalogueFormat(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw errorFor(CatalogueMessages::FileMissing, path);
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        throw errorFor(CatalogueMessages::FileUnreadable, path);
    const QByteArray head = file.read(32);
    if (isAccessHeader(head))
        return CatalogueFormat::Access;
    if (isSqliteHeader(head))
        return CatalogueFormat::Sqlite;
    throw errorFor(CatalogueMessages::FileNotCatalogue, path);
}
