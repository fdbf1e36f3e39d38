/*
 * Keeps the project's systems and the selection's room lists in step. FillRoomLists splits rooms
 * into free and placed by a single pass over all slots; AddRoomToSystem then moves one free room
 * into the current system's new slot and keeps both lists sorted by room Number. RoomListRows
 * turns the two lists into display rows, free rooms first, using the same room-to-system map.
 * AppendSystem and NewSystemName create and name systems, and ReportDateText formats dates for
 * documents.
 */
#include "SystemRecords.h"

#include "messages.h"
#include "project/Invalidation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace {

// NewSystemName appends the number directly, with no space.
const QString SystemNamePrefix = QStringLiteral("Система");

// Guards every index read from a slot or list, since a slot may still name a room that no longer
// exists.
bool isRoomIndex(const Project& project, std::int32_t room)
{
    return room >= 0 && static_cast<std::size_t>(room) < project.Rooms.size();
}

// For every room, the index of the last system, in index order, that has a slot with it; -1
// for a room in no system. Made in one pass over the slots, so that a list of many rooms asks
// no room of every system.
std::vector<std::int32_t> holdingSystems(const Project& project)
{
    // Rooms never seen keep -1; slot rooms out of range are skipped, not written.
    std::vector<std::int32_t> holders(project.Rooms.size(), -1);
    // A later system overwrites an earlier one's index, so a room held by systems 0 and 2 maps to
    // 2.
    for (std::size_t i = 0; i < project.Systems.size(); ++i)
        for (const TNum& slot : project.Systems[i].Slots)
            if (isRoomIndex(project, slot.Room))
                holders[static_cast<std::size_t>(slot.Room)] = static_cast<std::int32_t>(i);
    return holders;
}

// Ascending by room Number; rooms of equal number keep their order (the order of a bubble sort
// that swaps two neighbours only when the second has the smaller number).
void sortByNumber(const Project& project, std::vector<std::int32_t>& rooms)
{
    // stable_sort keeps equal Numbers in their prior order; at() throws std::out_of_range for a
    // list entry that names no room.
    std::stable_sort(rooms.begin(), rooms.end(), [&](std::int32_t a, std::int32_t b) {
        return project.Rooms.at(static_cast<std::size_t>(a)).Number < project.Rooms.at(static_cast<std::size_t>(b)).Number;
    });
}

// The slot's load is the room's total gain; MarkSlotWithoutUnits then sets its verdict and zero
// capacities.
TNum newSlot(const TRoom& room, std::int32_t roomIndex)
{
    TNum slot;
    slot.Room = roomIndex;
    slot.SlotLoad = room.TotalGain;
    MarkSlotWithoutUnits(slot);
    return slot;
}

// The room moves from the free rooms (entry `entry`) to the placed ones, which stay sorted.
void movePlacedRoom(const Project& project, Selection& selection, std::size_t entry)
{
    // `entry` must be a valid index into FreeRooms; the caller checks it.
    const std::int32_t room = selection.FreeRooms[entry];
    selection.FreeRooms.erase(selection.FreeRooms.begin() + static_cast<std::ptrdiff_t>(entry));
    // FreeRoomCount always follows the list's size, as AddRoomToSystem tests rows against it.
    selection.FreeRoomCount = static_cast<std::int32_t>(selection.FreeRooms.size());
    selection.PlacedRooms.push_back(room);
    // The whole placed list is sorted again, so the new room lands at its Number's position.
    sortByNumber(project, selection.PlacedRooms);
}

// `holder`: the index of the system that holds the room (-1: none).
RoomListRow roomListRow(const Project& project, std::int32_t roomIndex, std::int32_t holder, bool free,
                        const NumberFormat& numbers)
{
    const TRoom& room = project.Rooms.at(static_cast<std::size_t>(roomIndex));
    RoomListRow row;
    // A free row, or a room no system holds, gets an empty system name.
    row.system = free || holder < 0 ? QString() : project.Systems[static_cast<std::size_t>(holder)].Name.text();
    row.number = QString::number(room.Number);
    row.name = room.Name.text();
    row.area = numbers.toText(room.Area);
    row.gains = RoomGainsText(room, numbers);
    row.free = free;
    return row;
}

// A gain in W shown in kW to one decimal.
QString kilowattText(std::int32_t watts, const NumberFormat& numbers)
{
    // Example: 2340 W gives 23.4, rounded to 23, divided by 10 to show 2.3.
    return numbers.toText(static_cast<long double>(Round(watts / 100.0L)) / 10);
}

}  // namespace

// Only these five fields change; the slot's units and load are left as they were.
void MarkSlotWithoutUnits(TNum& slot)
{
    slot.Verdict = 1;
    slot.Light = 1;
    slot.VerdictText = SelectionMessages::NoUnit;
    slot.SlotTotal = 0;
    slot.SlotSensible = 0;
}

// Slots whose room index is out of range do not count as placed.
bool HasRoomsForNewSystem(const Project& project)
{
    long long placed = 0;
    long long empty = 0;
    for (const TSystema& system : project.Systems) {
        if (system.Slots.empty())
            ++empty;
        for (const TNum& slot : system.Slots)
            if (isRoomIndex(project, slot.Room))
                ++placed;
    }
    const auto rooms = static_cast<long long>(project.Rooms.size());
    // Example: 5 rooms, 3 placed, 1 system without slots gives 2 > 1, so true; with 2 such systems
    // it is false.
    return placed != rooms && rooms - placed > empty;
}

QString NewSystemName(const TSystemas& systems)
{
    const auto inUse = [&](const QString& name) {
        for (const TSystema& system : systems)
            if (system.Name.text() == name)
                return true;
        return false;
    };
    // Example: three systems named Система1, Система4 and Система5: the search starts at 4, finds
    // 4 and 5 taken, and returns Система6.
    long long number = static_cast<long long>(systems.size()) + 1;
    while (inUse(SystemNamePrefix + QString::number(number)))
        ++number;
    return SystemNamePrefix + QString::number(number);
}

std::int32_t AppendSystem(Project& project, Selection& selection, const QString& sysType)
{
    TSystema system;
    system.Name = NewSystemName(project.Systems);
    system.SysType = sysType;
    // The first system gets empty report texts; later ones copy those of the last system in the
    // list.
    if (!project.Systems.empty()) {
        const TSystema& previous = project.Systems.back();
        system.ProjectText = previous.ProjectText;
        system.CustomerText = previous.CustomerText;
        system.ExecutorText = previous.ExecutorText;
    }
    project.Systems.push_back(std::move(system));
    // The new system becomes current with no slot or unit selected before OnNewSystem marks the
    // selection.
    selection.CurSys = static_cast<std::int32_t>(project.Systems.size() - 1);
    selection.CurSlot = -1;
    selection.CurBlock = -1;
    OnNewSystem(selection);
    return selection.CurSys;
}

void FillRoomLists(const Project& project, Selection& selection)
{
    // Both lists are rebuilt from scratch, so stale entries from deleted rooms or systems vanish.
    selection.FreeRooms.clear();
    selection.PlacedRooms.clear();
    const std::vector<std::int32_t> holders = holdingSystems(project);
    for (std::size_t room = 0; room < project.Rooms.size(); ++room) {
        const auto index = static_cast<std::int32_t>(room);
        (holders[room] >= 0 ? selection.PlacedRooms : selection.FreeRooms).push_back(index);
    }
    selection.FreeRoomCount = static_cast<std::int32_t>(selection.FreeRooms.size());
    sortByNumber(project, selection.FreeRooms);
    sortByNumber(project, selection.PlacedRooms);
}

std::int32_t AddRoomToSystem(Project& project, Selection& selection, std::int32_t row)
{
    const bool hasSystem = selection.CurSys >= 0 && static_cast<std::size_t>(selection.CurSys) < project.Systems.size();
    // `row` is 1-based; both the stored count and the list's real size bound it, so a stale count
    // cannot index past the list.
    const bool freeRow = row >= 1 && row <= selection.FreeRoomCount
                         && static_cast<std::size_t>(row) <= selection.FreeRooms.size();
    if (!hasSystem || !freeRow)
        return -1;
    const std::int32_t room = selection.FreeRooms[static_cast<std::size_t>(row - 1)];
    if (!isRoomIndex(project, room))
        return -1;

    // The mark comes after every check, so a refused row leaves the selection untouched.
    OnRoomAddedToSystem(selection);
    TSystema& system = project.Systems[static_cast<std::size_t>(selection.CurSys)];
    system.Slots.push_back(newSlot(project.Rooms[static_cast<std::size_t>(room)], room));
    selection.CurSlot = static_cast<std::int32_t>(system.Slots.size() - 1);
    selection.CurBlock = -1;
    // Uses the same 0-based entry that was read at row - 1.
    movePlacedRoom(project, selection, static_cast<std::size_t>(row - 1));
    return selection.CurSlot;
}

std::vector<RoomListRow> RoomListRows(const Project& project, const Selection& selection, const NumberFormat& numbers)
{
    std::vector<RoomListRow> rows;
    rows.reserve(selection.FreeRooms.size() + selection.PlacedRooms.size());
    const std::vector<std::int32_t> holders = holdingSystems(project);
    // An entry naming no room maps to -1; roomListRow's at() still throws for it.
    const auto holder = [&](std::int32_t room) { return isRoomIndex(project, room) ? holders[std::size_t(room)] : -1; };
    for (std::int32_t room : selection.FreeRooms)
        rows.push_back(roomListRow(project, room, holder(room), true, numbers));
    for (std::int32_t room : selection.PlacedRooms)
        rows.push_back(roomListRow(project, room, holder(room), false, numbers));
    return rows;
}

QString RoomGainsText(const TRoom& room, const NumberFormat& numbers)
{
    return kilowattText(room.TotalGain, numbers) + QStringLiteral(" / ") + kilowattText(room.SensibleGain, numbers);
}

QString ReportDateText(int year, int month, int day)
{
    // Month names in the genitive, each with its leading space, indexed by month - 1.
    static const std::array<QString, 12> months = {
        QStringLiteral(" января"), QStringLiteral(" февраля"), QStringLiteral(" марта"),
        QStringLiteral(" апреля"), QStringLiteral(" мая"), QStringLiteral(" июня"),
        QStringLiteral(" июля"), QStringLiteral(" августа"), QStringLiteral(" сентября"),
        QStringLiteral(" октября"), QStringLiteral(" ноября"), QStringLiteral(" декабря")};
    // A month outside 1–12 adds no name: day 5, month 13, year 2024 gives "5 2024 г.".
    const QString monthName = month >= 1 && month <= 12 ? months[static_cast<std::size_t>(month - 1)] : QString();
    // The year is zero-padded to four digits, so 987 becomes "0987".
    return QString::number(day) + monthName + QLatin1Char(' ') + QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'))
           + QStringLiteral(" г.");
}
