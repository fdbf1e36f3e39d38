#pragma once

#include "Selection.h"
#include "TSystema.h"

#include <QString>

// What each kind of change to a system marks for rebuilding. Every change of a system's
// indoor units, outdoor unit or piping empties its option list; a change of its units, or an
// outdoor unit of another series, also marks its piping scheme, which loses the row order and
// with it the entered lengths when the scheme is set up again.

// Empties the system's option list and total.
void ClearOptionList(TSystema& system);

// A new or opened project: no current item, nothing valid.
void OnProjectReplaced(Selection& selection);

// A new system was appended and made current.
void OnNewSystem(Selection& selection);

// A room was added to the current system.
void OnRoomAddedToSystem(Selection& selection);

// An indoor unit of the system was added or replaced.
void OnIndoorUnitAddedOrReplaced(TSystema& system, Selection& selection);

// An outdoor unit of series newSeries is chosen for the system; call before the system's
// Series takes the new value. Another series than before also resets the piping layout.
void OnOutdoorUnitChosen(TSystema& system, Selection& selection, const QString& newSeries);

// An edit on the piping page: connections, unit order, segment, branch or main-line lengths.
void OnPipingEdited(TSystema& system, Selection& selection);

// An indoor unit of the system was deleted.
void OnIndoorUnitDeleted(TSystema& system, Selection& selection);

// A room slot was deleted from the system; slotHadUnits tells whether units went with it.
void OnRoomSlotDeleted(TSystema& system, Selection& selection, bool slotHadUnits);

// A system was deleted.
void OnSystemDeleted(Selection& selection);

// A room was added on the heat-gain tab.
void OnRoomAdded(Selection& selection);

// A room was deleted on the heat-gain tab. slotSystem is the system whose slot held it
// (nullptr when the room was in no system), slotHadUnits whether that slot had units.
void OnRoomDeleted(Selection& selection, TSystema* slotSystem, bool slotHadUnits);

// Another system was chosen in the systems list.
void OnSystemChosen(Selection& selection, int system);
