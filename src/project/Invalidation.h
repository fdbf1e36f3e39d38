#pragma once

#include "Selection.h"
#include "TSystema.h"

#include <QString>

#include <functional>

// What each kind of change to a system marks for rebuilding. Every change of a system's
// indoor units or outdoor unit empties its option list; a change of its units, or an outdoor unit
// of another series, also marks its piping scheme, which loses the row order and with it the
// entered lengths when the scheme is set up again. A change of its piping keeps what the dealer
// typed: only what the piping derives is marked to be derived again.
//
// Lengths the user typed are not thrown away unasked: a change that marks the scheme of a
// system holding one (HoldsTypedLengths) first asks whether the lengths may go, through the
// selection's askLengthsReset, and marks nothing when the answer is no. The functions that can
// ask return whether the change may go on; they are called before anything is changed, and on
// false the caller leaves the records as they are.

// Asks the question an action puts to the user anyway (deleting a room of a system), with the
// sentence `lengthsNote` added when the action also resets typed lengths (empty when it does
// not); true when the user lets the action go on. It takes the place of the lengths question,
// so that one question says both.
using ActionQuestion = std::function<bool(const QString& lengthsNote)>;

// Whether a segment of the system's piping scheme holds a length the user typed, and the scheme
// rows it belongs to are still in force: laying the scheme out anew would reset it.
bool HoldsTypedLengths(const TSystema& system);

// Empties the system's option list and total (nothing is left to derive again).
void ClearOptionList(TSystema& system);

// A new or opened project: no current item, nothing valid.
void OnProjectReplaced(Selection& selection);

// A new system was appended and made current.
void OnNewSystem(Selection& selection);

// A room was added to the current system.
void OnRoomAddedToSystem(Selection& selection);

// An indoor unit of the system is about to be added or replaced.
[[nodiscard]] bool OnIndoorUnitAddedOrReplaced(TSystema& system, Selection& selection);

// An outdoor unit of series newSeries is chosen for the system; call before the system's
// Series takes the new value. Another series than before also resets the piping layout.
[[nodiscard]] bool OnOutdoorUnitChosen(TSystema& system, Selection& selection, const QString& newSeries);

// Whether two states of a system's scheme are alike in all the user shapes on the piping page:
// the connections, the unit order and the lengths typed (segments and main line).
bool SchemeShapedAlike(const TSystema& a, const TSystema& b);

// An edit on the piping page: connections, unit order, segment, branch or main-line lengths;
// `before` is the system as it was before the edit. An edit that changed nothing the user shapes
// (SchemeShapedAlike) marks nothing. Otherwise the option list keeps every quantity the dealer
// typed, and its kits and total are marked to be derived again from the next piping computation
// (OptItemsStale); the options page is to be built again.
void OnPipingEdited(const TSystema& before, TSystema& system, Selection& selection);

// A row's pipe is about to turn up into another branch column: `before` is the system as it is,
// `laidOut` the system as the scheme's computation would lay it out with the new connections.
// When that drops a length the user typed (a segment that no longer ends at a node), asks first
// (askLengthsReset, naming the system); true when the change may go on.
[[nodiscard]] bool OnBranchMoved(const TSystema& before, const TSystema& laidOut, const Selection& selection);

// An indoor unit of the system is about to be deleted.
[[nodiscard]] bool OnIndoorUnitDeleted(TSystema& system, Selection& selection);

// A room slot is about to be deleted from the system; slotHadUnits tells whether units go with
// it. `question`, when given, is asked in any case (see ActionQuestion).
[[nodiscard]] bool OnRoomSlotDeleted(TSystema& system, Selection& selection, bool slotHadUnits,
                                     const ActionQuestion& question = {});

// A system was deleted.
void OnSystemDeleted(Selection& selection);

// A room was added on the heat-gain tab.
void OnRoomAdded(Selection& selection);

// A room is about to be deleted on the heat-gain tab. slotSystem is the system whose slot holds
// it (nullptr when the room is in no system), slotHadUnits whether that slot has units.
// `question`, when given, is asked in any case (see ActionQuestion).
[[nodiscard]] bool OnRoomDeleted(Selection& selection, TSystema* slotSystem, bool slotHadUnits,
                                 const ActionQuestion& question = {});

// Another system was chosen in the systems list.
void OnSystemChosen(Selection& selection, int system);
