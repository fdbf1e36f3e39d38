/*
 * Exercises the query objects of a Catalogue opened on the small fixture with a comma as decimal
 * separator. The tests cover moving through rows, reading fields as text, number or integer, bound
 * values, refused statements and writes, which helpers answer a repeated lookup from kept rows,
 * the cap on kept prepared statements, per-key caching with Remembered, and the CATALOGUE_TEXT
 * collation. Each Zapros helper runs its statement into its own query object (MS_QO, MS_QA, MS_QN,
 * MS_QRnew, MS_QOt, MS_QT()), and the tests read results back through that object.
 */
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueError.h"

#include <gtest/gtest.h>

namespace {

class CatalogueQueryTest : public ::testing::Test {
protected:
    // The members are built in declaration order: the file first, then the catalogue on its path,
    // then q, which refers to the catalogue's MS_QO.
    TestCatalogue file{{TestCatalogue::fixtureSql(QStringLiteral("catalogue/small.sql"))}};
    // With a comma as separator, numbers are written as 450,5, and the text 12,5 is read as 12.5.
    Catalogue catalogue{file.path(), NumberFormat(QLatin1Char(','))};
    CatalogueQuery& q = catalogue.MS_QO;
};

TEST_F(CatalogueQueryTest, StandsOnTheFirstRowAndStaysOnTheLastPastTheEnd)
{
    // Opzii has four rows; five calls to Next go past the end, Eof turns true, and the cursor
    // still shows the last row, 1000001, until First goes back.
    catalogue.ZaprosO(QStringLiteral("select Kod from Opzii order by rowid"));
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("2301005"));
    for (int i = 0; i < 5; ++i)
        q.Next();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("1000001"));
    q.First();
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("2301005"));
}

TEST_F(CatalogueQueryTest, AnEmptyResultHasNoRowToRead)
{
    catalogue.ZaprosO(QStringLiteral("select Kod from Opzii where Kod = ?"), {QStringLiteral("нет")});
    EXPECT_EQ(q.RecordCount(), 0);
    // With no row, reading a field throws; Fields(1) on a one-column result throws even when there
    // are rows.
    EXPECT_TRUE(q.Eof());
    EXPECT_THROW(q.Fields(0).AsString(), CatalogueError);
    catalogue.ZaprosO(QStringLiteral("select Kod from Opzii"));
    EXPECT_THROW(q.Fields(1), CatalogueError);
}

TEST_F(CatalogueQueryTest, FieldsReadAsTextNumberOrInteger)
{
    catalogue.ZaprosO(QStringLiteral("select Prim, Price, '12,5', 'abc', 2.5, 3.5 from Opzii where Kod = ?"),
                      {QStringLiteral("2301005")});
    // A NULL cell reads as a null QString but is refused as a number, and so is abc.
    EXPECT_TRUE(q.Fields(0).IsNull());
    EXPECT_EQ(q.Fields(0).AsString(), QString());
    EXPECT_THROW(q.Fields(0).AsFloat(), CatalogueError);
    EXPECT_EQ(q.Fields(1).AsString(), QStringLiteral("30"));
    EXPECT_EQ(q.Fields(2).AsFloat(), 12.5L);
    EXPECT_THROW(q.Fields(3).AsFloat(), CatalogueError);
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(q.Fields(4).AsInteger(), 2);  // halves go to the even neighbour
    EXPECT_EQ(q.Fields(5).AsInteger(), 4);
    catalogue.ZaprosO(QStringLiteral("select Price from VRVinS where [Mod] = ?"), {QStringLiteral("W-28")});
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("450,5"));
}

TEST_F(CatalogueQueryTest, BoundValuesAreNeverPartOfTheStatement)
{
    const QString hostile[] = {QStringLiteral("\" or 1=1 --"), QStringLiteral("' or 1=1 --"),
                               QStringLiteral("2301005\"; drop table Opzii; --"),
                               QStringLiteral("x'); drop table Opzii; --")};
    // Quotes and semicolons in a bound value match no Kod, and the count of four afterwards shows
    // that no drop statement ran.
    for (const QString& value : hostile) {
        catalogue.ZaprosO(QStringLiteral("select * from Opzii where Kod = ?"), {value});
        EXPECT_EQ(q.RecordCount(), 0) << value.toStdString();
    }
    catalogue.ZaprosO(QStringLiteral("select count(*) from Opzii"));
    EXPECT_EQ(q.Fields(0).AsInteger(), 4);
}

TEST_F(CatalogueQueryTest, ARefusedStatementNamesTheFileAndLeavesTheQueryEmpty)
{
    catalogue.ZaprosO(QStringLiteral("select Kod from Opzii"));
    try {
        catalogue.ZaprosO(QStringLiteral("select Nothing from Nowhere"));
        FAIL();
    } catch (const CatalogueError& error) {
        EXPECT_TRUE(error.message().contains(file.path()));
        EXPECT_TRUE(error.message().contains(QStringLiteral("Nowhere")));
    }
    // A refused statement clears the query's earlier four-row result, and binding fewer values
    // than placeholders also throws.
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_THROW(catalogue.ZaprosO(QStringLiteral("select Kod from Opzii where Kod = ?"), {}), CatalogueError);
}

TEST_F(CatalogueQueryTest, EachHelperKeepsItsOwnResult)
{
    catalogue.ZaprosA(QStringLiteral("select Kod from Opzii order by rowid"));
    catalogue.ZaprosN(QStringLiteral("select [Mod] from VRVinS order by rowid"));
    catalogue.Zapros(QStringLiteral("select Type from room_ order by rowid"));
    // Each helper keeps its own query, so the two later calls leave the first helper's result
    // alone.
    EXPECT_EQ(catalogue.MS_QA.Fields(0).AsString(), QStringLiteral("2301005"));
    EXPECT_EQ(catalogue.MS_QN.Fields(0).AsString(), QStringLiteral("W-28"));
    EXPECT_EQ(catalogue.MS_QT().Fields(0).AsString(), QStringLiteral("Офис"));
}

TEST_F(CatalogueQueryTest, TheCatalogueCannotBeChanged)
{
    // Delete and create are refused, and the count of four afterwards shows nothing changed.
    EXPECT_THROW(catalogue.ZaprosA(QStringLiteral("delete from Opzii")), CatalogueError);
    EXPECT_THROW(catalogue.ZaprosA(QStringLiteral("create table Extra (x)")), CatalogueError);
    catalogue.ZaprosA(QStringLiteral("select count(*) from Opzii"));
    EXPECT_EQ(catalogue.MS_QA.Fields(0).AsInteger(), 4);
}

// A statement run again with other values answers for those values, on a query that reads each
// time and on one that keeps its lookups; a lookup that finds nothing is no hindrance to the next.
TEST_F(CatalogueQueryTest, AStatementRunAgainAnswersForItsNewValues)
{
    const QString sql = QStringLiteral("select Price from Opzii where Kod = ?");
    const struct {
        QString code;
        int rows;
        int price;
    } cases[] = {{QStringLiteral("2301005"), 1, 30}, {QStringLiteral("нет"), 0, 0},
                 {QStringLiteral("2302005"), 1, 45}, {QStringLiteral("2301005"), 1, 30}};
    for (const auto& c : cases) {
        catalogue.ZaprosN(sql, {c.code});
        catalogue.Zapros(sql, {c.code});
        for (CatalogueQuery* query : {&catalogue.MS_QN, &catalogue.MS_QT()}) {
            ASSERT_EQ(query->RecordCount(), c.rows) << c.code.toStdString();
            if (c.rows != 0) {
                EXPECT_EQ(query->Fields(0).AsInteger(), c.price) << c.code.toStdString();
            }
        }
    }
    // Bound numbers work as an int (30) and as a double (45.0) against the stored prices.
    catalogue.Zapros(QStringLiteral("select Price from Opzii where Price = ?"), {30});
    EXPECT_EQ(catalogue.MS_QT().RecordCount(), 1);
    catalogue.Zapros(QStringLiteral("select Price from Opzii where Price = ?"), {45.0});
    EXPECT_EQ(catalogue.MS_QT().Fields(0).AsInteger(), 45);
}

// A statement that ran before with its values is refused without them, as the first time, and
// never runs with values left from the run before.
TEST_F(CatalogueQueryTest, AStatementRunAgainWithTooFewValuesIsRefused)
{
    const QString sql = QStringLiteral("select Kod from Opzii where Kod = ?");
    catalogue.ZaprosN(sql, {QStringLiteral("2301005")});
    catalogue.Zapros(sql, {QStringLiteral("2301005")});
    // After a good run, an empty value list still throws rather than reuse 2301005, and leaves
    // MS_QN with no rows.
    EXPECT_THROW(catalogue.ZaprosN(sql, {}), CatalogueError);
    EXPECT_THROW(catalogue.Zapros(sql, {}), CatalogueError);
    EXPECT_EQ(catalogue.MS_QN.RecordCount(), 0);
    // A statement refused once is refused the same way the second time.
    EXPECT_THROW(catalogue.Zapros(QStringLiteral("select Nothing from Nowhere")), CatalogueError);
    EXPECT_THROW(catalogue.Zapros(QStringLiteral("select Nothing from Nowhere")), CatalogueError);
    catalogue.ZaprosN(sql, {QStringLiteral("2302005")});
    EXPECT_EQ(catalogue.MS_QN.Fields(0).AsString(), QStringLiteral("2302005"));
}

// The queries that look rows up by key (the piping rules', the options tab's, the reports' and
// the heat-gain tab's) answer a lookup made before from the rows they kept, so a statement whose
// answer changes from run to run shows which ones ran again; the others read every time.
TEST_F(CatalogueQueryTest, LookupQueriesAnswerARepeatedLookupFromTheirKeptRows)
{
    using Helper = void (Catalogue::*)(const QString&, const QVariantList&);
    // The statement random() + ? * 0 gives a new value on every real run while ignoring the key. A
    // query that keeps lookups gives back its first value when key 1 is asked again, while MS_QA
    // runs again and gets a new one.
    const struct {
        const char* name;
        Helper open;
        CatalogueQuery& query;
        bool kept;
    } queries[] = {
        {"MS_QRnew", &Catalogue::ZaprosRnew, catalogue.MS_QRnew, true},
        {"MS_QO", &Catalogue::ZaprosO, catalogue.MS_QO, true},
        {"MS_QOt", &Catalogue::ZaprosOt, catalogue.MS_QOt, true},
        {"MS_QT", &Catalogue::Zapros, catalogue.MS_QT(), true},
        {"MS_QA", &Catalogue::ZaprosA, catalogue.MS_QA, false},
    };
    for (const auto& query : queries) {
        const auto lookUp = [&](int key) {
            (catalogue.*query.open)(QStringLiteral("select random() + ? * 0"), {key});
            return query.query.Fields(0).Value();
        };
        const QVariant first = lookUp(1);
        // A different key always runs again, so its value differs from the first.
        EXPECT_NE(lookUp(2), first) << query.name;
        EXPECT_EQ(lookUp(1) == first, query.kept) << query.name;
    }
}

// More statement texts than are kept prepared (texts made up of varying parts): each still
// answers, the first ones included once they were dropped.
TEST_F(CatalogueQueryTest, ManyStatementTextsEachAnswer)
{
    for (int round = 0; round < 2; ++round) {
        // MaxKeptStatements + 5 distinct texts are run twice, so the first texts run again after
        // being dropped from those kept. Two Opzii prices are at least 40, so each answer is k +
        // 2.
        for (int k = 0; k < CatalogueQuery::MaxKeptStatements + 5; ++k) {
            catalogue.ZaprosN(QStringLiteral("select count(*) + %1 from Opzii where Price >= ?").arg(k), {40});
            ASSERT_EQ(catalogue.MS_QN.Fields(0).AsInteger(), k + 2) << k;
        }
    }
}

TEST(CatalogueRemembered, AValueIsReadOncePerKeyAndCatalogueObject)
{
    const TestCatalogue file({TestCatalogue::fixtureSql(QStringLiteral("catalogue/small.sql"))});
    // reads counts the calls that really read. Three asks for two keys give 2. The failing key is
    // read twice, giving 4, and a fresh Catalogue reads again, giving 5.
    int reads = 0;
    const auto readPrice = [&reads](Catalogue& catalogue, const QString& code) {
        // When no row is found the reader throws before returning, so Remembered keeps nothing for
        // that key.
        return catalogue.Remembered<int>(code, [&] {
            ++reads;
            catalogue.ZaprosO(QStringLiteral("select Price from Opzii where Kod = ?"), {code});
            if (catalogue.MS_QO.Eof())
                throw CatalogueError(QStringLiteral("no option ") + code);
            return catalogue.MS_QO.Fields(0).AsInteger();
        });
    };
    {
        Catalogue catalogue(file.path(), NumberFormat());
        EXPECT_EQ(readPrice(catalogue, QStringLiteral("2301005")), 30);
        EXPECT_EQ(readPrice(catalogue, QStringLiteral("2302005")), 45);
        EXPECT_EQ(readPrice(catalogue, QStringLiteral("2301005")), 30);
        EXPECT_EQ(reads, 2);
        // Another type under the same key is a value of its own.
        EXPECT_EQ(catalogue.Remembered<QString>(QStringLiteral("2301005"), [] { return QStringLiteral("J-1"); }),
                  QStringLiteral("J-1"));
        // A read that fails keeps nothing: the next ask reads again.
        EXPECT_THROW(readPrice(catalogue, QStringLiteral("нет")), CatalogueError);
        EXPECT_THROW(readPrice(catalogue, QStringLiteral("нет")), CatalogueError);
        EXPECT_EQ(reads, 4);
    }
    Catalogue fresh(file.path(), NumberFormat());
    EXPECT_EQ(readPrice(fresh, QStringLiteral("2301005")), 30);
    EXPECT_EQ(reads, 5);
}

TEST_F(CatalogueQueryTest, TextsCompareAndSortAsTheCatalogueDoes)
{
    // The collation ignores case for these Cyrillic letters: the upper-case text finds the two
    // models stored as настенный.
    catalogue.ZaprosO(QStringLiteral("select Tip from VRVinS where Tip = ? COLLATE CATALOGUE_TEXT"),
                      {QStringLiteral("НАСТЕННЫЙ")});
    EXPECT_EQ(q.RecordCount(), 2);
    // Grouping under the collation merges the case variants into two groups, and sorted, кассетный
    // comes first. The value is lowered because the case of the row chosen for each group is not
    // fixed.
    catalogue.ZaprosO(QStringLiteral("select Tip from VRVinS group by Tip COLLATE CATALOGUE_TEXT "
                                     "order by Tip COLLATE CATALOGUE_TEXT"));
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.Fields(0).AsString().toLower(), QStringLiteral("кассетный"));
}

}  // namespace
