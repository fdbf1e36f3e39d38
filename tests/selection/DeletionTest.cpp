/*
 * Tests how DeletionTargetOf reads the tree selection and how the current system, slot or unit is
 * deleted from a Project. projectWith builds systems with known sums, options and layout rows.
 * current sets every validity flag and a non-empty ModelStatus, so each test can see which of them
 * a deletion clears. Each deletion is checked for what moves down, how UnitCount, IndexSum and
 * SysPrice follow the remaining units, whether layout rows and options are dropped, and which tree
 * node becomes current.
 */
#include "selection/Deletion.h"

#include "QtPrinters.h"
#include "selection/SystemRecords.h"
#include "selection/messages.h"

#include "SelectionFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// A project of one system per entry of `systems`, each holding one slot per inner list with
// units of those indices (price ten times the index), every room its own; the tree nodes
// numbered as the tree shows the current system: the system 0, its outdoor unit 1, then each
// slot followed by its units.
Project projectWith(const std::vector<std::vector<std::vector<double>>>& systems)
{
    Project project;
    for (std::size_t i = 0; i < systems.size(); ++i) {
        TSystema& system = project.Systems.emplace_back();
        system.Name = QStringLiteral("Система%1").arg(i + 1);
        system.OutdoorModel = QStringLiteral("OU-%1").arg(i + 1);
        system.OutdoorPrice = 1000;
        system.SysPrice = 1000;
        // Non-empty options and layout rows, so a test can tell whether a deletion cleared them or
        // left them.
        system.OptCodes = QStringLiteral("2300015");
        system.OptQuantities = QStringLiteral("2");
        system.OptTotal = 80;
        system.RowSlot = {0};
        system.RowUnit = {0};
        // Node 0 is the system and 1 its outdoor unit, so numbering starts at 2. For {{28, 36},
        // {56}}: slot 2, units 3 and 4, slot 5, unit 6.
        std::int32_t node = 2;
        for (const auto& indices : systems[i]) {
            TNum& slot = system.Slots.emplace_back();
            // Each slot gets a new room whose index is the number of rooms so far, so no two slots
            // share a room.
            slot.Room = static_cast<std::int32_t>(project.Rooms.size());
            slot.TreeNode = node++;
            // Verdict, Light and SlotLoad are marker values, so a test can see whether a deletion
            // reset them.
            slot.Verdict = 3;
            slot.Light = 3;
            slot.SlotLoad = 1234;
            TRoom& room = project.Rooms.emplace_back();
            room.Number = static_cast<std::int32_t>(project.Rooms.size());
            // Gains differ per room: 2000 W for room 0, 2100 W for room 1.
            room.TotalGain = 2000 + 100 * slot.Room;
            for (double ind : indices) {
                TBlocks& unit = slot.Blocks.emplace_back();
                unit.Mod = QStringLiteral("U%1").arg(ind);
                unit.Ind = ind;
                unit.Price = 10 * ind;
                unit.TreeNode = node++;
                ++system.UnitCount;
                system.IndexSum += ind;
                // SysPrice starts at 1000 and adds 10 × index per unit. For {{28, 36}, {56}} that
                // is 1000 + 280 + 360 + 560 = 2200.
                system.SysPrice += unit.Price;
            }
        }
    }
    return project;
}

Selection current(std::int32_t sys, std::int32_t slot, std::int32_t block, std::int32_t node)
{
    Selection selection;
    selection.CurSys = sys;
    selection.CurSlot = slot;
    selection.CurBlock = block;
    selection.TrNodeIndex = node;
    selection.SysSelected = true;
    selection.InfoValid = true;
    selection.OptionsValid = true;
    // A non-empty ModelStatus makes its clearing visible.
    selection.ModelStatus = {1, 3, 5};
    return selection;
}

void expectOptionsCleared(const TSystema& system, const Selection& selection)
{
    EXPECT_TRUE(system.OptCodes.isEmpty());
    EXPECT_TRUE(system.OptQuantities.isEmpty());
    EXPECT_EQ(system.OptTotal, 0);
    EXPECT_FALSE(selection.OptionsValid);
}

// ---- What is selected ------------------------------------------------------------------------

struct TargetCase {
    const char* name;
    Selection selection;
    DeletionTarget target;
};

class DeletionTargets : public ::testing::TestWithParam<TargetCase> {};

// Nodes: system 0, outdoor unit 1, slot 2 with units 3 and 4, slot 5 with unit 6.
TEST_P(DeletionTargets, FollowTheSelectedNode)
{
    const Project project = projectWith({{{28, 36}, {56}}});
    // The target follows the node only when it agrees with the current indices. Node 1, the
    // outdoor unit, gives Nothing. Node 6 belongs to slot 1 while CurSlot is 0, which gives
    // Nothing. So do CurSys -1 and a CurSlot of 4 that does not exist.
    EXPECT_EQ(DeletionTargetOf(project, GetParam().selection), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Nodes, DeletionTargets,
                         ::testing::Values(TargetCase{"System", current(0, -1, -1, 0), DeletionTarget::System},
                                           TargetCase{"OutdoorUnit", current(0, -1, -1, 1), DeletionTarget::Nothing},
                                           TargetCase{"Slot", current(0, 1, -1, 5), DeletionTarget::Slot},
                                           TargetCase{"Unit", current(0, 0, 1, 4), DeletionTarget::Unit},
                                           TargetCase{"UnitOfAnotherSlot", current(0, 0, 0, 6),
                                                      DeletionTarget::Nothing},
                                           TargetCase{"NoSystem", current(-1, -1, -1, 0), DeletionTarget::Nothing},
                                           TargetCase{"SlotGone", current(0, 4, -1, 5), DeletionTarget::Nothing}),
                         [](const auto& info) { return info.param.name; });

// ---- Systems ---------------------------------------------------------------------------------

TEST(DeleteSystem, OnlySystemLeavesNone)
{
    Project project = projectWith({{{28}}});
    Selection selection = current(0, 0, 0, 0);
    DeleteCurrentSystem(project, selection);
    EXPECT_TRUE(project.Systems.empty());
    // CurSys stays 0 although no system is left, and TrNodeIndex becomes -1 with no node to
    // select.
    EXPECT_EQ(selection.CurSys, 0);
    EXPECT_EQ(selection.TrNodeIndex, -1);
    EXPECT_TRUE(selection.ModelStatus.empty());
    EXPECT_FALSE(selection.SysSelected);
    EXPECT_FALSE(selection.InfoValid);
}

struct SystemCase {
    const char* name;
    std::int32_t deleted;
    std::int32_t curSysAfter;
    std::vector<QString> namesAfter;
};

class DeleteSystemOfThree : public ::testing::TestWithParam<SystemCase> {};

// The later systems move down whole; the last one deleted makes the one before it current.
TEST_P(DeleteSystemOfThree, LaterSystemsMoveDown)
{
    const SystemCase& c = GetParam();
    Project project = projectWith({{{28}}, {{36, 45}}, {{56}, {71, 22}}});
    // Fields that only system 2 carries, so the whole-struct comparison catches a system moved to
    // the wrong place.
    project.Systems[2].OptTotal = 310;
    project.Systems[2].MaxLoad = 130;
    const Project before = project;
    Selection selection = current(c.deleted, 0, 0, 0);

    DeleteCurrentSystem(project, selection);

    std::vector<QString> names;
    for (const TSystema& system : project.Systems)
        names.push_back(system.Name.text());
    EXPECT_EQ(names, c.namesAfter);
    EXPECT_EQ(selection.CurSys, c.curSysAfter);
    EXPECT_EQ(selection.CurSlot, -1);
    EXPECT_EQ(selection.CurBlock, -1);
    EXPECT_FALSE(selection.SysSelected);
    for (std::size_t i = 0; i < project.Systems.size(); ++i) {
        // Systems before the deleted one keep their index, and later ones come from one place
        // further. Deleting 1 of three, position 1 holds former system 2.
        const std::size_t from = i < static_cast<std::size_t>(c.deleted) ? i : i + 1;
        EXPECT_TRUE(project.Systems[i] == before.Systems[from]) << "system " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DeleteSystemOfThree,
    ::testing::Values(SystemCase{"First", 0, 0, {QStringLiteral("Система2"), QStringLiteral("Система3")}},
                      SystemCase{"Middle", 1, 1, {QStringLiteral("Система1"), QStringLiteral("Система3")}},
                      SystemCase{"Last", 2, 1, {QStringLiteral("Система1"), QStringLiteral("Система2")}}),
    [](const auto& info) { return info.param.name; });

// ---- Room slots ------------------------------------------------------------------------------

TEST(DeleteSlot, SlotWithTwoUnitsTakesThemAlong)
{
    Project project = projectWith({{{28, 36}, {56}}});
    Selection selection = current(0, 0, -1, 2);
    // A copy taken before deletion, compared whole once the slot has moved down to index 0.
    const TNum later = project.Systems[0].Slots[1];

    DeleteCurrentSlot(project, selection);

    const TSystema& system = project.Systems[0];
    ASSERT_EQ(system.Slots.size(), 1U);
    EXPECT_TRUE(system.Slots[0] == later);
    EXPECT_EQ(system.UnitCount, 1);
    EXPECT_DOUBLE_EQ(system.IndexSum, 56);
    // 1000 for the outdoor unit plus 560 for the remaining 56: the sums are recomputed from the
    // units that stay.
    EXPECT_DOUBLE_EQ(system.SysPrice, 1560);
    expectSumsMatchUnits(system);
    EXPECT_TRUE(selection.SchemeDirty);
    EXPECT_TRUE(system.RowSlot.empty());
    EXPECT_TRUE(system.RowUnit.empty());
    expectOptionsCleared(system, selection);
    EXPECT_FALSE(selection.InfoValid);
    EXPECT_FALSE(selection.SysSelected);
    EXPECT_TRUE(selection.ModelStatus.empty());
    EXPECT_EQ(selection.CurSlot, 0);
    EXPECT_EQ(selection.CurBlock, -1);
    // The system node becomes current, while CurSlot 0 now names the slot that moved down.
    EXPECT_EQ(selection.TrNodeIndex, system.TreeNode);
}

TEST(DeleteSlot, RoomBecomesFreeAgain)
{
    Project project = projectWith({{{28, 36}, {56}}});
    Selection selection = current(0, 0, -1, 2);
    DeleteCurrentSlot(project, selection);
    FillRoomLists(project, selection);
    EXPECT_EQ(project.Rooms.size(), 2U);
    // Room 0, whose slot was deleted, is free again, and room 1 stays placed.
    EXPECT_EQ(selection.FreeRooms, std::vector<std::int32_t>{0});
    EXPECT_EQ(selection.PlacedRooms, std::vector<std::int32_t>{1});
}

// A slot without units takes nothing along: the layout and the options stay.
TEST(DeleteSlot, LastSlotWithoutUnits)
{
    // One system with one slot and no units.
    Project project = projectWith({{{}}});
    Selection selection = current(0, 0, -1, 2);
    DeleteCurrentSlot(project, selection);
    const TSystema& system = project.Systems[0];
    EXPECT_TRUE(system.Slots.empty());
    // With no slot left, CurSlot is -1.
    EXPECT_EQ(selection.CurSlot, -1);
    EXPECT_FALSE(selection.SchemeDirty);
    EXPECT_EQ(system.RowSlot.size(), 1U);
    EXPECT_EQ(system.OptCodes, QStringLiteral("2300015"));
    EXPECT_TRUE(selection.OptionsValid);
    EXPECT_FALSE(selection.InfoValid);
    expectSumsMatchUnits(system);
}

// ---- Units -----------------------------------------------------------------------------------

TEST(DeleteUnit, OnlyUnitLeavesTheRoomWithoutAirConditioning)
{
    Project project = projectWith({{{28}, {36, 45, 56}}});
    project.Systems[0].Slots[0].SlotTotal = 4400;  // what the unit gave in the last evaluation
    project.Systems[0].Slots[0].SlotSensible = 3300;
    Selection selection = current(0, 0, 0, 3);
    DeleteCurrentUnit(project, selection);

    const TSystema& system = project.Systems[0];
    const TNum& slot = system.Slots[0];
    ASSERT_EQ(system.Slots.size(), 2U);
    EXPECT_TRUE(slot.Blocks.empty());
    EXPECT_EQ(slot.SlotTotal, 0);
    EXPECT_EQ(slot.SlotSensible, 0);
    // With no unit left, the slot's verdict and light drop to 1 and it takes the NoUnit text.
    EXPECT_EQ(slot.Verdict, 1);
    EXPECT_EQ(slot.Light, 1);
    EXPECT_EQ(slot.VerdictText, SelectionMessages::NoUnit);
    // The slot load returns to the room's full gain, 2000 W for room 0.
    EXPECT_DOUBLE_EQ(slot.SlotLoad, project.Rooms[0].TotalGain);
    expectSumsMatchUnits(system);
    EXPECT_EQ(selection.TrNodeIndex, slot.TreeNode);
    EXPECT_EQ(selection.CurSlot, 0);
    EXPECT_EQ(selection.CurBlock, -1);
}

TEST(DeleteUnit, LaterUnitsMoveDown)
{
    Project project = projectWith({{{28}, {36, 45, 56}}});
    // In {{28}, {36, 45, 56}} node 6 is U45: system 0, outdoor unit 1, slot 2, unit 3, slot 4,
    // units 5, 6, 7.
    Selection selection = current(0, 1, 1, 6);
    DeleteCurrentUnit(project, selection);

    const TSystema& system = project.Systems[0];
    const TNum& slot = system.Slots[1];
    ASSERT_EQ(slot.Blocks.size(), 2U);
    EXPECT_EQ(slot.Blocks[0].Mod, QStringLiteral("U36"));
    EXPECT_EQ(slot.Blocks[1].Mod, QStringLiteral("U56"));
    // With units left, the verdict and the load keep their marker values.
    EXPECT_EQ(slot.Verdict, 3);
    EXPECT_DOUBLE_EQ(slot.SlotLoad, 1234);
    EXPECT_EQ(system.UnitCount, 3);
    EXPECT_DOUBLE_EQ(system.IndexSum, 28 + 36 + 56);
    expectSumsMatchUnits(system);
    EXPECT_TRUE(selection.SchemeDirty);
    EXPECT_TRUE(system.RowSlot.empty());
    expectOptionsCleared(system, selection);
    EXPECT_FALSE(selection.InfoValid);
    EXPECT_EQ(selection.TrNodeIndex, slot.TreeNode);
}

TEST(DeleteUnit, NothingChangesWithoutSuchAUnit)
{
    Project project = projectWith({{{28}}});
    const Project before = project;
    // Block 3 does not exist in a slot of one unit. The call throws std::out_of_range and leaves
    // the system and InfoValid as they were.
    Selection selection = current(0, 0, 3, 3);
    EXPECT_THROW(DeleteCurrentUnit(project, selection), std::out_of_range);
    EXPECT_TRUE(project.Systems[0] == before.Systems[0]);
    EXPECT_TRUE(selection.InfoValid);
}

}  // namespace
