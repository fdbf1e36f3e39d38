#include "CatalogueSource.h"

#include "AccessImportProcess.h"
#include "CatalogueError.h"
#include "TextCollation.h"
#include "messages.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <atomic>

namespace {

QString uniqueConnectionName(const QString& purpose)
{
    static std::atomic<int> counter{0};
    return QStringLiteral("catalogue-%1-%2").arg(++counter).arg(purpose);
}

sqlite3* nativeHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

}  // namespace

CatalogueSource::CatalogueSource(const QString& path)
    : path_(path), format_(DetectCatalogueFormat(path)), databaseName_(path)
{
    if (format_ == CatalogueFormat::Access)
        importAccessFile();
}

CatalogueSource::~CatalogueSource()
{
    if (!keeperName_.isEmpty())
        CloseCatalogueConnection(keeperName_);
}

QSqlDatabase CatalogueSource::addConnection(const QString& name) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(databaseName_);
    if (format_ == CatalogueFormat::Access)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    else
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    return db;
}

// The copy lives in a named in-memory database shared by this process's connections; the
// keeper connection holds it open. The file is read by the import helper, apart from the program.
void CatalogueSource::importAccessFile()
{
    keeperName_ = uniqueConnectionName(QStringLiteral("import"));
    databaseName_ = QStringLiteral("file:%1?mode=memory&cache=shared").arg(keeperName_);
    QSqlDatabase keeper = addConnection(keeperName_);
    sqlite3* handle = keeper.open() ? nativeHandle(keeper) : nullptr;
    if (!handle) {
        const QString detail = keeper.lastError().text();
        keeper = QSqlDatabase();
        CloseCatalogueConnection(keeperName_);
        throw CatalogueError(QString::fromUtf8(CatalogueMessages::AccessImportFailed).arg(path_, detail));
    }
    try {
        ImportAccessFileApart(path_, handle, DefaultAccessImportRun(StoredFileSize(path_)));
    } catch (...) {
        keeper = QSqlDatabase();
        CloseCatalogueConnection(keeperName_);
        keeperName_.clear();
        throw;
    }
}

// Connections only read. The exclusive locking mode keeps the shared read lock for the
// connection's life instead of taking it, checking the file for changes and releasing it
// around every query; other readers are not kept out.
QSqlDatabase CatalogueSource::connect(const QString& purpose) const
{
    const QString name = uniqueConnectionName(purpose);
    QSqlDatabase db = addConnection(name);
    sqlite3* handle = db.open() ? nativeHandle(db) : nullptr;
    if (!handle || !RegisterCatalogueCollation(handle)
        || !QSqlQuery(QStringLiteral("PRAGMA query_only = ON"), db).isActive()
        || !QSqlQuery(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), db).isActive()) {
        const QString detail = db.lastError().text();
        db = QSqlDatabase();
        CloseCatalogueConnection(name);
        throw CatalogueError(QString::fromUtf8(CatalogueMessages::QueryFailed)
                                 .arg(path_, detail, QStringLiteral("PRAGMA query_only")));
    }
    return db;
}

void CloseCatalogueConnection(const QString& connectionName)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}
