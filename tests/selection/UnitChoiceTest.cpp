/*
 * Tests how indoor units are chosen for a system. This covers the mini-series rule on large units,
 * adding and replacing units from the catalogue while keeping the system's unit count, index sum
 * and price in step, and the reset of options, row maps and page flags that every placement
 * triggers. It also covers the balance check against the outdoor unit's bounds and the state of
 * the calculation box. systemWith builds systems whose sums already match their units,
 * catalogueRow makes catalogue rows with distinguishable data, and listed turns a row into the
 * ChosenUnit that a unit list would hand over.
 */
#include "selection/UnitChoice.h"

#include "QtPrinters.h"
#include "selection/messages.h"

#include "SelectionFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// The large-unit rule applies only to a series equal to this text; a trailing space is enough to
// escape it.
const QString Mini = QStringLiteral("mini QT MAX III");

// A system whose slots hold units of the given indices (one inner list per slot), with the
// records' sums kept as adding would keep them.
TSystema systemWith(const QString& series, const std::vector<std::vector<double>>& layout)
{
    TSystema system;
    system.Series = series;
    system.OutdoorPrice = 1000;
    system.SysPrice = 1000;
    for (const auto& indices : layout) {
        TNum& slot = system.Slots.emplace_back();
        for (double ind : indices) {
            TBlocks& unit = slot.Blocks.emplace_back();
            unit.Mod = QStringLiteral("U%1").arg(ind);
            unit.Ind = ind;
            unit.Price = ind * 10;
            ++system.UnitCount;
            system.IndexSum += ind;
            system.SysPrice += unit.Price;
        }
    }
    return system;
}

// The coefficients are ind + c/100, so every position and every model differs; the heating value
// and the four extras are distinct too, which lets a test see that they were copied.
TIndoorModel catalogueRow(const QString& model, double ind, double price)
{
    TIndoorModel row;
    row.Mod = model;
    row.Tip = QStringLiteral("Кассетный");
    row.Ind = ind;
    row.Price = price;
    for (std::size_t c = 0; c < row.Coefs.size(); ++c)
        row.Coefs[c] = ind + static_cast<Extended>(c) / 100;
    row.Heating = ind / 10;
    row.Extra1 = 1;
    row.Extra2 = 2;
    row.Extra3 = 3;
    row.Extra4 = 4;
    return row;
}

// Carries only model, type, index and price; everything else has to come from a catalogue lookup
// by model.
ChosenUnit listed(const TIndoorModel& row)
{
    return {row.Mod, row.Tip, static_cast<double>(row.Ind), row.Price};
}

// ---- Series rules --------------------------------------------------------------------------

struct RuleCase {
    const char* name;
    QString series;
    std::vector<std::vector<double>> layout;
    bool replacing;
    double ind;
    std::optional<QString> expected;
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class SeriesRules : public testing::TestWithParam<RuleCase> {};

// In these cases indices 80 and 90 act as large while 71 and below do not. In the mini series,
// adding is refused with BigUnitPresent when any slot holds a large unit, and adding a large unit
// is refused once any unit is present. Replacing with a large unit is allowed only when the
// replaced unit is the system's only one. Other series are never refused.
TEST_P(SeriesRules, LargeUnitOnlyAsTheOnlyUnitOfAMiniSystem)
{
    const RuleCase& c = GetParam();
    const TSystema system = systemWith(c.series, c.layout);
    EXPECT_EQ(c.replacing ? RefuseReplacing(system, c.ind) : RefuseAdding(system, c.ind), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesRules,
    testing::Values(
        RuleCase{"EmptyTakesLarge", Mini, {{}}, false, 90, std::nullopt},
        RuleCase{"LargePresentRefusesSmall", Mini, {{90}}, false, 25, SelectionMessages::BigUnitPresent},
        RuleCase{"LargePresentRefusesLarge", Mini, {{90}}, false, 90, SelectionMessages::BigUnitPresent},
        RuleCase{"LargePresentInAnotherSlot", Mini, {{}, {80}}, false, 25, SelectionMessages::BigUnitPresent},
        RuleCase{"OneSmallRefusesLarge", Mini, {{56}}, false, 80, SelectionMessages::NoBigUnit},
        RuleCase{"OneSmallTakes71", Mini, {{56}}, false, 71, std::nullopt},
        RuleCase{"TwoSmallRefuseLarge", Mini, {{56}, {71}}, false, 80, SelectionMessages::NoBigUnit},
        RuleCase{"TwoSmallTakeSmall", Mini, {{56, 71}}, false, 71, std::nullopt},
        RuleCase{"ReplaceInTwoByLarge", Mini, {{56, 71}}, true, 80, SelectionMessages::NoBigUnitReplace},
        RuleCase{"ReplaceInTwoBy71", Mini, {{56, 71}}, true, 71, std::nullopt},
        RuleCase{"ReplaceOnlyUnitByLarge", Mini, {{56}}, true, 80, std::nullopt},
        RuleCase{"ReplaceOnlyLargeBySmall", Mini, {{90}}, true, 56, std::nullopt},
        RuleCase{"OtherSeriesAddsLarge", QStringLiteral("QT MAX III"), {{90}}, false, 90, std::nullopt},
        RuleCase{"OtherSeriesReplacesLarge", QStringLiteral("QT MAX IV"), {{56, 71}}, true, 140, std::nullopt},
        RuleCase{"SeriesComparedExactly", QStringLiteral("mini QT MAX III "), {{90}}, false, 90, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Adding and replacing ------------------------------------------------------------------

struct UnitChoice : testing::Test {
    CatalogueTables tables;
    Project project;
    Selection selection;

    void SetUp() override
    {
        // Catalogue order fixes what model(i) returns: index 25, 56, 90, then 71.
        tables.IndoorModels = {catalogueRow("FXZQ25", 25, 700), catalogueRow("FXZQ56", 56, 900),
                               catalogueRow("FXMQ90", 90, 1500), catalogueRow("FXZQ71", 71, 1100)};
        // System 1 is current. Its slot 1 holds one unit of index 36, and its options and row maps
        // are filled so expectInvalidated can see them cleared. System 0 is an empty mini system.
        TSystema system = systemWith(Mini, {{}, {36}});
        system.OptCodes = QStringLiteral("2500001;3000001");
        system.OptQuantities = QStringLiteral("1;2");
        system.OptTotal = 120;
        system.RowSlot = {1};
        system.RowUnit = {0};
        project.Systems = {systemWith(Mini, {}), system};
        selection.CurSys = 1;
        selection.CurSlot = 1;
        selection.InfoValid = selection.OptionsValid = true;
    }

    TSystema& system() { return project.Systems[1]; }
    const TIndoorModel& model(std::size_t i) const { return tables.IndoorModels[i]; }

    // Every successful add or replace must do all of this: mark the information and options pages
    // invalid, mark the scheme dirty, and clear the row maps, option codes, quantities and option
    // total.
    void expectInvalidated()
    {
        EXPECT_FALSE(selection.InfoValid);
        EXPECT_TRUE(selection.SchemeDirty);
        EXPECT_FALSE(selection.OptionsValid);
        EXPECT_TRUE(system().RowSlot.empty());
        EXPECT_TRUE(system().RowUnit.empty());
        EXPECT_TRUE(system().OptCodes.isEmpty());
        EXPECT_TRUE(system().OptQuantities.isEmpty());
        EXPECT_EQ(system().OptTotal, 0);
    }
};

TEST_F(UnitChoice, AddedUnitTakesListAndCatalogueData)
{
    // The new unit goes at the end of the current slot. The sums are 36 + 56 = 92 and 1000 + 360 +
    // 900.
    EXPECT_EQ(AddIndoorUnit(project, selection, tables, listed(model(1))), UnitPlacing::Placed);

    const auto& units = system().Slots[1].Blocks;
    ASSERT_EQ(units.size(), 2u);
    const TBlocks& unit = units.back();
    EXPECT_EQ(unit.Mod, QStringLiteral("FXZQ56"));
    EXPECT_EQ(unit.Tip, QStringLiteral("Кассетный"));
    EXPECT_EQ(unit.Ind, 56);
    EXPECT_EQ(unit.Price, 900);
    EXPECT_EQ(unit.Coefs, model(1).Coefs);
    EXPECT_EQ(unit.Heating, model(1).Heating);
    EXPECT_EQ((std::vector<double>{unit.Extra1, unit.Extra2, unit.Extra3, unit.Extra4}), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(system().UnitCount, 2);
    EXPECT_EQ(system().IndexSum, 92);
    EXPECT_EQ(system().SysPrice, 1000 + 360 + 900);
    expectSumsMatchUnits(system());
    expectInvalidated();
}

TEST_F(UnitChoice, UnitWithoutCatalogueRowKeepsListValuesAndTheSums)
{
    const ChosenUnit unknown{QStringLiteral("XYZ40"), QStringLiteral("Настенный"), 40, 650};
    // A model missing from the catalogue is still placed with its listed index and price, but with
    // zero coefficients and no heating value. The result tells the caller that no row was found.
    EXPECT_EQ(AddIndoorUnit(project, selection, tables, unknown), UnitPlacing::PlacedWithoutCatalogueRow);

    const TBlocks& unit = system().Slots[1].Blocks.back();
    EXPECT_EQ(unit.Mod, QStringLiteral("XYZ40"));
    EXPECT_EQ(unit.Ind, 40);
    EXPECT_EQ(unit.Coefs, TCoefs{});
    EXPECT_EQ(unit.Heating, 0);
    expectSumsMatchUnits(system());
    expectInvalidated();
}

TEST_F(UnitChoice, ReplacedUnitTakesNewDataAndSumsChangeByTheDifference)
{
    // TreeNode 7 shows that replacing keeps the unit's tree node. The sums change by the
    // difference: index 36 becomes 25, and the price 1360 becomes 1700.
    selection.CurBlock = 0;
    system().Slots[1].Blocks[0].TreeNode = 7;

    EXPECT_EQ(ReplaceIndoorUnit(project, selection, tables, listed(model(0))), UnitPlacing::Placed);

    const auto& units = system().Slots[1].Blocks;
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].Mod, QStringLiteral("FXZQ25"));
    EXPECT_EQ(units[0].Ind, 25);
    EXPECT_EQ(units[0].Coefs, model(0).Coefs);
    EXPECT_EQ(units[0].TreeNode, 7);
    EXPECT_EQ(system().UnitCount, 1);
    EXPECT_EQ(system().IndexSum, 25);
    EXPECT_EQ(system().SysPrice, 1000 + 700);
    expectInvalidated();
}

TEST_F(UnitChoice, ReplacingWithAnUnknownModelDropsTheOldModelsData)
{
    selection.CurBlock = 0;
    // The first replacement loads full catalogue data. The second, by an unknown model, must zero
    // that data rather than carry it over.
    ASSERT_EQ(ReplaceIndoorUnit(project, selection, tables, listed(model(2))), UnitPlacing::Placed);

    EXPECT_EQ(ReplaceIndoorUnit(project, selection, tables, {QStringLiteral("XYZ40"), QStringLiteral("Настенный"), 40, 650}),
              UnitPlacing::PlacedWithoutCatalogueRow);

    const TBlocks& unit = system().Slots[1].Blocks[0];
    EXPECT_EQ(unit.Mod, QStringLiteral("XYZ40"));
    EXPECT_EQ(unit.Coefs, TCoefs{});
    EXPECT_EQ(unit.Heating, 0);
    EXPECT_EQ(unit.Extra1, 0);
    expectSumsMatchUnits(system());
}

// OptCodes is set again and the flags are reset, to show that a replacement changing no data still
// invalidates everything.
TEST_F(UnitChoice, ReplacingByTheSameModelOnlyInvalidates)
{
    ASSERT_EQ(AddIndoorUnit(project, selection, tables, listed(model(1))), UnitPlacing::Placed);
    selection.CurBlock = 1;
    const std::vector<TNum> slotsBefore = system().Slots;
    const double indexSum = system().IndexSum;
    const double price = system().SysPrice;
    selection.InfoValid = selection.OptionsValid = true;
    selection.SchemeDirty = false;
    system().OptCodes = QStringLiteral("2500001");

    EXPECT_EQ(ReplaceIndoorUnit(project, selection, tables, listed(model(1))), UnitPlacing::Placed);

    EXPECT_EQ(system().Slots, slotsBefore);
    EXPECT_EQ(system().IndexSum, indexSum);
    EXPECT_EQ(system().SysPrice, price);
    expectInvalidated();
}

TEST_F(UnitChoice, LargeUnitOfAMiniSystemCanBeSwappedForSmallerOnes)
{
    // The sequence switches to system 0 with one empty slot: a 90 unit may go into it, then a 25
    // is refused, the sole 90 may be replaced by a 56, and then a 71 may be added. This leaves an
    // index sum of 127.
    selection.CurSys = 0;
    project.Systems[0] = systemWith(Mini, {{}});
    selection.CurSlot = 0;
    TSystema& mini = project.Systems[0];

    ASSERT_EQ(RefuseAdding(mini, 90), std::nullopt);
    ASSERT_EQ(AddIndoorUnit(project, selection, tables, listed(model(2))), UnitPlacing::Placed);
    EXPECT_EQ(RefuseAdding(mini, 25), SelectionMessages::BigUnitPresent);

    selection.CurBlock = 0;
    ASSERT_EQ(RefuseReplacing(mini, 56), std::nullopt);
    ASSERT_EQ(ReplaceIndoorUnit(project, selection, tables, listed(model(1))), UnitPlacing::Placed);
    selection.CurBlock = -1;
    EXPECT_EQ(RefuseAdding(mini, 71), std::nullopt);
    ASSERT_EQ(AddIndoorUnit(project, selection, tables, listed(model(3))), UnitPlacing::Placed);

    EXPECT_EQ(mini.IndexSum, 56 + 71);
    expectSumsMatchUnits(mini);
}

TEST_F(UnitChoice, NoCurrentItemThrowsAndChangesNothing)
{
    const TSystemas before = project.Systems;
    selection.CurSlot = -1;
    // CurSlot −1 and CurBlock 3 are out of range. The calls throw std::out_of_range before any
    // change, as the unchanged systems and the still-valid options show.
    EXPECT_THROW(AddIndoorUnit(project, selection, tables, listed(model(0))), std::out_of_range);
    selection.CurSlot = 1;
    selection.CurBlock = 3;
    EXPECT_THROW(ReplaceIndoorUnit(project, selection, tables, listed(model(0))), std::out_of_range);
    EXPECT_EQ(project.Systems, before);
    EXPECT_TRUE(selection.OptionsValid);
}

// ---- SystemBalance test --------------------------------------------------------------------------

TSystema withOutdoorUnit(TSystema system)
{
    // The bounds are inclusive: an index sum from 50 to 200 and from 1 to 3 units.
    system.OutdoorModel = QStringLiteral("RXYSQ8");
    system.MinIndexSum = 50;
    system.MaxIndexSum = 200;
    system.MinUnits = 1;
    system.MaxUnits = 3;
    return system;
}

struct BalanceCase {
    const char* name;
    bool outdoor;
    double indexSum;
    std::int32_t units;
    bool expected;
};

void PrintTo(const BalanceCase& c, std::ostream* os)
{
    *os << c.name;
}

class SystemBalance : public testing::TestWithParam<BalanceCase> {};

// The cases accept values on each bound and reject values just past it. A default system without
// outdoor data is not balanced.
TEST_P(SystemBalance, IndexSumAndUnitCountWithinBoundsInclusive)
{
    const BalanceCase& c = GetParam();
    TSystema system = c.outdoor ? withOutdoorUnit(TSystema()) : TSystema();
    system.IndexSum = c.indexSum;
    system.UnitCount = c.units;
    EXPECT_EQ(IsBalanced(system), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SystemBalance,
    testing::Values(BalanceCase{"AtMaxIndexSum", true, 200, 2, true},
                    BalanceCase{"AtMinIndexSum", true, 50, 2, true},
                    BalanceCase{"AboveMaxIndexSum", true, 200.5, 2, false},
                    BalanceCase{"BelowMinIndexSum", true, 49.9, 2, false},
                    BalanceCase{"AtMinUnits", true, 80, 1, true},
                    BalanceCase{"AtMaxUnits", true, 80, 3, true},
                    BalanceCase{"AboveMaxUnits", true, 80, 4, false},
                    BalanceCase{"NoUnit", true, 80, 0, false},
                    BalanceCase{"NoOutdoorUnit", false, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct CalcBoxCase {
    const char* name;
    QString series;
    std::vector<std::vector<double>> layout;
    bool outdoor;
    CalcBoxState expected;
};

void PrintTo(const CalcBoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class CalcBoxRule : public testing::TestWithParam<CalcBoxCase> {};

// In these cases the box is enabled only when the system is balanced and is not a mini system with
// two or more large units. The tick is cleared only when the system is unbalanced, so a mini
// system with two large units is disabled but keeps its tick. For example, 40 + 80 + 80 = 200 with
// 3 units is balanced.
TEST_P(CalcBoxRule, FollowsTheBalanceAndTheLargeUnitRule)
{
    const CalcBoxCase& c = GetParam();
    TSystema system = systemWith(c.series, c.layout);
    if (c.outdoor)
        system = withOutdoorUnit(system);
    const CalcBoxState state = CalcBoxFor(system);
    EXPECT_EQ(state.enabled, c.expected.enabled);
    EXPECT_EQ(state.cleared, c.expected.cleared);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcBoxRule,
    testing::Values(CalcBoxCase{"MiniTwoLargeDisabledKeepsTick", Mini, {{80}, {80}}, true, {false, false}},
                    CalcBoxCase{"MiniTwoLargeInOneSlot", Mini, {{40, 80, 80}}, true, {false, false}},
                    CalcBoxCase{"MiniOneLargeEnabled", Mini, {{80}}, true, {true, false}},
                    CalcBoxCase{"MiniLargeAndSmallEnabled", Mini, {{80, 45}}, true, {true, false}},
                    CalcBoxCase{"OtherSeriesTwoLargeEnabled", QStringLiteral("QT MAX III"), {{80}, {80}}, true, {true, false}},
                    CalcBoxCase{"NoOutdoorUnitDisabledAndCleared", Mini, {{56}}, false, {false, true}},
                    CalcBoxCase{"MiniUnbalancedDisabledAndCleared", Mini, {{80, 80}}, false, {false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
