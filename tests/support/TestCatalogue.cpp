/*
 * Builds SQLite catalogues for tests. The constructor creates a database file in the object's
 * temporary folder and runs the schema file, then each given SQL text. copyWithIndoorUnits pads a
 * copy of an existing catalogue with duplicates of one indoor unit. Failures of reading, opening
 * or SQL are thrown as std::runtime_error, and the database is closed before the error leaves.
 */
#include "TestCatalogue.h"

#include "TestPaths.h"

#include <QFile>

#include <sqlite3.h>

#include <stdexcept>

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return QString::fromUtf8(file.readAll());
}

void run(sqlite3* db, const QString& sql)
{
    char* error = nullptr;
    // sqlite3_exec runs each statement of the text in turn. SQLite's message is freed before
    // throwing, and the error quotes at most 200 characters of the SQL.
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "SQLite error";
        sqlite3_free(error);
        throw std::runtime_error(message + " in: " + sql.left(200).toStdString());
    }
}

}  // namespace

TestCatalogue::TestCatalogue(const QStringList& sqlTexts, Schema schema)
    : path_(dir_.filePath(QStringLiteral("catalogue.mdb")))
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path_.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot create a test catalogue");
    try {
        if (schema == Schema::Catalogue)
            run(db, readText(QStringLiteral(VRF_CATALOGUE_SCHEMA)));
        for (const QString& sql : sqlTexts)
            run(db, sql);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

void TestCatalogue::copyWithIndoorUnits(const QString& source, const QString& target, const QString& model,
                                        int count)
{
    // QFile::copy does not overwrite, so an existing target is removed first.
    QFile::remove(target);
    if (!QFile::copy(source, target))
        throw std::runtime_error("cannot copy " + source.toStdString());
    // The copy keeps the source's permissions, which may lack write access that the inserts below
    // need.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    sqlite3* db = nullptr;
    if (sqlite3_open(target.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open " + target.toStdString());
    try {
        // n holds 1 up to count minus the current unit count: count 500 with 120 units gives rows
        // 1 to 380. The recursion starts at 1, so n has at least one row. copies joins each row
        // with the model's record, giving each copy its own k.
        run(db, QStringLiteral("CREATE TEMP TABLE n AS WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k "
                               "WHERE i < (%1 - (SELECT count(*) FROM VRVinS))) SELECT i FROM k;"
                               "CREATE TEMP TABLE copies AS SELECT v.*, n.i AS k FROM n, VRVinS v WHERE v.Mod = '%2';")
                    .arg(count)
                    .arg(model));
        // k becomes the name, e.g. 7 gives PW-000007. It is dropped so that copies has VRVinS's
        // columns for the insert.
        run(db, QStringLiteral("UPDATE copies SET Mod = printf('PW-%06d', k);"
                               "ALTER TABLE copies DROP COLUMN k;"
                               "INSERT INTO VRVinS SELECT * FROM copies;"));
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

QString TestCatalogue::fixtureSql(const QString& relativePath)
{
    return readText(TestPaths::fixture(relativePath));
}
