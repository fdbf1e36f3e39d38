// The scheme rows and matrices of a quick edition's system, whose units are the system's own.
#include "QuickFixtures.h"
#include "selection/SchemeMatrices.h"

#include <gtest/gtest.h>

namespace {

TEST(QuickSchemeRows, RowsNameTheSystemsUnitsInOrder)
{
    // The index of each unit sits in the last column of Cells: column 2 with three units, 1 with
    // two, 0 with one.
    TSystema system = SystemOf(QStringLiteral("PRV S4"), QStringLiteral("PRV-224S4"), {56, 71, 28});
    bool dirty = true;
    // Setting up on the scheme page numbers the rows in unit order, leaves RowUnit empty, and
    // clears the dirty flag passed in.
    SetUpSchemeMatrices(system, SchemeSetUpMode::SchemePage, dirty);
    EXPECT_EQ(system.RowSlot, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_TRUE(system.RowUnit.empty());
    EXPECT_EQ(system.Cells.rowCount(), 3);
    EXPECT_EQ(system.Cells[0][2], 56);
    EXPECT_EQ(system.Cells[2][2], 28);
    EXPECT_EQ(system.Links.columnCount(), 2);
    EXPECT_EQ(system.Links[2][0], 1);
    EXPECT_FALSE(dirty);
}

TEST(QuickSchemeRows, AReorderedSchemeKeepsItsRows)
{
    TSystema system = SystemOf(QStringLiteral("PRV S4"), QStringLiteral("PRV-224S4"), {56, 71});
    // Row 0 names unit 1 (71) and row 1 names unit 0 (56); a valid order survives set-up
    // unchanged.
    system.RowSlot = {1, 0};
    bool dirty = false;
    SetUpSchemeMatrices(system, SchemeSetUpMode::OptionsPage, dirty);
    EXPECT_EQ(system.RowSlot, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(system.Cells[0][1], 71);
    EXPECT_EQ(system.Cells[1][1], 56);
    // Slot 5 names no unit of a two-unit system, so the whole order is rebuilt as {0, 1}.
    system.RowSlot = {0, 5};  // a row that names no unit is set up again
    SetUpSchemeMatrices(system, SchemeSetUpMode::Reports, dirty);
    EXPECT_EQ(system.RowSlot, (std::vector<std::int32_t>{0, 1}));
}

TEST(QuickSchemeRows, AOneUnitSystemHasItsOneByOneLengths)
{
    TSystema system = SystemOf(QStringLiteral("PRV S4"), QStringLiteral("PRV-224S4"), {56});
    bool dirty = true;
    SetUpSchemeMatrices(system, SchemeSetUpMode::SchemePage, dirty);
    EXPECT_EQ(system.HLengths.rowCount(), 1);
    EXPECT_EQ(system.HLengths.columnCount(), 1);
    EXPECT_EQ(system.Cells[0][0], 56);
}

}  // namespace
