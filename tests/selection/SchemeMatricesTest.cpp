/*
 * Checks SetUpSchemeMatrices, which lays out a system's piping scheme as one row per unit
 * (RowSlot, RowUnit) with Cells, Links, CellNames and horizontal and vertical length and diameter
 * matrices, and FillSchemeCells, which writes Cells from the units the rows name. First set-ups
 * run in each of the three modes. Rebuild cases start from a scheme the user edited and vary the
 * dirty flag, row validity and option codes. They check whether entered lengths and names survive,
 * whether Cells is refilled and what the dirty flag ends as.
 */
#include "selection/SchemeMatrices.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// A system whose slots hold units of the given indices (one inner list per slot).
TSystema systemWith(const std::vector<std::vector<double>>& layout)
{
    TSystema system;
    for (const auto& indices : layout) {
        TNum& slot = system.Slots.emplace_back();
        for (double ind : indices) {
            slot.Blocks.emplace_back().Ind = ind;
            // UnitCount must agree with the units in the slots; tests that delete units adjust it
            // by hand.
            ++system.UnitCount;
        }
    }
    return system;
}

// An abbreviated template, so it serves every matrix type that has rowCount and columnCount.
std::pair<int, int> sizeOf(const auto& matrix)
{
    return {matrix.rowCount(), matrix.columnCount()};
}

std::vector<std::vector<double>> cellsOf(const TMatrFloat& m)
{
    // Copied into nested vectors so EXPECT_EQ can print the cells on failure.
    std::vector<std::vector<double>> rows;
    for (int r = 0; r < m.rowCount(); ++r)
        rows.emplace_back(m[r].begin(), m[r].end());
    return rows;
}

std::vector<std::vector<int>> linksOf(const TMatrInt& m)
{
    std::vector<std::vector<int>> rows;
    for (int r = 0; r < m.rowCount(); ++r)
        rows.emplace_back(m[r].begin(), m[r].end());
    return rows;
}

void expectSizes(const TSystema& s, std::pair<int, int> horizontal, std::pair<int, int> vertical)
{
    // The horizontal matrices share one size and the vertical ones another.
    for (const TMatrFloat* m : {&s.HLengths, &s.HLiquidDia, &s.HGasDia})
        EXPECT_EQ(sizeOf(*m), horizontal);
    for (const TMatrFloat* m : {&s.VLengths, &s.VLiquidDia, &s.VGasDia})
        EXPECT_EQ(sizeOf(*m), vertical);
}

const SchemeSetUpMode AllModes[] = {SchemeSetUpMode::SchemePage, SchemeSetUpMode::OptionsPage,
                                    SchemeSetUpMode::Reports};

std::string modeName(SchemeSetUpMode mode)
{
    // Supplies readable test names. "?" is returned only for values outside the three enumerators.
    switch (mode) {
    case SchemeSetUpMode::SchemePage:
        return "SchemePage";
    case SchemeSetUpMode::OptionsPage:
        return "OptionsPage";
    case SchemeSetUpMode::Reports:
        return "Reports";
    }
    return "?";
}

// ---- Sizes and contents of a first set-up --------------------------------------------------

class SchemeSetUp : public testing::TestWithParam<SchemeSetUpMode> {};

TEST_P(SchemeSetUp, ThreeUnitsInTwoSlots)
{
    // Rows run slot by slot and, within a slot, unit by unit, and each Cells row ends with that
    // unit's Ind. Three units give horizontal matrices of 3×2 and vertical ones of 2×2.
    TSystema system = systemWith({{25, 56}, {71}});
    bool dirty = false;
    SetUpSchemeMatrices(system, GetParam(), dirty);

    EXPECT_EQ(system.RowSlot, (std::vector<std::int32_t>{0, 0, 1}));
    EXPECT_EQ(system.RowUnit, (std::vector<std::int32_t>{0, 1, 0}));
    EXPECT_EQ(cellsOf(system.Cells), (std::vector<std::vector<double>>{{0, 0, 25}, {0, 0, 56}, {0, 0, 71}}));
    EXPECT_EQ(linksOf(system.Links), (std::vector<std::vector<int>>{{0, 0}, {1, 0}, {1, 0}}));
    EXPECT_EQ(sizeOf(system.CellNames), std::make_pair(3, 2));
    EXPECT_EQ(system.CellNames.width(), TMatrName::PlannerWidth);
    EXPECT_TRUE(system.CellNames.at(2, 1).isEmpty());
    expectSizes(system, {3, 2}, {2, 2});
    EXPECT_EQ(system.HLengths.at(2, 1), 0);
}

TEST_P(SchemeSetUp, OneUnit)
{
    // The first slot is empty, so the only row names slot 1, unit 0. One unit gives a 1×1
    // horizontal matrix and no vertical one.
    TSystema system = systemWith({{}, {90}});
    bool dirty = false;
    SetUpSchemeMatrices(system, GetParam(), dirty);

    EXPECT_EQ(system.RowSlot, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(system.RowUnit, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(cellsOf(system.Cells), (std::vector<std::vector<double>>{{90}}));
    EXPECT_EQ(sizeOf(system.Links), std::make_pair(1, 0));
    EXPECT_EQ(sizeOf(system.CellNames), std::make_pair(1, 0));
    expectSizes(system, {1, 1}, {0, 0});
}

// A system without units has no scheme, whatever was left from its former units; only the
// scheme page clears the mark.
TEST_P(SchemeSetUp, NoUnitLeavesEverythingEmpty)
{
    TSystema system = systemWith({{25, 56}});
    bool dirty = false;
    SetUpSchemeMatrices(system, SchemeSetUpMode::SchemePage, dirty);
    system.Slots[0].Blocks.clear();
    system.UnitCount = 0;
    system.OptCodes = QStringLiteral("2500001");

    dirty = true;
    // Starts from a set-up scheme with stale option codes and the dirty mark set.
    SetUpSchemeMatrices(system, GetParam(), dirty);

    EXPECT_TRUE(system.RowSlot.empty());
    EXPECT_TRUE(system.RowUnit.empty());
    EXPECT_EQ(sizeOf(system.Cells), std::make_pair(0, 0));
    EXPECT_EQ(sizeOf(system.Links), std::make_pair(0, 0));
    EXPECT_EQ(sizeOf(system.CellNames), std::make_pair(0, 0));
    expectSizes(system, {0, 0}, {0, 0});
    // Only SchemePage clears the mark here.
    EXPECT_EQ(dirty, GetParam() != SchemeSetUpMode::SchemePage);
}

INSTANTIATE_TEST_SUITE_P(Modes, SchemeSetUp, testing::ValuesIn(AllModes),
                         [](const auto& info) { return modeName(info.param); });

// ---- What each mode rebuilds ---------------------------------------------------------------

enum class Rows { Kept, WrongLength, NameNoUnit };

struct RebuildCase {
    const char* name;
    SchemeSetUpMode mode;
    bool dirty;
    Rows rows;
    bool hasOptions;
    bool lengthsKept;   // the entered lengths and names survive
    bool cellsFilled;   // Cells is written again from the units
    bool dirtyAfter;
};

void PrintTo(const RebuildCase& c, std::ostream* os)
{
    *os << c.name;
}

class SchemeRebuild : public testing::TestWithParam<RebuildCase> {};

// A set-up scheme of three units whose rows the user put in another order, with a length, a
// name and a value of the piping written into Cells.
TSystema enteredScheme()
{
    // The reordered rows {1,0,0}/{0,0,1} still name each of the three units once, so they stay
    // valid.
    TSystema system = systemWith({{25, 56}, {71}});
    bool dirty = false;
    SetUpSchemeMatrices(system, SchemeSetUpMode::SchemePage, dirty);
    system.RowSlot = {1, 0, 0};
    system.RowUnit = {0, 0, 1};
    system.HLengths[1][0] = 7.5;
    system.CellNames.set(2, 0, QStringLiteral("A"));
    system.Cells[0][0] = 3;
    return system;
}

TEST_P(SchemeRebuild, KeepsWhatNothingRequiresToRebuild)
{
    const RebuildCase& c = GetParam();
    TSystema system = enteredScheme();
    // Removing one row makes RowSlot shorter than the unit count.
    if (c.rows == Rows::WrongLength)
        system.RowSlot.pop_back();
    if (c.rows == Rows::NameNoUnit)
        system.RowUnit[0] = 4;
    if (c.hasOptions)
        system.OptCodes = QStringLiteral("2500001");
    bool dirty = c.dirty;

    SetUpSchemeMatrices(system, c.mode, dirty);

    const bool rebuilt = !c.lengthsKept;
    // A rebuild restores set-up order, putting slot 0, unit 0 (Ind 25) first. Kept rows refilled
    // put slot 1's 71 first, and unfilled Cells keep the entered 3 beside the old 25.
    const std::vector<std::int32_t> rowSlots = rebuilt ? std::vector<std::int32_t>{0, 0, 1} : std::vector<std::int32_t>{1, 0, 0};
    EXPECT_EQ(system.RowSlot, rowSlots);
    EXPECT_EQ(system.HLengths.at(1, 0), c.lengthsKept ? 7.5 : 0);
    EXPECT_EQ(system.CellNames.at(2, 0), c.lengthsKept ? QStringLiteral("A") : QString());
    const std::vector<double> firstRow = c.cellsFilled ? std::vector<double>{0, 0, rebuilt ? 25.0 : 71.0}
                                                       : std::vector<double>{3, 0, 25};
    EXPECT_EQ(cellsOf(system.Cells)[0], firstRow);
    // Links come out the same in every case.
    EXPECT_EQ(linksOf(system.Links), (std::vector<std::vector<int>>{{0, 0}, {1, 0}, {1, 0}}));
    expectSizes(system, {3, 2}, {2, 2});
    EXPECT_EQ(dirty, c.dirtyAfter);
}

using M = SchemeSetUpMode;
// Bad rows force a rebuild in every mode. The mark rebuilds in SchemePage and OptionsPage, but
// only SchemePage clears it. Reports with the mark and options keeps everything and leaves Cells
// alone, while Reports without OptCodes refills Cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchemeRebuild,
    testing::Values(
        RebuildCase{"SchemePageKeeps", M::SchemePage, false, Rows::Kept, true, true, true, false},
        RebuildCase{"SchemePageMarked", M::SchemePage, true, Rows::Kept, true, false, true, false},
        RebuildCase{"SchemePageRowsShort", M::SchemePage, false, Rows::WrongLength, true, false, true, false},
        RebuildCase{"SchemePageRowNamesNoUnit", M::SchemePage, false, Rows::NameNoUnit, true, false, true, false},
        RebuildCase{"OptionsPageKeeps", M::OptionsPage, false, Rows::Kept, true, true, true, false},
        RebuildCase{"OptionsPageMarked", M::OptionsPage, true, Rows::Kept, true, false, true, true},
        RebuildCase{"OptionsPageRowsShort", M::OptionsPage, false, Rows::WrongLength, true, false, true, false},
        RebuildCase{"ReportsKeepsAll", M::Reports, true, Rows::Kept, true, true, false, true},
        RebuildCase{"ReportsNoOptionList", M::Reports, false, Rows::Kept, false, true, true, false},
        RebuildCase{"ReportsRowsShort", M::Reports, false, Rows::WrongLength, true, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SchemePageSetUp, CreatesAMissingMatrixWithoutLosingTheOthers)
{
    TSystema system = enteredScheme();
    system.VGasDia.clear();
    system.Links.clear();
    bool dirty = false;

    // The missing VGasDia and Links are recreated at full size, while the entered 7.5 survives.
    SetUpSchemeMatrices(system, SchemeSetUpMode::SchemePage, dirty);

    EXPECT_EQ(sizeOf(system.VGasDia), std::make_pair(2, 2));
    EXPECT_EQ(linksOf(system.Links), (std::vector<std::vector<int>>{{0, 0}, {1, 0}, {1, 0}}));
    EXPECT_EQ(system.HLengths.at(1, 0), 7.5);
}

TEST(FillSchemeCells, RowsThatDoNotNameTheUnitsAreRefused)
{
    TSystema system = enteredScheme();
    // Slot 5 does not exist, so FillSchemeCells throws std::out_of_range and leaves Cells as it
    // was.
    system.RowSlot = {0, 0, 5};
    const TMatrFloat before = system.Cells;
    EXPECT_THROW(FillSchemeCells(system), std::out_of_range);
    EXPECT_EQ(system.Cells, before);
}

}  // namespace
