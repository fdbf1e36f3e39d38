/*
 * Tests the repairs applied to a loaded project. Adapter codes from a recomputed scheme are
 * inserted into each system's option list. Option totals are repriced from a catalogue, and the
 * calculation flag of an overloaded mini system is cleared. Option codes and quantities are
 * parallel semicolon lists, so each insertion case checks both lists together. Repricing runs
 * against a small SQL catalogue built for each test and returns the systems whose codes it could
 * not price.
 */
#include "TestCatalogue.h"
#include "project/ProjectFileError.h"
#include "project/ProjectRepairs.h"
#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

namespace {

const NumberFormat comma(QLatin1Char(','));

// Builds a system with only its option lists and stored total set, so every other field keeps its
// default.
TSystema withOptions(const QString& codes, const QString& quantities, double total = 0)
{
    TSystema system;
    system.OptCodes = codes;
    system.OptQuantities = quantities;
    system.OptTotal = total;
    return system;
}

TEST(AdapterCodes, AreInsertedAtTheirPlaceWithTheirQuantities)
{
    const struct {
        const char* what;
        const char* codes;
        const char* quantities;
        const char* schemeCodes;
        const char* schemeQuantities;
        const char* expectedCodes;
        const char* expectedQuantities;
    } cases[] = {
        {"after a 23 code and its own family, before a 30 code", "2301005;2500105;3000105", "1;2;3", "2512105", "4",
         "2301005;2500105;2512105;3000105", "1;2;4;3"},
        {"in front of a first code that sorts after it", "2600001;4000001", "1;1", "2512105", "2",
         "2512105;2600001;4000001", "2;1;1"},
        {"at the end when nothing stops the scan", "2301005", "1", "3005105", "6", "2301005;3005105", "1;6"},
        {"other codes are never inserted", "2301005", "1", "2301005;1200001;2512105", "1;1;5",
         "2301005;2512105", "1;5"},
        {"a code present already goes in again, after it", "2301005;2512105", "1;2", "2512105", "3",
         "2301005;2512105;2512105", "1;2;3"},
        {"several items keep their quantities", "2301005", "1", "2512105;3008105", "2;7",
         "2301005;2512105;3008105", "1;2;7"},
    };
    // In these cases only scheme codes starting 25 or 30 are inserted. Each one goes before the
    // first listed code that sorts after it: a duplicate lands after its twin, and a code larger
    // than all others goes at the end. Its quantity takes the same position in the quantity list.
    for (const auto& c : cases) {
        TSystema system = withOptions(QString::fromUtf8(c.codes), QString::fromUtf8(c.quantities));
        // The scheme texts are a codes and quantities pair read in step, so the k-th quantity
        // belongs to the k-th code.
        InsertAdapterCodes(system, {QString::fromUtf8(c.schemeCodes), QString::fromUtf8(c.schemeQuantities)});
        EXPECT_EQ(system.OptCodes, QString::fromUtf8(c.expectedCodes)) << c.what;
        EXPECT_EQ(system.OptQuantities, QString::fromUtf8(c.expectedQuantities)) << c.what;
    }
}

TEST(AdapterCodes, OnlySystemsWithOptionListsAreRecomputed)
{
    Project project;
    // The middle system has empty option lists. DobPereh skips it and asks the callback for the
    // scheme of systems 0 and 2 only.
    project.Systems = {withOptions("2301005", "1"), TSystema{}, withOptions("2600001", "1")};
    std::vector<int> recomputed;
    DobPereh(project, [&](Project&, int system) {
        recomputed.push_back(system);
        return SchemeItemTexts{QStringLiteral("2512105"), QStringLiteral("2")};
    });
    EXPECT_EQ(recomputed, (std::vector<int>{0, 2}));
    EXPECT_EQ(project.Systems[0].OptCodes, QStringLiteral("2301005;2512105"));
    EXPECT_TRUE(project.Systems[1].OptCodes.isEmpty());
    // 2512105 sorts before 2600001, so in the third system it goes in front.
    EXPECT_EQ(project.Systems[2].OptCodes, QStringLiteral("2512105;2600001"));
}

class Repricing : public testing::Test {
protected:
    // Only four codes are priced here. 2512105 is priced through 2500105, the code of its family,
    // as the total below shows.
    TestCatalogue file{{QStringLiteral("DELETE FROM Opzii; INSERT INTO Opzii (Kod, Price) VALUES "
                                       "('2301005', 12.46), ('2500105', 40), ('3000105', 7), ('4000001', 0.14);")}};
    Catalogue catalogue{file.path(), comma};
};

// The total is the one the options page shows for the same list: prices 12,5 and 0,1 there.
TEST_F(Repricing, TotalsFollowTodaysPricesAsTheOptionsPageTotalsThem)
{
    Project project;
    project.Systems = {withOptions("2301005;2512105;3007105;4000001", "2;1,5;0;3", 999),
                       withOptions(QString(), QString(), 77)};
    ProvPrice(project, catalogue, comma);
    // Prices are taken to a tenth before multiplying, so 12,46 becomes 12,5 and 0,14 becomes 0,1.
    // 2512105 takes the 40 of its family, and 3007105 adds nothing at quantity 0. The total comes
    // to 85,3 and replaces the stored 999.
    EXPECT_DOUBLE_EQ(project.Systems[0].OptTotal, 2 * 12.5 + 1.5 * 40 + 3 * 0.1);
    project.Systems = {withOptions("2301005", "0,25", 0)};
    ProvPrice(project, catalogue, comma);
    EXPECT_DOUBLE_EQ(project.Systems[0].OptTotal, 3.1);  // 0,25 × 12,5 = 3,125, a tenth: 3,1
    EXPECT_EQ(project.Systems[1].OptTotal, 77);  // no option list: kept
    // A quantity far beyond what the options page takes is priced, not held at a limit.
    project.Systems = {withOptions("2500105", "123456789012345678901234567890", 0)};
    ProvPrice(project, catalogue, comma);
    EXPECT_DOUBLE_EQ(project.Systems[0].OptTotal, 40 * 123456789012345678901234567890.0);
}

// A total without an item the catalogue cannot price would understate the quote: such a system
// keeps its total as read and is named with the codes (each once; a size-dependent code by
// its own code, though priced by its family). Codes of quantity 0 need no price.
TEST_F(Repricing, UnpricedCodesKeepTheTotalAsReadAndBadQuantitiesStopIt)
{
    // A separate catalogue holds 5000001 with a NULL price, to show that an empty price counts as
    // unpriced, not as zero.
    TestCatalogue nullPrice{{QStringLiteral("INSERT INTO Opzii (Kod, Price) VALUES ('5000001', NULL);")}};
    Catalogue withNullPrice{nullPrice.path(), comma};
    Project project;
    project.Systems = {withOptions("9999999;2301005;2512199;9999999;8888888", "4;1;2;1;0", 412.8),
                       withOptions("2301005", "1", 5), withOptions("5000001;2301005", "1;1", 7)};
    project.Systems[0].Name = QStringLiteral("Офис");
    project.Systems[2].Name = QStringLiteral("Склад");
    // One entry comes back for each system with unpriced codes, in system order, named by the
    // system's Name. Склад is reported from the default catalogue, which has no row for 5000001.
    const std::vector<UnpricedOptions> unpriced = ProvPrice(project, catalogue, comma);
    EXPECT_EQ(project.Systems[0].OptTotal, 412.8);
    EXPECT_DOUBLE_EQ(project.Systems[1].OptTotal, 12.5);
    ASSERT_EQ(unpriced.size(), 2u);
    EXPECT_EQ(unpriced[0].system, QStringLiteral("Офис"));
    // 9999999 appears twice but is listed once, in order of first appearance. 8888888 has quantity
    // 0 and is not listed.
    EXPECT_EQ(unpriced[0].codes, (QStringList{"9999999", "2512199"}));
    EXPECT_EQ(unpriced[1].system, QStringLiteral("Склад"));
    EXPECT_EQ(unpriced[1].codes, QStringList{"5000001"});

    project.Systems = {withOptions("5000001;2301005", "1;1", 7)};
    ASSERT_EQ(ProvPrice(project, withNullPrice, comma).size(), 1u);  // a price left empty
    EXPECT_EQ(project.Systems[0].OptTotal, 7);

    project.Systems = {withOptions("2301005", "много", 5)};
    // A quantity that is not a number throws FileFormatError before the stored total is touched.
    EXPECT_THROW(ProvPrice(project, catalogue, comma), FileFormatError);
    EXPECT_EQ(project.Systems[0].OptTotal, 5);
}

TEST(MiniCalcRule, ClearsTheBoxOfASmallSystemWithTwoLargeUnits)
{
    const struct {
        const char* series;
        std::vector<double> indices;
        bool cleared;
    } cases[] = {{"mini QT MAX III", {80, 90}, true},
                 {"mini QT MAX III", {71, 90}, false},
                 {"mini QT MAX III", {90}, false},
                 {"QT MAX VI", {80, 90}, false}};
    // Each unit is one slot holding one block whose Ind is set. Only the mini series with indices
    // 80 and 90 is cleared. 71 with 90, a single unit of 90, and the same two units in another
    // series all keep CalcEnabled at 1.
    for (const auto& c : cases) {
        TSystema system;
        system.Series = QString::fromUtf8(c.series);
        system.CalcEnabled = 1;
        system.Slots.resize(c.indices.size());
        for (std::size_t k = 0; k < c.indices.size(); ++k) {
            system.Slots[k].Blocks.resize(1);
            system.Slots[k].Blocks[0].Ind = c.indices[k];
        }
        // UnitCount is set to match the number of slots, so both agree in each case.
        system.UnitCount = int(c.indices.size());
        ClearOverloadedMiniCalc(system);
        EXPECT_EQ(system.CalcEnabled, c.cleared ? 0 : 1) << c.series << " " << c.indices.size();
    }
}

}  // namespace
