#pragma once

#include "project/Invalidation.h"
#include "project/Project.h"
#include "project/Selection.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

// The room list's operations on the records: new rooms, copies and deletion with the room
// slots that refer to rooms by their index.

// A new room: all zero but its number and outdoor temperature, and walls 1 to 4 of kind
// 'n', 's', 's', 's' facing "З", "С", "В", "Ю". The plan points are NewRoomPlan's.
TRoom NewRoomRecord(int number, double outdoorTemp);

// The most digits the number cell takes: a number of nine digits and the number after it both
// fit a room's number.
inline constexpr int RoomNumberDigits = 9;

// The character a key puts into the number cell holding `text` (the shared number key filter,
// NumberFieldKey, for whole numbers, which cannot be negative), or nothing when the cell refuses
// it: digits up to RoomNumberDigits, and backspace.
std::optional<QChar> RoomNumberKey(QChar key, QStringView text);

// The number a new room takes after the room whose number cell shows numberText: that number
// + 1. A text that is no whole number (blanks around it aside) raises HeatGainError
// (BadRoomNumber), the largest 32-bit number RoomNumberTooLarge, before anything is made.
int NextRoomNumber(const QString& numberText);

// Where a room sits in the systems: system and slot, -1 when in none.
struct RoomSlotRef {
    int system = -1;
    int slot = -1;
    bool found() const { return system >= 0; }
};

// The first slot (systems in order, then their slots) whose Room is `room`.
RoomSlotRef FirstSlotHoldingRoom(const Project& project, int room);
// The last such slot: the one the deletion takes the room out of.
RoomSlotRef LastSlotHoldingRoom(const Project& project, int room);

// Deletes room `room`: later rooms move up, every slot referring to a later room is renumbered,
// and the slot `held` (LastSlotHoldingRoom, or none) is removed from its system, whose price,
// index sum and unit count drop by the slot's units; a slot with units also empties the
// system's row lists and option list. Marks the selection through OnRoomDeleted and, when a
// slot was held, makes it CurSys / CurSlot: the removed slot's position while a slot is still
// there, else the system's last slot (-1 when none is left); CurBlock becomes -1. A `held` that
// does not hold the room is not removed; a room index out of range deletes nothing.
// `question` is the window's question before a room of a system goes; it is asked before
// anything changes, with the note that the system's typed pipe lengths go when they do (see
// ActionQuestion). False, and nothing changed, when the user says no or nothing was deleted.
bool DeleteRoom(Project& project, Selection& selection, int room, RoomSlotRef held,
                const ActionQuestion& question = {});
