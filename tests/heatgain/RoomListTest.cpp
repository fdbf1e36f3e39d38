/*
 * Exercises the room list: the blank record a new room starts from, the number suggested below a
 * row, and the lookup of the slots that hold a room. It also tests DeleteRoom, which removes a
 * room, shifts the room indices stored in slots, takes the room's slot and unit costs out of its
 * system and resets the selection. The deletion fixture builds three rooms in two systems with
 * known prices and index sums, so each removal's arithmetic can be traced. arrange can be rerun to
 * restore that state inside one test.
 */
#include "heatgain/RoomList.h"

#include "heatgain/HeatGainError.h"
#include "heatgain/messages.h"

#include <gtest/gtest.h>

namespace {

TRoom numbered(int number)
{
    TRoom room = NewRoomRecord(number, 28.5);
    // An area of 10 × number keeps rooms distinguishable after the list shifts.
    room.Area = 10 * number;
    return room;
}

TBlocks unit(double price, double index)
{
    TBlocks block;
    block.Price = price;
    block.Ind = index;
    return block;
}

TNum slotOf(int room, std::vector<TBlocks> units = {})
{
    TNum slot;
    slot.Room = room;
    slot.Blocks = std::move(units);
    return slot;
}

// Wall 0 has kind 'n' and walls 1 to 3 kind 's', each with its own orientation. Every other field
// must equal a default-constructed TRoom.
TEST(RoomList, ANewRoomIsZeroButItsNumberOutdoorTemperatureAndWalls)
{
    const TRoom room = NewRoomRecord(1, 28.5);
    EXPECT_EQ(room.Number, 1);
    EXPECT_EQ(room.OutdoorTemp, 28.5);
    const char kinds[] = "nsss";
    const char* faces[] = {"З", "С", "В", "Ю"};
    TRoom zero;
    zero.Number = 1;
    zero.OutdoorTemp = 28.5;
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(room.Walls[k].Kind, QLatin1Char(kinds[k]));
        EXPECT_EQ(room.Walls[k].Orientation.text(), QString::fromUtf8(faces[k]));
        zero.Walls[k].Kind = room.Walls[k].Kind;
        zero.Walls[k].Orientation = room.Walls[k].Orientation;
    }
    EXPECT_EQ(room, zero);
}

TEST(RoomList, TheNextNumberFollowsTheRoomAbove)
{
    // Surrounding spaces are ignored, and 0 gives 1.
    EXPECT_EQ(NextRoomNumber(QStringLiteral("7")), 8);
    EXPECT_EQ(NextRoomNumber(QStringLiteral(" 7 ")), 8);
    EXPECT_EQ(NextRoomNumber(QStringLiteral("0")), 1);
}

TEST(RoomList, ANumberCellThatIsNoWholeNumberIsReported)
{
    // Empty, blank, mixed, decimal-comma and out-of-range texts all fail with BadRoomNumber filled
    // with the cell text as typed.
    for (const char* text : {"", " ", "7a", "абв", "7,5", "99999999999"}) {
        SCOPED_TRACE(text);
        try {
            NextRoomNumber(QString::fromUtf8(text));
            ADD_FAILURE() << "no error";
        } catch (const HeatGainError& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(HeatGainMessages::BadRoomNumber).arg(QString::fromUtf8(text)));
        }
    }
    // The largest int parses, but the number after it would not fit, so it is rejected too.
    EXPECT_THROW(NextRoomNumber(QStringLiteral("2147483647")), HeatGainError);
}

class RoomDeletion : public testing::Test {
protected:
    // Rooms numbered 1, 2, 3. System 1 holds room index 2 and, in a slot with two units, room
    // index 0; system 2 holds room index 1 without units.
    RoomDeletion() { arrange(); }

    // Resets both members so a loop can restore the arrangement before each pass. RowSlot and
    // RowUnit list three rows: slot 0 unit 0, then slot 1 units 0 and 1. The selection points at
    // system 1, slot 0, unit 1.
    void arrange()
    {
        project_ = Project{};
        selection_ = Selection{};
        project_.Rooms = {numbered(1), numbered(2), numbered(3)};
        project_.Systems.resize(2);
        TSystema& first = project_.Systems[0];
        first.Slots = {slotOf(2, {unit(400, 28)}), slotOf(0, {unit(100, 20), unit(250, 32)})};
        first.SysPrice = 2000;
        first.IndexSum = 80;
        first.UnitCount = 3;
        first.RowSlot = {0, 1, 1};
        first.RowUnit = {0, 0, 1};
        first.OptCodes = QStringLiteral("2300005");
        first.OptQuantities = QStringLiteral("1");
        first.OptTotal = 50;
        project_.Systems[1].Slots = {slotOf(1)};
        project_.Systems[1].OptCodes = QStringLiteral("2300005");
        selection_.CurSys = 1;
        selection_.CurSlot = 0;
        selection_.CurBlock = 1;
        selection_.SysSelected = true;
        selection_.InfoValid = true;
        selection_.OptionsValid = true;
    }

    // Removes the last slot that holds the room, as found before the deletion.
    void deleteRoom(int room) { DeleteRoom(project_, selection_, room, LastSlotHoldingRoom(project_, room)); }

    Project project_;
    Selection selection_;
};

TEST_F(RoomDeletion, SlotsAreFoundInSystemOrder)
{
    // With room 0 also in system 1, First finds system 0 slot 1 and Last finds system 1 slot 1.
    // Room 5 is in no slot.
    project_.Systems[1].Slots.push_back(slotOf(0));
    EXPECT_EQ(FirstSlotHoldingRoom(project_, 0).system, 0);
    EXPECT_EQ(FirstSlotHoldingRoom(project_, 0).slot, 1);
    EXPECT_EQ(LastSlotHoldingRoom(project_, 0).system, 1);
    EXPECT_EQ(LastSlotHoldingRoom(project_, 0).slot, 1);
    EXPECT_FALSE(FirstSlotHoldingRoom(project_, 5).found());
    EXPECT_FALSE(LastSlotHoldingRoom(project_, 5).found());
}

// Room index 1 is taken out of system 2, whose slot had no units: the rows and options stay.
TEST_F(RoomDeletion, DeletingTheMiddleRoomMovesTheLaterRoomsUp)
{
    // Room index 2 becomes 1 in system 0. System 1 loses its only slot, which had no units, so its
    // options and system 0's rows stay and the scheme is not marked dirty.
    deleteRoom(1);
    ASSERT_EQ(project_.Rooms.size(), 2u);
    EXPECT_EQ(project_.Rooms[0], numbered(1));
    EXPECT_EQ(project_.Rooms[1], numbered(3));
    EXPECT_EQ(project_.Systems[0].Slots[0].Room, 1);  // referred to index 2
    EXPECT_EQ(project_.Systems[0].Slots[1].Room, 0);
    EXPECT_TRUE(project_.Systems[1].Slots.empty());
    EXPECT_EQ(project_.Systems[1].OptCodes, QStringLiteral("2300005"));
    EXPECT_EQ(project_.Systems[0].RowSlot.size(), 3u);
    EXPECT_FALSE(selection_.SchemeDirty);
    EXPECT_FALSE(selection_.SysSelected);
    EXPECT_FALSE(selection_.InfoValid);
}

// The two units of room index 0 cost 350 with an index sum of 52.
TEST_F(RoomDeletion, ARoomWithUnitsTakesTheirPriceIndexAndCountFromItsSystem)
{
    // 2000 − 350 = 1650, 80 − 52 = 28 and 3 − 2 = 1. Unit rows and options are cleared and the
    // scheme is marked dirty, while the second system's slot drops from room 1 to room 0.
    deleteRoom(0);
    const TSystema& system = project_.Systems[0];
    ASSERT_EQ(system.Slots.size(), 1u);
    EXPECT_EQ(system.Slots[0].Room, 1);
    EXPECT_EQ(system.SysPrice, 1650);
    EXPECT_EQ(system.IndexSum, 28);
    EXPECT_EQ(system.UnitCount, 1);
    EXPECT_TRUE(system.RowSlot.empty());
    EXPECT_TRUE(system.RowUnit.empty());
    EXPECT_TRUE(system.OptCodes.isEmpty());
    EXPECT_TRUE(system.OptQuantities.isEmpty());
    EXPECT_EQ(system.OptTotal, 0);
    EXPECT_TRUE(selection_.SchemeDirty);
    EXPECT_FALSE(selection_.OptionsValid);
    EXPECT_FALSE(selection_.SysSelected);
    EXPECT_FALSE(selection_.InfoValid);
    EXPECT_EQ(project_.Systems[1].Slots[0].Room, 0);
    EXPECT_EQ(project_.Systems[1].OptCodes, QStringLiteral("2300005"));
}

// The current slot is the removed slot's position while a slot is there, else the system's
// last slot, or none; the current unit was the removed slot's.
TEST_F(RoomDeletion, TheCurrentSlotIsWhereTheRoomWas)
{
    struct Case {
        int room;
        int system;
        int slot;
    };
    // Room 2's slot 0 stays in place. Room 0's removed slot 1 was the last, so slot 0 becomes
    // current. Room 1's system is left empty, which gives -1.
    for (const Case c : {Case{2, 0, 0}, Case{0, 0, 0}, Case{1, 1, -1}}) {
        SCOPED_TRACE(c.room);
        arrange();
        deleteRoom(c.room);
        EXPECT_EQ(selection_.CurSys, c.system);
        EXPECT_EQ(selection_.CurSlot, c.slot);
        EXPECT_EQ(selection_.CurBlock, -1);
    }
}

TEST_F(RoomDeletion, ARoomInNoSystemLeavesTheCurrentItemAlone)
{
    // Clearing system 1's slots leaves room 1 in no system, so only SysSelected is reset.
    project_.Systems[1].Slots.clear();
    deleteRoom(1);
    EXPECT_EQ(selection_.CurSys, 1);
    EXPECT_EQ(selection_.CurSlot, 0);
    EXPECT_EQ(selection_.CurBlock, 1);
    EXPECT_FALSE(selection_.SysSelected);
}

// A slot reference that no longer holds the room does not take another room's slot out.
TEST_F(RoomDeletion, AStaleSlotIsNotRemoved)
{
    // System 0's slot 1 holds room 0, not room 1, so it stays and the price is unchanged, though
    // room 1 is still deleted. System 5 does not exist, so room 0 goes and the unit count stays 3.
    DeleteRoom(project_, selection_, 1, RoomSlotRef{0, 1});
    EXPECT_EQ(project_.Systems[0].Slots.size(), 2u);
    EXPECT_EQ(project_.Systems[0].SysPrice, 2000);
    DeleteRoom(project_, selection_, 0, RoomSlotRef{5, 0});
    EXPECT_EQ(project_.Rooms.size(), 1u);
    EXPECT_EQ(project_.Systems[0].UnitCount, 3);
}

TEST_F(RoomDeletion, DeletingTheOnlyRoomLeavesNone)
{
    // Without systems, the slot lookup finds nothing. The second call checks that an index past an
    // empty list neither throws nor changes it.
    project_.Rooms.resize(1);
    project_.Systems.clear();
    deleteRoom(0);
    EXPECT_TRUE(project_.Rooms.empty());
    deleteRoom(0);  // nothing left to delete
    EXPECT_TRUE(project_.Rooms.empty());
}

}  // namespace
