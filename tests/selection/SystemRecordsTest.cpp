/*
 * Tests the bookkeeping that links rooms to systems: whether another system is worth adding, how
 * new systems are named and appended, how the free and placed room lists are built and updated
 * when a room joins the current system, and how room figures and report dates become text. Small
 * builders make rooms, systems whose slots point at room indices, and projects, while the column
 * helpers pull one field out of the rows RoomListRows returns. The room-list tests call
 * FillRoomLists first, because RoomListRows and AddRoomToSystem read the FreeRooms, FreeRoomCount
 * and PlacedRooms it leaves in the selection.
 */
#include "selection/SystemRecords.h"

#include "QtPrinters.h"
#include "selection/messages.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Sets only the fields the tests read; gains are in watts and are shown as kilowatts with one
// decimal, so 12345 becomes "12,3" with a comma separator.
TRoom room(std::int32_t number, const QString& name = QString(), std::int32_t total = 0, std::int32_t sensible = 0)
{
    TRoom r;
    r.Number = number;
    r.Name = name;
    r.TotalGain = total;
    r.SensibleGain = sensible;
    return r;
}

// Each entry becomes one empty slot whose Room is an index into Project::Rooms, not a room number;
// an empty list gives a system with no slot at all.
TSystema systemWithRooms(const QString& name, std::vector<std::int32_t> rooms)
{
    TSystema system;
    system.Name = name;
    for (std::int32_t r : rooms) {
        TNum slot;
        slot.Room = r;
        system.Slots.push_back(slot);
    }
    return system;
}

Project projectOf(std::vector<TRoom> rooms, std::vector<TSystema> systems)
{
    Project project;
    project.Rooms = std::move(rooms);
    project.Systems = std::move(systems);
    return project;
}

// Keeps the row order, so the expectations check the order of the listing as well as its content.
std::vector<QString> systemColumn(const std::vector<RoomListRow>& rows)
{
    std::vector<QString> names;
    for (const RoomListRow& row : rows)
        names.push_back(row.system);
    return names;
}

std::vector<QString> numberColumn(const std::vector<RoomListRow>& rows)
{
    std::vector<QString> numbers;
    for (const RoomListRow& row : rows)
        numbers.push_back(row.number);
    return numbers;
}

// ---- Is a new system useful ----------------------------------------------------------------

struct UsefulnessCase {
    const char* name;
    int rooms;
    // Indices into the project's rooms; an index past the last room counts as no room placed.
    std::vector<std::vector<std::int32_t>> systems;  // the rooms of each system's slots
    bool expected;
};

void PrintTo(const UsefulnessCase& c, std::ostream* os)
{
    *os << c.name;
}

class NewSystemUsefulness : public testing::TestWithParam<UsefulnessCase> {};

// Rooms are numbered 1 to n. The cases fit this rule: a new system is useful only when the rooms
// no slot points at outnumber the systems without a slot. For example, three rooms with one placed
// leaves two free; one empty system gives 2 > 1 (true), two give 2 > 2 (false).
TEST_P(NewSystemUsefulness, NeedsMoreFreeRoomsThanEmptySystems)
{
    const UsefulnessCase& c = GetParam();
    Project project;
    for (int i = 0; i < c.rooms; ++i)
        project.Rooms.push_back(room(i + 1));
    for (const auto& rooms : c.systems)
        project.Systems.push_back(systemWithRooms(QStringLiteral("Система"), rooms));
    EXPECT_EQ(HasRoomsForNewSystem(project), c.expected);
}

// The last case has a slot pointing at index 5 of a one-room project, so room 0 is still free: 1 >
// 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewSystemUsefulness,
    testing::Values(
        UsefulnessCase{"OneSystemHoldingOneOfThree", 3, {{0}}, true},
        UsefulnessCase{"PlusOneEmptySystem", 3, {{0}, {}}, true},
        UsefulnessCase{"PlusTwoEmptySystems", 3, {{0}, {}, {}}, false},
        UsefulnessCase{"EveryRoomPlaced", 2, {{0}, {1}}, false},
        UsefulnessCase{"NoRoomAtAll", 0, {}, false},
        UsefulnessCase{"FirstSystemOfOneRoom", 1, {}, true},
        UsefulnessCase{"SlotOfAVanishedRoomIsNotPlaced", 1, {{5}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Names ---------------------------------------------------------------------------------

struct NameCase {
    const char* name;
    std::vector<QString> existing;
    QString expected;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class NewSystemNames : public testing::TestWithParam<NameCase> {};

// The expected names start at the system count plus one and skip names already used, with an
// exact, case-sensitive comparison. With two systems, the first try is "Система3"; it is taken
// only in the fourth case, which therefore gets "Система4".
TEST_P(NewSystemNames, TakesTheFirstFreeNumberAboveTheCount)
{
    // Only the names matter here, so every system is built without slots.
    TSystemas systems;
    for (const QString& name : GetParam().existing)
        systems.push_back(systemWithRooms(name, {}));
    EXPECT_EQ(NewSystemName(systems), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewSystemNames,
    testing::Values(
        NameCase{"FirstSystem", {}, QStringLiteral("Система1")},
        NameCase{"PassesNamesInUse", {QStringLiteral("Система2"), QStringLiteral("Система3")}, QStringLiteral("Система4")},
        NameCase{"RenamedSecond", {QStringLiteral("Система1"), QStringLiteral("Кухня")}, QStringLiteral("Система3")},
        NameCase{"RenamedSecondAfterThree", {QStringLiteral("Система3"), QStringLiteral("Кухня")}, QStringLiteral("Система4")},
        NameCase{"ComparisonIsCaseSensitive", {QStringLiteral("Кухня"), QStringLiteral("система3")}, QStringLiteral("Система3")}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- New system ----------------------------------------------------------------------------

TEST(AppendSystem, FirstSystemIsCurrentNamedAndMarkedNew)
{
    Project project = projectOf({room(1)}, {});
    Selection selection;
    selection.CurSlot = 2;
    selection.CurBlock = 1;
    // All three flags start true and the current slot and unit are nonzero, so the test can show
    // that AppendSystem resets each of them.
    selection.InfoValid = selection.SchemeDirty = selection.OptionsValid = true;

    // AppendSystem returns the index of the new system. The type text keeps only its first 25
    // characters, as the next checks show.
    EXPECT_EQ(AppendSystem(project, selection, QStringLiteral("QT MAX IV mini outdoor unit type long")), 0);

    ASSERT_EQ(project.Systems.size(), 1u);
    const TSystema& system = project.Systems[0];
    EXPECT_EQ(system.Name.text(), QStringLiteral("Система1"));
    EXPECT_EQ(system.SysType.text(), QStringLiteral("QT MAX IV mini outdoor un"));
    EXPECT_TRUE(system.ProjectText.isEmpty());
    EXPECT_TRUE(system.Slots.empty());
    EXPECT_EQ(selection.CurSys, 0);
    EXPECT_EQ(selection.CurSlot, -1);
    EXPECT_EQ(selection.CurBlock, -1);
    EXPECT_FALSE(selection.InfoValid);
    EXPECT_FALSE(selection.SchemeDirty);
    EXPECT_FALSE(selection.OptionsValid);
}

// The new system copies its report texts from the last system in the list, not from the first one.
TEST(AppendSystem, CopiesTheReportTextsOfTheSystemBeforeIt)
{
    TSystema first = systemWithRooms(QStringLiteral("Система1"), {0});
    first.ProjectText = QStringLiteral("Офис");
    first.CustomerText = QStringLiteral("ООО Ромашка");
    first.ExecutorText = QStringLiteral("Иванов");
    TSystema second = systemWithRooms(QStringLiteral("Система2"), {1});
    second.ProjectText = QStringLiteral("Склад");
    Project project = projectOf({room(1), room(2), room(3)}, {first});
    Selection selection;

    // The first call copies from the only system, and the appended one is named "Система2".
    EXPECT_EQ(AppendSystem(project, selection, QString()), 1);
    EXPECT_EQ(project.Systems[1].ProjectText, QStringLiteral("Офис"));
    EXPECT_EQ(project.Systems[1].CustomerText, QStringLiteral("ООО Ромашка"));
    EXPECT_EQ(project.Systems[1].ExecutorText, QStringLiteral("Иванов"));

    // Overwriting the appended system with different texts shows that the second append copies
    // from the new last system; that is why its CustomerText comes out empty.
    project.Systems[1] = second;
    EXPECT_EQ(AppendSystem(project, selection, QString()), 2);
    EXPECT_EQ(project.Systems[2].Name.text(), QStringLiteral("Система3"));
    EXPECT_EQ(project.Systems[2].ProjectText, QStringLiteral("Склад"));
    EXPECT_TRUE(project.Systems[2].CustomerText.isEmpty());
}

// ---- Room lists ----------------------------------------------------------------------------

TEST(FillRoomLists, SortsFreeAndPlacedRoomsByNumber)
{
    // Rooms numbered 7, 2, 5; room 5 belongs to the first system.
    Project project = projectOf({room(7), room(2), room(5)}, {systemWithRooms(QStringLiteral("Система1"), {2})});
    // Both lists start with stale content, to show that FillRoomLists rebuilds them and does not
    // merge into them.
    Selection selection;
    selection.FreeRooms = {0, 1, 2};
    selection.PlacedRooms = {1};

    FillRoomLists(project, selection);

    EXPECT_EQ(selection.FreeRoomCount, 2);
    // The free rooms are indices 1 and 0 (numbers 2 and 7), ordered by room number; index 2
    // (number 5) is placed.
    EXPECT_EQ(selection.FreeRooms, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(selection.PlacedRooms, (std::vector<std::int32_t>{2}));
    const auto rows = RoomListRows(project, selection, NumberFormat());
    // The rows list the free rooms first and then the placed ones, each group in room-number
    // order. Only placed rows name their system.
    EXPECT_EQ(numberColumn(rows), (std::vector<QString>{"2", "7", "5"}));
    EXPECT_EQ(systemColumn(rows), (std::vector<QString>{"", "", "Система1"}));
    EXPECT_TRUE(rows[1].free);
    EXPECT_FALSE(rows[2].free);
}

TEST(FillRoomLists, RoomsOfEqualNumberKeepTheirOrder)
{
    // The sort is stable: the three rooms numbered 3 keep their project order (indices 0, 1, 3)
    // behind room 1 at index 2.
    Project project = projectOf({room(3, "a"), room(3, "b"), room(1, "c"), room(3, "d")}, {});
    Selection selection;
    FillRoomLists(project, selection);
    EXPECT_EQ(selection.FreeRooms, (std::vector<std::int32_t>{2, 0, 1, 3}));
    EXPECT_TRUE(selection.PlacedRooms.empty());
}

TEST(FillRoomLists, ProjectWithoutRoomsGivesNoRow)
{
    // A system with no slots places nothing, and a project without rooms gives no row and a free
    // count of 0.
    Project project = projectOf({}, {systemWithRooms(QStringLiteral("Система1"), {})});
    Selection selection;
    FillRoomLists(project, selection);
    EXPECT_EQ(selection.FreeRoomCount, 0);
    EXPECT_TRUE(RoomListRows(project, selection, NumberFormat()).empty());
}

// ---- Adding a room -------------------------------------------------------------------------

// Free rooms numbered 10, 20, 30 (rows 1 to 3); room 15 is in Система1; Система2 is current.
struct RoomAdding : testing::Test {
    // Room number 15 sits at index 3, and the slot of Система1 points at it. Rows 1 to 3 of the
    // listing are therefore the free indices 0, 1 and 2 (numbers 10, 20, 30).
    Project project = projectOf({room(10, "Холл"), room(20, "Кабинет", 2500, 1800), room(30, "Склад"), room(15, "Офис")},
                                {systemWithRooms(QStringLiteral("Система1"), {3}), systemWithRooms(QStringLiteral("Система2"), {})});
    Selection selection;

    void SetUp() override
    {
        FillRoomLists(project, selection);
        selection.CurSys = 1;
        selection.CurBlock = 0;
        // The flags are set so the tests can see which ones adding a room changes.
        selection.InfoValid = selection.SchemeDirty = selection.OptionsValid = true;
    }
};

TEST_F(RoomAdding, RoomOfRowTwoBecomesANewSlotAndMovesToThePlacedRooms)
{
    // Row 2 is the second free room, index 1 (number 20). The return value is the new slot's index
    // in the current system.
    EXPECT_EQ(AddRoomToSystem(project, selection, 2), 0);

    ASSERT_EQ(project.Systems[1].Slots.size(), 1u);
    const TNum& slot = project.Systems[1].Slots[0];
    EXPECT_EQ(slot.Room, 1);
    // The slot takes the room's total gain as its load and starts with verdict 1, light 1 and the
    // no-unit text until a unit is chosen. The new slot becomes current, with no unit selected.
    EXPECT_EQ(slot.SlotLoad, 2500);
    EXPECT_EQ(slot.Verdict, 1);
    EXPECT_EQ(slot.Light, 1);
    EXPECT_EQ(slot.VerdictText, SelectionMessages::NoUnit);
    EXPECT_TRUE(slot.Blocks.empty());
    EXPECT_EQ(selection.CurSlot, 0);
    EXPECT_EQ(selection.CurBlock, -1);

    EXPECT_EQ(selection.FreeRoomCount, 2);
    EXPECT_EQ(selection.FreeRooms, (std::vector<std::int32_t>{0, 2}));
    // The placed list stays in room-number order: index 3 (number 15) comes before index 1 (number
    // 20).
    EXPECT_EQ(selection.PlacedRooms, (std::vector<std::int32_t>{3, 1}));
    const auto rows = RoomListRows(project, selection, NumberFormat());
    EXPECT_EQ(numberColumn(rows), (std::vector<QString>{"10", "30", "15", "20"}));
    EXPECT_EQ(systemColumn(rows), (std::vector<QString>{"", "", "Система1", "Система2"}));

    // Only the information page is stale: the system has no new unit.
    EXPECT_FALSE(selection.InfoValid);
    EXPECT_TRUE(selection.SchemeDirty);
    EXPECT_TRUE(selection.OptionsValid);
}

TEST_F(RoomAdding, AddingEveryFreeRoomLeavesNone)
{
    // Row 1 is used every time, because each addition removes the first free room and the rest
    // move up. The returned slot indices rise 0, 1, 2.
    for (int added = 0; added < 3; ++added)
        EXPECT_EQ(AddRoomToSystem(project, selection, 1), added);
    EXPECT_EQ(selection.FreeRoomCount, 0);
    EXPECT_TRUE(selection.FreeRooms.empty());
    // Numbers 10, 15, 20 and 30 give indices 0, 3, 1 and 2. With no free room left, a new system
    // is no longer useful.
    EXPECT_EQ(selection.PlacedRooms, (std::vector<std::int32_t>{0, 3, 1, 2}));
    EXPECT_FALSE(HasRoomsForNewSystem(project));
}

TEST_F(RoomAdding, RowsOfPlacedRoomsAndMissingSystemChangeNothing)
{
    const Project projectBefore = project;
    const Selection selectionBefore = selection;
    // Row 0, row 4 (past the three free rows) and a negative row are all refused with −1. So is a
    // missing current system, and none of these changes the systems, the free list or the flags.
    for (std::int32_t row : {0, 4, -1})
        EXPECT_EQ(AddRoomToSystem(project, selection, row), -1) << row;
    selection.CurSys = -1;
    EXPECT_EQ(AddRoomToSystem(project, selection, 1), -1);
    // CurSys is restored before the selection's fields are compared with their earlier values.
    selection.CurSys = selectionBefore.CurSys;
    EXPECT_EQ(project.Systems, projectBefore.Systems);
    EXPECT_EQ(selection.FreeRooms, selectionBefore.FreeRooms);
    EXPECT_EQ(selection.InfoValid, selectionBefore.InfoValid);
}

TEST(RoomListRows, PlacedRoomShowsTheLastSystemHoldingItAndItsFigures)
{
    // 12345 W total and 9940 W sensible are expected to show as "12,3 / 9,9".
    TRoom office = room(4, "Офис", 12345, 9940);
    office.Area = 12.5;
    // Two systems claim room 0 (data from an older project): the later one is shown.
    Project project = projectOf({office}, {systemWithRooms(QStringLiteral("Система1"), {0}),
                                           systemWithRooms(QStringLiteral("Система2"), {0})});
    Selection selection;
    FillRoomLists(project, selection);

    // The comma separator shapes both the area (12.5 becomes "12,5") and the gains.
    const auto rows = RoomListRows(project, selection, NumberFormat(QLatin1Char(',')));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].system, QStringLiteral("Система2"));
    EXPECT_EQ(rows[0].number, QStringLiteral("4"));
    EXPECT_EQ(rows[0].name, QStringLiteral("Офис"));
    EXPECT_EQ(rows[0].area, QStringLiteral("12,5"));
    EXPECT_EQ(rows[0].gains, QStringLiteral("12,3 / 9,9"));
}

// ---- Texts ---------------------------------------------------------------------------------

struct GainsCase {
    std::int32_t total;
    std::int32_t sensible;
    QChar separator;
    QString expected;
};

class RoomGains : public testing::TestWithParam<GainsCase> {};

// Halves round to even: 12350 W is 12.35 kW and gives 12.4, while 12250 W is 12.25 kW and gives
// 12.2. Whole values drop the decimal, so 50 W becomes "0" and 150 W becomes "0,2".
TEST_P(RoomGains, KilowattsToOneDecimalHalvesToEven)
{
    const GainsCase& c = GetParam();
    EXPECT_EQ(RoomGainsText(room(1, QString(), c.total, c.sensible), NumberFormat(c.separator)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoomGains,
    testing::Values(GainsCase{12345, 9940, QLatin1Char(','), QStringLiteral("12,3 / 9,9")},
                    GainsCase{12345, 9940, QLatin1Char('.'), QStringLiteral("12.3 / 9.9")},
                    GainsCase{12350, 12250, QLatin1Char(','), QStringLiteral("12,4 / 12,2")},
                    GainsCase{50, 150, QLatin1Char(','), QStringLiteral("0 / 0,2")},
                    GainsCase{0, 0, QLatin1Char(','), QStringLiteral("0 / 0")}));

struct DateCase {
    int year;
    int month;
    int day;
    QString expected;
};

class ReportDate : public testing::TestWithParam<DateCase> {};

// The day has no leading zero, the month is written as a word, and the year is followed by "г.".
TEST_P(ReportDate, DayWithoutLeadingZeroMonthInTheGenitive)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(ReportDateText(c.year, c.month, c.day), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportDate,
                         testing::Values(DateCase{2024, 3, 5, QStringLiteral("5 марта 2024 г.")},
                                         DateCase{2024, 3, 15, QStringLiteral("15 марта 2024 г.")},
                                         DateCase{2025, 1, 1, QStringLiteral("1 января 2025 г.")},
                                         DateCase{2023, 12, 31, QStringLiteral("31 декабря 2023 г.")},
                                         DateCase{2024, 5, 9, QStringLiteral("9 мая 2024 г.")}));

}  // namespace
