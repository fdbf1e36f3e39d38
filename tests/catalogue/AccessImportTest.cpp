/*
 * Checks the import of Access sample databases into SQLite for Jet 3 and Jet 4 files: every table
 * arrives with its rows, its columns in stored order and its values as integers, dates as text,
 * memos and binary objects. It also checks AccessDateToText on worked day counts, and that each
 * damaged file is refused with a message naming the file and the table while the destination
 * database is left with no table. ImportedAccessFile gives each test one CatalogueSource and one
 * named connection to it, and closes that connection when the test ends.
 */
#include "TestPaths.h"
#include "catalogue/AccessImport.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueSource.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace {

// One connection to an imported sample database, with a helper that runs a query.
class ImportedAccessFile {
public:
    // Members are built in declaration order, so source_ exists before connect is called on it for
    // db_.
    explicit ImportedAccessFile(const QString& file)
        : source_(TestPaths::fixture(file)), db_(source_.connect(QStringLiteral("test")))
    {
    }
    ~ImportedAccessFile()
    {
        // The name is read before the handle is reset, and the handle is released before the
        // connection is closed by name, so no copy of it is still held at that point.
        const QString name = db_.connectionName();
        db_ = QSqlDatabase();
        CloseCatalogueConnection(name);
    }

    // A failed exec fails the test and names the statement, but the query is still returned so the
    // test goes on.
    QSqlQuery run(const QString& sql)
    {
        QSqlQuery query(db_);
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        return query;
    }
    // Reads the first column of the first row; on an empty result the expectation fails and
    // value(0) gives an invalid QVariant rather than a crash.
    QVariant value(const QString& sql)
    {
        QSqlQuery query = run(sql);
        EXPECT_TRUE(query.next()) << sql.toStdString();
        return query.value(0);
    }
    // Field names come in record order, which the tests below compare with the table's stored
    // column order.
    QStringList columns(const QString& table)
    {
        const QSqlRecord record = db_.record(table);
        QStringList names;
        for (int i = 0; i < record.count(); ++i)
            names << record.fieldName(i);
        return names;
    }
    QStringList tables() { return db_.tables(); }

private:
    CatalogueSource source_;
    QSqlDatabase db_;
};

// Umsätze checks that a table name with a non-ASCII letter survives the import.
TEST(AccessImport, Jet3DatabaseCopiesEveryTableWithItsRows)
{
    ImportedAccessFile nwind(QStringLiteral("mdb/nwind.mdb"));
    const QStringList tables = nwind.tables();
    for (const char* name : {"Order Details", "Orders", "Products", "Shippers", "Categories",
                             "Customers", "Employees", "Suppliers", "Umsätze"})
        EXPECT_TRUE(tables.contains(QString::fromUtf8(name))) << name;

    const struct {
        const char* table;
        int rows;
    } counts[] = {{"Shippers", 3}, {"Categories", 8}, {"Products", 77}, {"Order Details", 2155}};
    for (const auto& c : counts)
        EXPECT_EQ(nwind.value(QStringLiteral("select count(*) from \"%1\"").arg(c.table)).toInt(), c.rows)
            << c.table;
}

TEST(AccessImport, Jet3ColumnsKeepTheirStoredOrderAndValuesTheirKinds)
{
    ImportedAccessFile nwind(QStringLiteral("mdb/nwind.mdb"));
    EXPECT_EQ(nwind.columns(QStringLiteral("Shippers")),
              (QStringList{"ShipperID", "CompanyName", "Phone"}));
    EXPECT_EQ(nwind.columns(QStringLiteral("Orders")).first(), QStringLiteral("OrderID"));
    EXPECT_EQ(nwind.columns(QStringLiteral("Orders")).last(), QStringLiteral("ShipCountry"));

    // Ordering by rowid gives the order the rows were copied in, so the first order is 10330.
    QSqlQuery first = nwind.run(QStringLiteral("select * from Orders order by rowid limit 2"));
    ASSERT_TRUE(first.next());
    EXPECT_EQ(first.value(0).toInt(), 10330);
    EXPECT_EQ(first.value(1).toString(), QStringLiteral("LILAS"));
    // Dates arrive as text in the form yyyy-MM-dd hh:mm:ss.
    EXPECT_EQ(first.value(3).toString(), QStringLiteral("1994-11-16 00:00:00"));
    EXPECT_DOUBLE_EQ(first.value(7).toDouble(), 12.75);  // a currency value
    EXPECT_EQ(first.value(9).toString(), QStringLiteral("Carrera 52 con Ave. Bolívar #65-98 Llano Largo"));
    ASSERT_TRUE(first.next());
    EXPECT_TRUE(first.value(11).isNull());  // ShipRegion of the second order is empty

    // typeof shows the key was stored as an SQLite integer, not as text or a real.
    EXPECT_EQ(nwind.value(QStringLiteral("select typeof(ShipperID) from Shippers")).toString(),
              QStringLiteral("integer"));
    EXPECT_EQ(nwind.value(QStringLiteral("select count(*) from \"Umsätze\"")).toInt(),
              nwind.value(QStringLiteral("select count(*) from Orders")).toInt());
}

TEST(AccessImport, Jet3MemoAndOleValues)
{
    ImportedAccessFile nwind(QStringLiteral("mdb/nwind.mdb"));
    EXPECT_EQ(nwind.value(QStringLiteral("select Description from Categories where CategoryID = 1")).toString(),
              QStringLiteral("Soft drinks, coffees, teas, beers, and ales"));
    // An OLE picture is kept as binary data; more than 1000 bytes shows it was not cut short.
    EXPECT_GT(nwind.value(QStringLiteral("select length(Picture) from Categories where CategoryID = 1")).toInt(),
              1000);
}

TEST(AccessImport, Jet4DatesMemosAndTexts)
{
    ImportedAccessFile dates(QStringLiteral("mdb/DateTestDatabase.mdb"));
    EXPECT_EQ(dates.columns(QStringLiteral("DateTest")),
              (QStringList{"IDCol", "DateTimeCol", "DateCol", "TimeCol", "LongTextCol", "ShortTextCol"}));
    QSqlQuery rows = dates.run(QStringLiteral("select * from DateTest order by rowid"));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toInt(), 1);
    EXPECT_EQ(rows.value(1).toString(), QStringLiteral("2021-12-02 00:00:00"));
    EXPECT_EQ(rows.value(4).toString(), QStringLiteral("Hello"));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(4).toString(), QStringLiteral("Year 9999"));
    EXPECT_TRUE(rows.value(1).toString().startsWith(QStringLiteral("9999-")));
    // The carriage return and line feed inside the memo are kept as they are.
    EXPECT_EQ(dates.value(QStringLiteral("select LongTextCol from DateTest where IDCol = 6")).toString(),
              QStringLiteral("New line\r\nin field"));
}

TEST(AccessImport, DatesBeforeTheEpochCountTheTimeForward)
{
    // Day 0 is 1899-12-30. For -1.25 the day part -1 gives 1899-12-29, and the fraction .25 is
    // counted forward from that midnight to 06:00, not back. -657434 is 0100-01-01, and 2958465.5
    // is noon of 9999-12-31.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "1899-12-30 00:00:00"},
        {0.5, "1899-12-30 12:00:00"},
        {1.25, "1899-12-31 06:00:00"},
        {-1.25, "1899-12-29 06:00:00"},
        {44532.0, "2021-12-02 00:00:00"},
        {-657434.0, "0100-01-01 00:00:00"},
        {-657434.5, "0100-01-01 12:00:00"},
        {2958465.5, "9999-12-31 12:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessDateToText(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(AccessImport, ValuesThatAreNoAccessDateHaveNoText)
{
    const double inf = std::numeric_limits<double>::infinity();
    // 2958466 is one day past 9999-12-31 and -657435 one day before 0100-01-01; these, NaN, the
    // infinities and the huge values all give a null QString.
    for (double value : {std::nan(""), inf, -inf, 1e300, -1e300, 2958466.0, -657435.0})
        EXPECT_TRUE(AccessDateToText(value).isNull()) << value;
}

// The damaged files of fixtures/mdb/damaged (see make_damaged.py there) each state an offset, a
// length or a value that does not fit: the import refuses the file, naming it and the table,
// and leaves nothing of it behind.
TEST(AccessImport, DamagedTablesAreRefusedNamingTheTable)
{
    // base.mdb in the same folder imports fully, with 6 rows, so the refusals below come from each
    // file's damage.
    ImportedAccessFile base(QStringLiteral("mdb/damaged/base.mdb"));
    EXPECT_EQ(base.value(QStringLiteral("select count(*) from DateTest")).toInt(), 6);
    EXPECT_EQ(base.value(QStringLiteral("select ShortTextCol from DateTest where IDCol = 1")).toString(),
              QStringLiteral("Hello"));

    for (const char* name : {"text-outside-row.mdb", "date-not-a-number.mdb", "short-usage-map.mdb",
                             "map-page-outside-file.mdb"}) {
        SCOPED_TRACE(name);
        const QString path = TestPaths::fixture(QStringLiteral("mdb/damaged/%1").arg(QLatin1String(name)));
        // Each file gets its own in-memory database, so a table left by one import cannot show up
        // in another file's count.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        try {
            ImportAccessFile(path, db);
            ADD_FAILURE() << "imported";
        } catch (const CatalogueError& error) {
            EXPECT_EQ(error.message(),
                      QString::fromUtf8("Ошибка при чтении каталога \"%1\": таблица \"DateTest\" повреждена").arg(path));
        }
        // A count of zero in sqlite_master means no table, index or view of the refused file
        // remains.
        sqlite3_stmt* tables = nullptr;
        sqlite3_prepare_v2(db, "select count(*) from sqlite_master", -1, &tables, nullptr);
        ASSERT_EQ(sqlite3_step(tables), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(tables, 0), 0);
        sqlite3_finalize(tables);
        sqlite3_close(db);
    }
}

}  // namespace
