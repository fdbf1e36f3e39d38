#pragma once

#include "project/Invalidation.h"
#include "project/Project.h"
#include "project/Selection.h"

// Deleting what the systems tree has selected ("Удалить"): the current system, its current room
// slot (the room becomes free again) or the current slot's current unit. The window asks before
// it deletes a system or a room slot that holds units, and rebuilds the tree and the tab
// afterwards. A deletion that would reset the system's typed pipe lengths asks first (see
// Invalidation.h) and changes nothing when the user says no: it then returns false.

enum class DeletionTarget { System, Slot, Unit, Nothing };

// What TrNodeIndex selects among the current system, its current slot and that slot's current
// unit, in this order.
DeletionTarget DeletionTargetOf(const Project& project, const Selection& selection);

// Whether the system holds an outdoor unit or any indoor unit (in its room slots or, in the quick
// editions, in the system itself): deleting it loses that work, so the user is asked first.
bool SystemHoldsUnits(const TSystema& system);

// Deletes the current system: later systems move down whole; the last one deleted makes the one
// before it current; the only one leaves no system (CurSys keeps its value). SysSelected cleared.
void DeleteCurrentSystem(Project& project, Selection& selection);

// Deletes the current slot: the system's unit count, index sum and price drop by its units; a
// slot with units also marks the scheme and empties the option list; CurSlot becomes 0 while
// slots are left, else −1; TrNodeIndex the system's node; SysSelected cleared. `question` is the
// window's question before a slot with units goes (see ActionQuestion).
bool DeleteCurrentSlot(Project& project, Selection& selection, const ActionQuestion& question = {});

// Deletes the current unit: the scheme is marked, the option list emptied, the counts and price
// drop; the slot's only unit leaves the slot without units (the room's gain as load, verdict 1,
// light 1, the "no unit" text); TrNodeIndex becomes the slot's node.
bool DeleteCurrentUnit(Project& project, Selection& selection);
