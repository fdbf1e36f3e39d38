#include "Invalidation.h"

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

}  // namespace

void ClearOptionList(TSystema& system)
{
    system.OptCodes.clear();
    system.OptQuantities.clear();
    system.OptTotal = 0;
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

void OnIndoorUnitAddedOrReplaced(TSystema& system, Selection& selection)
{
    selection.InfoValid = false;
    markScheme(system, selection);
    invalidateOptions(system, selection);
}

void OnOutdoorUnitChosen(TSystema& system, Selection& selection, const QString& newSeries)
{
    if (system.Series.text() != newSeries) {
        selection.CurBlock = -1;
        markScheme(system, selection);
    }
    selection.InfoValid = false;
    invalidateOptions(system, selection);
}

void OnPipingEdited(TSystema& system, Selection& selection)
{
    invalidateOptions(system, selection);
}

void OnIndoorUnitDeleted(TSystema& system, Selection& selection)
{
    selection.InfoValid = false;
    markScheme(system, selection);
    invalidateOptions(system, selection);
}

void OnRoomSlotDeleted(TSystema& system, Selection& selection, bool slotHadUnits)
{
    selection.InfoValid = false;
    if (slotHadUnits) {
        markScheme(system, selection);
        invalidateOptions(system, selection);
    }
    selection.SysSelected = false;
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

void OnRoomDeleted(Selection& selection, TSystema* slotSystem, bool slotHadUnits)
{
    selection.SysSelected = false;
    selection.InfoValid = false;
    if (slotSystem != nullptr && slotHadUnits) {
        markScheme(*slotSystem, selection);
        invalidateOptions(*slotSystem, selection);
    }
}

void OnSystemChosen(Selection& selection, int system)
{
    selection.SchemeDirty = false;
    selection.OptionsValid = false;
    selection.CurSys = system;
    selection.CurSlot = -1;
    selection.CurBlock = -1;
}
