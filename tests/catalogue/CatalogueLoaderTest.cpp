/*
 * Builds a small SQLite catalogue from the fixture script plus each test's statements, opens it as
 * a Catalogue and checks how LoadCatalogueTables fills CatalogueTables. The tests cover indoor
 * model order and fields, texts cut to their widths, outdoor performance tables of nine rows per
 * model, adapters and port diameters grouped by option codes, and refusal of catalogues that
 * cannot be read, with the file named. Every call to load builds a fresh file, so changes made for
 * one load never reach another.
 */
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueLoader.h"

#include <gtest/gtest.h>

namespace {

QString smallCatalogue()
{
    // This is the first entry of every catalogue built here, placed before the test's own changes.
    return TestCatalogue::fixtureSql(QStringLiteral("catalogue/small.sql"));
}

// Loads the tables of the small catalogue after the given changes to it.
CatalogueTables load(const QStringList& changes, IndoorModelOrder order = IndoorModelOrder::ByTypeAndIndex)
{
    // The changes run after the fixture, in the order given. The file and the catalogue end when
    // the function returns, yet the tables are used afterwards, so the result holds its values
    // without them.
    const TestCatalogue file(QStringList{smallCatalogue()} + changes);
    Catalogue catalogue(file.path(), NumberFormat());
    return LoadCatalogueTables(catalogue, order);
}

QStringList models(const CatalogueTables& tables)
{
    QStringList names;
    // Collects Mod in loaded order, which is what the order tests compare.
    for (const TIndoorModel& model : tables.IndoorModels)
        names << model.Mod;
    return names;
}

TEST(CatalogueLoader, IndoorModelsInTheEditionsOrder)
{
    // Sorted by model the names are alphabetical, while the default order puts K-56 first.
    EXPECT_EQ(models(load({})), (QStringList{"K-56", "A-22", "W-28"}));  // by type, then index
    EXPECT_EQ(models(load({}, IndoorModelOrder::ByModel)), (QStringList{"A-22", "K-56", "W-28"}));
}

TEST(CatalogueLoader, IndoorModelFieldsComeFromTheirColumns)
{
    const CatalogueTables tables = load({});
    // W-28 is third in the default order, so its index is 2.
    const TIndoorModel& w28 = tables.IndoorModels[2];
    EXPECT_EQ(w28.Tip, QStringLiteral("настенный"));
    EXPECT_EQ(w28.Ind, 28);
    // The first twelve coefficients are 1 to 12 and the next twelve are 20 to 31, as the fixture
    // stores them.
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(w28.Coefs[c], c + 1) << c;
        EXPECT_EQ(w28.Coefs[12 + c], 20 + c) << 12 + c;
    }
    EXPECT_DOUBLE_EQ(w28.Heating, 3.2);
    EXPECT_DOUBLE_EQ(w28.Price, 450.5);
    // Only the sum is checked, so this pins the four values but not which Extra field holds which.
    EXPECT_EQ(w28.Extra1 + w28.Extra2 + w28.Extra3 + w28.Extra4, 17 + 18 + 32 + 33);
    EXPECT_EQ(w28.Text19, QStringLiteral("примечание"));
    EXPECT_EQ(w28.Text34, QStringLiteral("код-34"));
    EXPECT_TRUE(tables.IndoorModels[0].Text19.isEmpty());  // the empty cell
}

TEST(CatalogueLoader, TextsAreCutToTheirWidths)
{
    const CatalogueTables tables =
        load({QStringLiteral("UPDATE VRVinS SET Mod = 'ABCDEFGHIJKLMNOPQRSTU', Tip = Tip || '-0123456789-0123456789' "
                             "WHERE Mod = 'W-28'"),
              QStringLiteral("UPDATE NewReducer SET Code = Code || 'XYZ'")});
    const TIndoorModel& cut = tables.IndoorModels.back();
    EXPECT_EQ(cut.Mod, QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(cut.Tip.size(), 30);
    EXPECT_EQ(tables.NewRefns[0].Code, QStringLiteral("2501000"));
}

TEST(CatalogueLoader, OutdoorModelsTakeNineRowsEach)
{
    const CatalogueTables tables = load({});
    // The fixture holds 18 performance rows, nine for each of two models.
    ASSERT_EQ(tables.OutdoorPerfs.size(), 2u);
    EXPECT_EQ(tables.OutdoorPerfs[0].Mod, QStringLiteral("OUT-1"));
    EXPECT_EQ(tables.OutdoorPerfs[1].Mod, QStringLiteral("OUT-2"));
    for (int k = 1; k <= 9; ++k) {
        // Column 0 is 100+k for OUT-1 and 200+k for OUT-2, where k is the row's Zag.
        EXPECT_EQ(tables.OutdoorPerfs[0].Rows[k - 1][0], 100 + k);
        EXPECT_EQ(tables.OutdoorPerfs[1].Rows[k - 1][0], 200 + k);  // in Zag order
    }
    EXPECT_EQ(tables.OutdoorPerfs[0].Rows[4][5], 5);
}

TEST(CatalogueLoader, UnevenPerformanceRowCounts)
{
    // 13 rows: 13 / 9 rounds to one model; the rows after the ninth are ignored.
    const CatalogueTables thirteen = load({QStringLiteral("DELETE FROM VRVoutSs WHERE Mod = 'OUT-2' AND Zag > 4")});
    ASSERT_EQ(thirteen.OutdoorPerfs.size(), 1u);
    // Row nine is OUT-1's own ninth row (109); OUT-2's four leftover rows make no model.
    EXPECT_EQ(thirteen.OutdoorPerfs[0].Rows[8][0], 109);

    // 5 rows round to one model that repeats the last row for its missing rows.
    const CatalogueTables five = load({QStringLiteral("DELETE FROM VRVoutSs WHERE Mod = 'OUT-2' OR Zag > 5")});
    ASSERT_EQ(five.OutdoorPerfs.size(), 1u);
    // Rows six to nine copy row five, so both hold 105.
    EXPECT_EQ(five.OutdoorPerfs[0].Rows[4][0], 105);
    EXPECT_EQ(five.OutdoorPerfs[0].Rows[8][0], 105);

    // Only four rows remain; 4 / 9 rounds to zero, so no model loads.
    EXPECT_TRUE(load({QStringLiteral("DELETE FROM VRVoutSs WHERE Zag > 4 OR Mod = 'OUT-2'")}).OutdoorPerfs.empty());
}

TEST(CatalogueLoader, AdaptersAndPortSizesByGroup)
{
    const CatalogueTables tables = load({});
    ASSERT_EQ(tables.Perehs.size(), 2u);
    ASSERT_EQ(tables.Refns.size(), 2u);
    ASSERT_EQ(tables.Perehs[0].Adapters.size(), 2u);
    // Groups come from the 23xx option codes: the second adapter of the first group has type 2,
    // outer diameter 15.88, inner 12.7 and Numb 1.
    EXPECT_EQ(tables.Perehs[0].Adapters[1].Type, 2);
    EXPECT_DOUBLE_EQ(tables.Perehs[0].Adapters[1].OD, 15.88);
    EXPECT_DOUBLE_EQ(tables.Perehs[0].Adapters[1].ID, 12.7);
    EXPECT_EQ(tables.Perehs[0].Adapters[1].Numb, 1);
    ASSERT_EQ(tables.Perehs[1].Adapters.size(), 1u);
    EXPECT_EQ(tables.Perehs[1].Adapters[0].Type, 1);  // the low byte of 257

    // Diameters is indexed by line and then port; a line and port with no Refnet row gives an
    // empty list, as [0][1] does.
    EXPECT_EQ(tables.Refns[0].Diameters[0][0], (std::vector<double>{9.52, 12.7}));
    EXPECT_EQ(tables.Refns[0].Diameters[1][2], (std::vector<double>{15.88}));
    EXPECT_TRUE(tables.Refns[0].Diameters[0][1].empty());
    EXPECT_EQ(tables.Refns[1].Diameters[1][1], (std::vector<double>{22.22}));

    ASSERT_EQ(tables.NewRefns.size(), 2u);
    // NewRefns holds plain rows rather than groups, one per NewReducer row.
    EXPECT_DOUBLE_EQ(tables.NewRefns[1].PipeDia, 15.88);
    EXPECT_DOUBLE_EQ(tables.NewRefns[1].JointDia, 12.7);
}

TEST(CatalogueLoader, GroupedTablesAreReadWhileTheirGroupsAscend)
{
    // Group 2 stored before group 1: group 2 loads, and from the first group-1 row on nothing does.
    const QString reversed = QStringLiteral(
        "DELETE FROM Reducer; INSERT INTO Reducer VALUES ('2302005', 1, 1, 1, 0), ('2301005', 1, 2, 2, 0), "
        "('2302005', 2, 3, 3, 0)");
    // The first row (group 2, OD 1) loads. The second row, 2301005, goes back to group 1, so
    // reading stops there and the third row (OD 3) never loads.
    const CatalogueTables out = load({reversed});
    EXPECT_TRUE(out.Perehs[0].Adapters.empty());
    ASSERT_EQ(out.Perehs[1].Adapters.size(), 1u);
    EXPECT_DOUBLE_EQ(out.Perehs[1].Adapters[0].OD, 1);

    // A gap in the numbering leaves that group empty; rows above the group count never load.
    const QString gap = QStringLiteral(
        "INSERT INTO Opzii VALUES ('2303005', '', '', '', '', 1, 1, NULL); DELETE FROM Refnet; "
        "INSERT INTO Refnet VALUES ('2301005', 1, 1, 6.35), ('2303005', 1, 1, 9.52), ('2304005', 1, 1, 12.7)");
    // The extra option 2303005 makes three groups. 2301005 fills group 1 with 6.35 and 2303005
    // fills group 3 with 9.52. 2302005 has no row, so group 2 stays empty, and 2304005 lies above
    // the count of three and never loads.
    const CatalogueTables withGap = load({gap});
    ASSERT_EQ(withGap.Refns.size(), 3u);
    EXPECT_EQ(withGap.Refns[0].Diameters[0][0], (std::vector<double>{6.35}));
    EXPECT_TRUE(withGap.Refns[1].Diameters[0][0].empty());
    EXPECT_EQ(withGap.Refns[2].Diameters[0][0], (std::vector<double>{9.52}));
}

TEST(CatalogueLoader, WithoutGroupCodesNoGroupedRowLoads)
{
    // With no 23xx codes there are no groups, so Perehs and Refns are empty, while NewRefns still
    // loads both rows because it does not depend on groups.
    const CatalogueTables tables = load({QStringLiteral("DELETE FROM Opzii WHERE Kod LIKE '23%'")});
    EXPECT_TRUE(tables.Perehs.empty());
    EXPECT_TRUE(tables.Refns.empty());
    EXPECT_EQ(tables.NewRefns.size(), 2u);

    // The group count comes from the option codes, not from Reducer, so an empty Reducer still
    // gives two groups, each with no adapters.
    const CatalogueTables noAdapters = load({QStringLiteral("DELETE FROM Reducer")});
    ASSERT_EQ(noAdapters.Perehs.size(), 2u);
    EXPECT_TRUE(noAdapters.Perehs[0].Adapters.empty());
}

// What cannot be read at all is refused with a message naming the file.
TEST(CatalogueLoader, UnreadableCataloguesAreRefused)
{
    // Each change breaks one thing the loader needs: a table, a column, a numeric cell set to
    // NULL, a code whose group number is not digits, or a port or line number the loader refuses.
    const QString cases[] = {
        QStringLiteral("DROP TABLE NewReducer"),
        QStringLiteral("ALTER TABLE Reducer DROP COLUMN Numb"),
        QStringLiteral("UPDATE VRVinS SET Price = NULL WHERE Mod = 'A-22'"),
        QStringLiteral("UPDATE VRVoutSs SET C3 = NULL WHERE Mod = 'OUT-2' AND Zag = 9"),
        QStringLiteral("UPDATE Reducer SET CodeRef = '23xx005' WHERE Numb = 1"),
        QStringLiteral("UPDATE Refnet SET Port = 4 WHERE Dia = 22.22"),
        QStringLiteral("UPDATE Refnet SET Line = 0 WHERE Dia = 9.52"),
    };
    for (const QString& change : cases) {
        const TestCatalogue file({smallCatalogue(), change});
        // Opening the catalogue succeeds; only loading must throw, and its message must contain
        // the file's path.
        Catalogue catalogue(file.path(), NumberFormat());
        try {
            LoadCatalogueTables(catalogue, IndoorModelOrder::ByTypeAndIndex);
            ADD_FAILURE() << "loaded after: " << change.toStdString();
        } catch (const CatalogueError& error) {
            EXPECT_TRUE(error.message().contains(file.path())) << error.message().toStdString();
        }
    }
}

}  // namespace
