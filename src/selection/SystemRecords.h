#pragma once

#include "platform/NumberFormat.h"
#include "project/Project.h"
#include "project/Selection.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Systems and the rooms they serve: new systems, the lists of free and placed rooms, a room
// added to a system, and the rows of the selection page's rooms list.

// A room slot without units counts as a room without air conditioning: verdict 1, light 1, the
// "no unit" text, and no capacity (its totals 0), whatever its units gave before.
void MarkSlotWithoutUnits(TNum& slot);

// A new system makes sense when some room is in no system and there are more such rooms than
// systems without any room (slots whose room no longer exists do not count as placed).
bool HasRoomsForNewSystem(const Project& project);

// "Система" followed by the smallest number above the count of systems that no system's name
// has (exact comparison).
QString NewSystemName(const TSystemas& systems);

// Appends a new system of type `sysType` (cut to 25 characters) with its name and, after the
// first system, the report texts of the system before it; makes it current (no slot, no unit)
// and marks the selection for a new system. Returns its index.
std::int32_t AppendSystem(Project& project, Selection& selection, const QString& sysType);

// FreeRooms, PlacedRooms and FreeRoomCount anew: every room in index order goes to the placed
// rooms when a slot of some system holds it, else to the free ones; both lists sorted by room
// Number (equal numbers keep their order).
void FillRoomLists(const Project& project, Selection& selection);

// Adds the free room of rooms-list row `row` (1-based, a row of the free rooms) to the current
// system as a new slot (no unit, verdict 1, light 1, the room's total gain as load), moves the
// room to the placed rooms (kept sorted) and marks the information page. The new slot becomes
// current, with no unit chosen. Returns the new slot's index, or -1 without any change when
// there is no current system or the row is not one of a free room.
std::int32_t AddRoomToSystem(Project& project, Selection& selection, std::int32_t row);

// One row of the rooms list: the name of the system holding the room (the last system in index
// order that has it; empty for a free room), its number, name, area and total and sensible gain
// in kW to 0.1 joined by " / ".
struct RoomListRow {
    QString system;
    QString number;
    QString name;
    QString area;
    QString gains;
    bool free = true;
};
std::vector<RoomListRow> RoomListRows(const Project& project, const Selection& selection, const NumberFormat& numbers);

// The total and sensible gain of a room in kW, each as Round(W / 100) / 10, joined by " / ".
QString RoomGainsText(const TRoom& room, const NumberFormat& numbers);

// The report date: day without a leading zero, the month's name in the genitive, the year,
// then " г." ("5 марта 2024 г.").
QString ReportDateText(int year, int month, int day);
