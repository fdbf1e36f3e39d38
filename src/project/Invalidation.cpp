/*
 * Each On… function resets the shared Selection flags after one kind of edit. Those returning bool
 * first ask through mayGoOn and change nothing when it says no. markScheme clears RowSlot and
 * RowUnit, and HoldsTypedLengths reads empty rows as a scheme out of force, so a marked scheme's
 * lengths no longer count as typed. invalidateOptions empties the option list and marks the
 * options page invalid.
 */
#include "Invalidation.h"

#include "messages.h"

#include <initializer_list>

namespace {

// The scheme must be laid out again: the row order is gone.
void markScheme(TSystema& system, Selection& selection)
{
    selection.SchemeDirty = true;
    system.RowSlot.clear();
    system.RowUnit.clear();
}

void invalidateOptions(TSystema& system, Selection& selection)
{
    ClearOptionList(system);
    selection.OptionsValid = false;
}

// Whether a change may go on that lays out anew the scheme of `marked` (nullptr: of no system):
// the action's own question is asked in any case, with the lengths note when typed lengths go;
// without one the lengths question is asked only when they go.
bool mayGoOn(const TSystema* marked, const Selection& selection, const ActionQuestion& question = {})
{
    // Lengths are at stake only for a marked system; passing nullptr, as the room deletions do for
    // a slot without units, skips the lengths check.
    const bool losesLengths = marked && HoldsTypedLengths(*marked);
    const QString system = losesLengths ? marked->Name.text() : QString();
    // With an action question the user is asked exactly once. A system holding lengths gets the
    // note naming it; otherwise the note is empty.
    if (question)
        return question(losesLengths ? ProjectMessages::lengthsResetNote(system) : QString());
    // With no handler in the selection, the change goes on unasked.
    if (!losesLengths || !selection.askLengthsReset)
        return true;
    return selection.askLengthsReset(ProjectMessages::lengthsResetQuestion(system));
}

// Whether a length typed in `before` is 0 in `after`, the matrices being of one size.
bool dropsLengths(const TMatrFloat& before, const TMatrFloat& after)
{
    // Matrices of different sizes are never taken to drop a length here.
    if (before.rowCount() != after.rowCount() || before.columnCount() != after.columnCount())
        return false;
    for (int r = 0; r < before.rowCount(); ++r)
        for (int c = 0; c < before.columnCount(); ++c)
            if (before.at(r, c) != 0 && after.at(r, c) == 0)
                return true;
    return false;
}

}  // namespace

bool HoldsTypedLengths(const TSystema& system)
{
    // With no row order the lengths are not in force, so a cleared scheme never holds typed
    // lengths, whatever its matrices keep.
    if (system.RowSlot.empty())
        return false;
    for (const TMatrFloat* lengths : {&system.HLengths, &system.VLengths})
        for (int row = 0; row < lengths->rowCount(); ++row)
            for (double length : (*lengths)[row])
                if (length != 0)
                    return true;
    return false;
}

void ClearOptionList(TSystema& system)
{
    system.OptCodes.clear();
    system.OptQuantities.clear();
    system.OptTotal = 0;
    // The stale mark is cleared too, because an empty list has no kits left to derive again.
    system.OptItemsStale = false;
}

void OnProjectReplaced(Selection& selection)
{
    selection.CurSys = -1;
    selection.CurSlot = -1;
    selection.CurBlock = -1;
    selection.TrNodeIndex = -1;
    selection.SysSelected = false;
    selection.InfoValid = false;
    selection.SchemeDirty = false;
    selection.OptionsValid = false;
}

void OnNewSystem(Selection& selection)
{
    selection.InfoValid = false;
    selection.SchemeDirty = false;
    selection.OptionsValid = false;
}

void OnRoomAddedToSystem(Selection& selection)
{
    selection.InfoValid = false;
}

bool OnIndoorUnitAddedOrReplaced(TSystema& system, Selection& selection)
{
    if (!mayGoOn(&system, selection))
        return false;
    selection.InfoValid = false;
    markScheme(system, selection);
    invalidateOptions(system, selection);
    return true;
}

bool OnOutdoorUnitChosen(TSystema& system, Selection& selection, const QString& newSeries)
{
    // Only a change of series asks and resets the layout; the same series keeps the scheme and its
    // lengths but still empties the options.
    const bool otherSeries = system.Series.text() != newSeries;
    if (otherSeries && !mayGoOn(&system, selection))
        return false;
    if (otherSeries) {
        selection.CurBlock = -1;
        markScheme(system, selection);
    }
    selection.InfoValid = false;
    invalidateOptions(system, selection);
    return true;
}

bool SchemeShapedAlike(const TSystema& a, const TSystema& b)
{
    return a.Links == b.Links && a.RowSlot == b.RowSlot && a.RowUnit == b.RowUnit && a.HLengths == b.HLengths
           && a.VLengths == b.VLengths && a.MainLength == b.MainLength;
}

void OnPipingEdited(const TSystema& before, TSystema& system, Selection& selection)
{
    // An edit that leaves every shaped part equal, such as a length typed back to its old value,
    // touches neither the flags nor the list.
    if (SchemeShapedAlike(before, system))
        return;
    selection.OptionsValid = false;
    // An empty list has nothing to derive again, so it is not marked stale.
    if (!system.OptCodes.isEmpty())
        system.OptItemsStale = true;
}

bool OnBranchMoved(const TSystema& before, const TSystema& laidOut, const Selection& selection)
{
    // Horizontal and vertical lengths are both compared, cell by cell at the same positions.
    const bool drops = dropsLengths(before.HLengths, laidOut.HLengths) || dropsLengths(before.VLengths, laidOut.VLengths);
    if (!drops || !selection.askLengthsReset)
        return true;
    return selection.askLengthsReset(ProjectMessages::branchLengthsResetQuestion(before.Name.text()));
}

bool OnIndoorUnitDeleted(TSystema& system, Selection& selection)
{
    if (!mayGoOn(&system, selection))
        return false;
    selection.InfoValid = false;
    markScheme(system, selection);
    invalidateOptions(system, selection);
    return true;
}

bool OnRoomSlotDeleted(TSystema& system, Selection& selection, bool slotHadUnits, const ActionQuestion& question)
{
    if (!mayGoOn(slotHadUnits ? &system : nullptr, selection, question))
        return false;
    selection.InfoValid = false;
    // A slot without units leaves the scheme and the options as they are; the system selection is
    // dropped either way.
    if (slotHadUnits) {
        markScheme(system, selection);
        invalidateOptions(system, selection);
    }
    selection.SysSelected = false;
    return true;
}

void OnSystemDeleted(Selection& selection)
{
    selection.InfoValid = false;
    selection.SysSelected = false;
}

void OnRoomAdded(Selection& selection)
{
    selection.SysSelected = false;
}

bool OnRoomDeleted(Selection& selection, TSystema* slotSystem, bool slotHadUnits, const ActionQuestion& question)
{
    // A room in no system, or in a slot with no units, touches no scheme, so no lengths are at
    // stake.
    const bool marksScheme = slotSystem != nullptr && slotHadUnits;
    if (!mayGoOn(marksScheme ? slotSystem : nullptr, selection, question))
        return false;
    selection.SysSelected = false;
    selection.InfoValid = false;
    if (marksScheme) {
        markScheme(*slotSystem, selection);
        invalidateOptions(*slotSystem, selection);
    }
    return true;
}

void OnSystemChosen(Selection& selection, int system)
{
    // Choosing a system drops the slot and block choice and marks the options page to be built
    // again for it.
    selection.SchemeDirty = false;
    selection.OptionsValid = false;
    selection.CurSys = system;
    selection.CurSlot = -1;
    selection.CurBlock = -1;
}
