/*
 * Exercises unit operations on a quick system: adding, replacing, deleting and choosing the
 * outdoor unit, with the edition's rules passed in as Pelora() or QtMax(). The fixture appends one
 * system and gives it options and a row order, so the tests can see that adding a unit discards
 * them. add() looks the chosen model up in a two-row catalogue; a model found there takes its
 * performance from the row, and one not found keeps only the list's values. Unit changes update
 * UnitCount, IndexSum and SysPrice; adding marks the scheme dirty and the options invalid.
 */
#include "QuickFixtures.h"
#include "quick/QuickUnits.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLoader.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// A catalogue of two indoor models, of 2.8 and 5.6 kW.
CatalogueTables indoorTables()
{
    CatalogueTables tables;
    // Each row's capacity goes into Coefs[3], with heating 1.1 times that and price 100 * index,
    // so PW-28A costs 2800 and PW-56A 5600.
    for (auto [model, ind, kw] : {std::tuple{"PW-28A", 28.0, 2.8}, std::tuple{"PW-56A", 56.0, 5.6}}) {
        TIndoorModel row;
        row.Mod = QString::fromUtf8(model);
        row.Tip = QStringLiteral("Настенный");
        row.Ind = ind;
        row.Coefs[3] = kw;
        row.Heating = kw * 1.1;
        row.Price = 100 * ind;
        row.Extra1 = 1;
        row.Extra4 = 4;
        tables.IndoorModels.push_back(row);
    }
    return tables;
}

ChosenUnit chosen(const char* model, double ind, double price)
{
    return ChosenUnit{QString::fromUtf8(model), QStringLiteral("Настенный"), ind, price};
}

class QuickUnits : public testing::Test {
protected:
    QuickUnits()
    {
        AppendQuickSystem(project, selection, QString());
        system().OptCodes = "1001010";
        system().OptTotal = 50;
        system().RowSlot = {0};
    }
    TSystema& system() { return project.Systems[0]; }
    UnitChange add(const char* model, double ind, std::optional<std::int32_t> required = std::nullopt)
    {
        // The price from the list is also 100 * index, so SysPrice sums come out the same whether
        // taken from the row or the list.
        return AddQuickUnit(project, selection, tables, chosen(model, ind, 100 * ind), required, Pelora());
    }

    CatalogueTables tables = indoorTables();
    Project project;
    Selection selection;
};

TEST_F(QuickUnits, AddingAUnitCountsItAndNamesItsPlace)
{
    add("PW-28A", 28);
    add("PW-28A", 28);
    selection.OptionsValid = true;
    // Place names count the units: the third unit gets "пом. 3". Totals are 28 + 28 + 56 = 112 for
    // IndexSum and 2800 + 2800 + 5600 = 11200 for SysPrice.
    const UnitChange change = add("PW-56A", 56, 2500);
    EXPECT_TRUE(change.catalogueRow);
    // The system has no outdoor model yet, so the operability result is false.
    EXPECT_FALSE(change.operability.operable);  // no outdoor unit yet
    ASSERT_EQ(system().Blocks.size(), 3u);
    const TBlocks& third = system().Blocks[2];
    EXPECT_EQ(third.PlaceName.text(), "пом. 3");
    EXPECT_EQ(third.RequiredCap, 2500);
    // Coefficients are compared as Extended, the type the unit stores them in.
    EXPECT_EQ(third.Coefs[3], Extended(5.6));
    EXPECT_EQ(third.Heating, 5.6 * 1.1);
    EXPECT_EQ(third.Extra4, 4);
    EXPECT_EQ(system().UnitCount, 3);
    EXPECT_EQ(system().IndexSum, 112);
    EXPECT_EQ(system().SysPrice, 11200);
    EXPECT_EQ(system().CapacitySum, 0);  // only replacing changes it
    EXPECT_TRUE(system().OptCodes.isEmpty());
    EXPECT_EQ(system().OptTotal, 0);
    EXPECT_TRUE(system().RowSlot.empty());
    EXPECT_TRUE(selection.SchemeDirty);
    EXPECT_FALSE(selection.OptionsValid);
}

TEST_F(QuickUnits, AModelWithoutCatalogueRowKeepsTheListsValues)
{
    const UnitChange change = add("XX-99", 99);
    EXPECT_FALSE(change.catalogueRow);
    EXPECT_EQ(system().Blocks[0].Mod, "XX-99");
    EXPECT_EQ(system().IndexSum, 99);
    // Without a catalogue row all coefficients stay zero, while IndexSum still takes the list's
    // 99.
    EXPECT_EQ(system().Blocks[0].Coefs, TCoefs{});
}

TEST_F(QuickUnits, ReplacingKeepsThePlaceAndTheRequirement)
{
    add("PW-28A", 28, 2000);
    system().Blocks[0].PlaceName = QStringLiteral("Кабинет");
    system().Blocks[0].Total = 2700;
    system().CapacitySum = 2700;
    selection.CurBlock = 0;
    const UnitChange change =
        ReplaceQuickUnit(project, selection, tables, chosen("PW-56A", 56, 5600), Pelora());
    EXPECT_TRUE(change.catalogueRow);
    const TBlocks& unit = system().Blocks[0];
    EXPECT_EQ(unit.Mod, "PW-56A");
    EXPECT_EQ(unit.PlaceName.text(), "Кабинет");
    EXPECT_EQ(unit.RequiredCap, 2000);
    EXPECT_EQ(unit.Coefs[3], Extended(5.6));
    EXPECT_EQ(system().IndexSum, 56);
    EXPECT_EQ(system().SysPrice, 5600);
    // Replacing subtracts the old unit's Total from CapacitySum and adds the new one's, here 2700
    // - 2700 + the new Total.
    EXPECT_EQ(system().CapacitySum, 2700 - 2700 + unit.Total);
    EXPECT_EQ(selection.CurBlock, 0);
    // Node text is "model * place", or the model alone when the place is empty.
    EXPECT_EQ(UnitNodeText(unit), "PW-56A * Кабинет");
    TBlocks nameless = unit;
    nameless.PlaceName = QString();
    EXPECT_EQ(UnitNodeText(nameless), "PW-56A");
}

TEST_F(QuickUnits, ReplacingByAModelWithoutRowLeavesNoOldPerformance)
{
    add("PW-28A", 28);
    selection.CurBlock = 0;
    ReplaceQuickUnit(project, selection, tables, chosen("XX-99", 99, 10), Pelora());
    EXPECT_EQ(system().Blocks[0].Coefs, TCoefs{});
    EXPECT_EQ(system().Blocks[0].Heating, 0);
    EXPECT_EQ(system().IndexSum, 99);
}

TEST_F(QuickUnits, DeletingTheFirstOfThreeMovesTheOthersUp)
{
    add("PW-28A", 28, 1000);
    add("PW-56A", 56, 2000);
    add("PW-28A", 28, 3000);
    selection.CurBlock = 0;
    // The remaining units keep their place names ("пом. 2" is not renumbered). The sums drop to 56
    // + 28 = 84 and 5600 + 2800 = 8400.
    DeleteQuickUnit(project, selection);
    ASSERT_EQ(system().Blocks.size(), 2u);
    EXPECT_EQ(system().Blocks[0].RequiredCap, 2000);
    EXPECT_EQ(system().Blocks[0].PlaceName.text(), "пом. 2");
    EXPECT_EQ(system().Blocks[1].RequiredCap, 3000);
    EXPECT_EQ(system().UnitCount, 2);
    EXPECT_EQ(system().IndexSum, 84);
    EXPECT_EQ(system().SysPrice, 8400);
    // EmptiedMark stays 0 while units remain; removing the last unit sets it to 1.
    EXPECT_EQ(system().EmptiedMark, 0);
    EXPECT_EQ(selection.CurBlock, -1);
}

TEST_F(QuickUnits, DeletingTheOnlyUnitMarksTheSystemEmptied)
{
    add("PW-28A", 28);
    selection.CurBlock = 0;
    DeleteQuickUnit(project, selection);
    EXPECT_TRUE(system().Blocks.empty());
    EXPECT_EQ(system().UnitCount, 0);
    EXPECT_EQ(system().IndexSum, 0);
    EXPECT_EQ(system().EmptiedMark, 1);
}

// Combined outdoor units of two modules keep their module-joint sizes by edition: edition 2
// never, edition 3 unless the type is a QT MAX III.
TEST(QuickOutdoorUnit, TwoModuleJointsFollowTheEdition)
{
    // Reads the real catalogue file "1.mdb" from the program directory, so this test needs that
    // file present.
    Catalogue catalogue(QDir(QStringLiteral(VRF_PROGRAM_DIR)).filePath(QStringLiteral("1.mdb")), NumberFormat());
    struct Case {
        const char* model;
        const QuickEditionRules& rules;
        bool joint;
    };
    const Case cases[] = {{"QTM4-560", QtMax(), true},   {"QTM3-560", QtMax(), false},
                          {"QTM4-560", Pelora(), false}, {"QTM4-895", Pelora(), true}};
    for (const Case& c : cases) {
        Project project;
        Selection selection;
        AppendQuickSystem(project, selection, QString());
        const std::optional<QString> series =
            ApplyQuickOutdoorUnit(catalogue, project, selection, QString::fromUtf8(c.model), c.rules);
        const TSystema& system = project.Systems[0];
        EXPECT_EQ(system.OutdoorModel.text(), c.model);
        EXPECT_EQ(series, system.Series.text());
        // A positive OutdoorPos19 is taken as the module-joint sizes being kept; the returned
        // series must also equal the system's Series.
        EXPECT_EQ(system.OutdoorPos19 > 0, c.joint) << c.model;
        EXPECT_GE(system.ModuleCount, 2);
    }
}

}  // namespace
