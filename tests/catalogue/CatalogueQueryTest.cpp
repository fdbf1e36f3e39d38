#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueError.h"

#include <gtest/gtest.h>

namespace {

class CatalogueQueryTest : public ::testing::Test {
protected:
    TestCatalogue file{{TestCatalogue::fixtureSql(QStringLiteral("catalogue/small.sql"))}};
    Catalogue catalogue{file.path(), NumberFormat(QLatin1Char(','))};
    CatalogueQuery& q = catalogue.MS_QO;
};

TEST_F(CatalogueQueryTest, StandsOnTheFirstRowAndStaysOnTheLastPastTheEnd)
{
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
    EXPECT_TRUE(q.Eof());
    EXPECT_THROW(q.Fields(0).AsString(), CatalogueError);
    catalogue.ZaprosO(QStringLiteral("select Kod from Opzii"));
    EXPECT_THROW(q.Fields(1), CatalogueError);
}

TEST_F(CatalogueQueryTest, FieldsReadAsTextNumberOrInteger)
{
    catalogue.ZaprosO(QStringLiteral("select Prim, Price, '12,5', 'abc', 2.5, 3.5 from Opzii where Kod = ?"),
                      {QStringLiteral("2301005")});
    EXPECT_TRUE(q.Fields(0).IsNull());
    EXPECT_EQ(q.Fields(0).AsString(), QString());
    EXPECT_THROW(q.Fields(0).AsFloat(), CatalogueError);
    EXPECT_EQ(q.Fields(1).AsString(), QStringLiteral("30"));
    EXPECT_EQ(q.Fields(2).AsFloat(), 12.5L);
    EXPECT_THROW(q.Fields(3).AsFloat(), CatalogueError);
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
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_THROW(catalogue.ZaprosO(QStringLiteral("select Kod from Opzii where Kod = ?"), {}), CatalogueError);
}

TEST_F(CatalogueQueryTest, EachHelperKeepsItsOwnResult)
{
    catalogue.ZaprosA(QStringLiteral("select Kod from Opzii order by rowid"));
    catalogue.ZaprosN(QStringLiteral("select [Mod] from VRVinS order by rowid"));
    catalogue.Zapros(QStringLiteral("select Type from room_ order by rowid"));
    EXPECT_EQ(catalogue.MS_QA.Fields(0).AsString(), QStringLiteral("2301005"));
    EXPECT_EQ(catalogue.MS_QN.Fields(0).AsString(), QStringLiteral("W-28"));
    EXPECT_EQ(catalogue.MS_QT().Fields(0).AsString(), QStringLiteral("Офис"));
}

TEST_F(CatalogueQueryTest, TheCatalogueCannotBeChanged)
{
    EXPECT_THROW(catalogue.ZaprosA(QStringLiteral("delete from Opzii")), CatalogueError);
    EXPECT_THROW(catalogue.ZaprosA(QStringLiteral("create table Extra (x)")), CatalogueError);
    catalogue.ZaprosA(QStringLiteral("select count(*) from Opzii"));
    EXPECT_EQ(catalogue.MS_QA.Fields(0).AsInteger(), 4);
}

TEST_F(CatalogueQueryTest, TextsCompareAndSortAsTheCatalogueDoes)
{
    catalogue.ZaprosO(QStringLiteral("select Tip from VRVinS where Tip = ? COLLATE CATALOGUE_TEXT"),
                      {QStringLiteral("НАСТЕННЫЙ")});
    EXPECT_EQ(q.RecordCount(), 2);
    catalogue.ZaprosO(QStringLiteral("select Tip from VRVinS group by Tip COLLATE CATALOGUE_TEXT "
                                     "order by Tip COLLATE CATALOGUE_TEXT"));
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.Fields(0).AsString().toLower(), QStringLiteral("кассетный"));
}

}  // namespace
