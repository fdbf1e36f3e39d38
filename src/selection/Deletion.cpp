/*
 * Deletes the node the systems tree has selected and keeps the system's running totals and the
 * selection consistent with it. DeletionTargetOf decides which of system, slot or unit TrNodeIndex
 * stands for; the delete functions then rely on the indices it checked. Slot and unit deletions
 * first ask the invalidation hooks and return false, with nothing changed, when refused;
 * afterwards they subtract the removed units' index, count and price from the system.
 */
#include "Deletion.h"

#include "SystemRecords.h"
#include "project/Invalidation.h"

#include <cstddef>
#include <cstdint>

namespace {

template <typename Items>
bool names(const Items& items, std::int32_t index)
{
    // A negative or too-large index names nothing, so a -1 selection falls through to Nothing.
    return index >= 0 && static_cast<std::size_t>(index) < items.size();
}

template <typename Items>
auto& itemAt(Items& items, std::int32_t index)
{
    return items.at(static_cast<std::size_t>(index));
}

// The load a slot without units must meet: its room's total heat gain.
double roomGain(const Project& project, const TNum& slot)
{
    // A slot whose room index is out of range gets a load of 0.
    return names(project.Rooms, slot.Room) ? itemAt(project.Rooms, slot.Room).TotalGain : 0;
}

void leaveWithoutUnits(TNum& slot, double load)
{
    slot.Blocks.clear();
    slot.SlotLoad = load;
    MarkSlotWithoutUnits(slot);
}

}  // namespace

bool SystemHoldsUnits(const TSystema& system)
{
    if (!system.OutdoorModel.isEmpty() || !system.Blocks.empty())
        return true;
    for (const TNum& slot : system.Slots)
        if (!slot.Blocks.empty())
            return true;
    return false;
}

DeletionTarget DeletionTargetOf(const Project& project, const Selection& selection)
{
    if (!names(project.Systems, selection.CurSys))
        return DeletionTarget::Nothing;
    const TSystema& system = itemAt(project.Systems, selection.CurSys);
    if (selection.TrNodeIndex == system.TreeNode)
        return DeletionTarget::System;
    if (!names(system.Slots, selection.CurSlot))
        return DeletionTarget::Nothing;
    const TNum& slot = itemAt(system.Slots, selection.CurSlot);
    if (selection.TrNodeIndex == slot.TreeNode)
        return DeletionTarget::Slot;
    if (names(slot.Blocks, selection.CurBlock) && selection.TrNodeIndex == itemAt(slot.Blocks, selection.CurBlock).TreeNode)
        return DeletionTarget::Unit;
    return DeletionTarget::Nothing;
}

void DeleteCurrentSystem(Project& project, Selection& selection)
{
    (void)itemAt(project.Systems, selection.CurSys);
    const auto index = static_cast<std::size_t>(selection.CurSys);
    project.Systems.erase(project.Systems.begin() + static_cast<std::ptrdiff_t>(index));
    OnSystemDeleted(selection);
    if (project.Systems.empty()) {
        selection.TrNodeIndex = -1;
        selection.ModelStatus.clear();
    } else if (index == project.Systems.size()) {
        selection.CurSys = static_cast<std::int32_t>(index) - 1;
    }
    // The system now current is shown afresh: nothing of it is selected yet.
    selection.CurSlot = -1;
    selection.CurBlock = -1;
}

bool DeleteCurrentSlot(Project& project, Selection& selection, const ActionQuestion& question)
{
    TSystema& system = itemAt(project.Systems, selection.CurSys);
    const TNum& slot = itemAt(system.Slots, selection.CurSlot);
    if (!OnRoomSlotDeleted(system, selection, !slot.Blocks.empty(), question))
        return false;
    selection.ModelStatus.clear();

    // The totals are taken before the erase below, since `slot` refers into system.Slots and is
    // invalid afterwards.
    double indices = 0;
    double prices = 0;
    for (const TBlocks& unit : slot.Blocks) {
        indices += unit.Ind;
        prices += unit.Price;
    }
    system.UnitCount -= static_cast<std::int32_t>(slot.Blocks.size());
    system.IndexSum -= indices;
    system.SysPrice -= prices;
    system.Slots.erase(system.Slots.begin() + selection.CurSlot);

    selection.TrNodeIndex = system.TreeNode;
    selection.CurSlot = system.Slots.empty() ? -1 : 0;
    selection.CurBlock = -1;
    return true;
}

bool DeleteCurrentUnit(Project& project, Selection& selection)
{
    TSystema& system = itemAt(project.Systems, selection.CurSys);
    TNum& slot = itemAt(system.Slots, selection.CurSlot);
    const TBlocks& unit = itemAt(slot.Blocks, selection.CurBlock);
    if (!OnIndoorUnitDeleted(system, selection))
        return false;

    // Subtracted before the blocks change, because `unit` refers into slot.Blocks.
    system.IndexSum -= unit.Ind;
    system.UnitCount -= 1;
    system.SysPrice -= unit.Price;
    // The only unit is not erased alone: the slot is cleared and given its room's gain as load.
    if (slot.Blocks.size() == 1)
        leaveWithoutUnits(slot, roomGain(project, slot));
    else
        slot.Blocks.erase(slot.Blocks.begin() + selection.CurBlock);

    // The slot's node is selected next, with no unit of it.
    selection.TrNodeIndex = slot.TreeNode;
    selection.CurBlock = -1;
    return true;
}
