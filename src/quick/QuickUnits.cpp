/*
 * Adds, replaces and deletes indoor units of the current system and deletes whole systems. Each
 * unit change first asks through the invalidation hooks and leaves everything unchanged when
 * declined. Otherwise it updates the unit and keeps the system's unit count, index sum, price and
 * capacity total in step by adding or taking out the unit's share. Adding and replacing finish
 * with RasSys, whose result is returned as the operability.
 */
#include "QuickUnits.h"

#include "messages.h"
#include "project/Invalidation.h"
#include "selection/UnitChoice.h"

#include <algorithm>

namespace {

TSystema& currentSystem(Project& project, const Selection& selection)
{
    // at() throws std::out_of_range for a CurSys that names no system, including −1.
    return project.Systems.at(static_cast<std::size_t>(selection.CurSys));
}

}  // namespace

UnitChange AddQuickUnit(Project& project, Selection& selection, const CatalogueTables& tables, const ChosenUnit& unit,
                        std::optional<std::int32_t> required, const QuickEditionRules& rules)
{
    TSystema& system = currentSystem(project, selection);
    // A refusal returns before any record changes.
    if (!OnIndoorUnitAddedOrReplaced(system, selection))
        return UnitChange{.declined = true, .catalogueRow = false, .operability = {}};
    TBlocks& added = system.Blocks.emplace_back();
    // The count is updated before the place name is made, so a third unit gets the stem followed
    // by "3".
    system.UnitCount = static_cast<std::int32_t>(system.Blocks.size());
    added.Mod = unit.Mod;
    added.Tip = unit.Tip;
    added.Ind = unit.Ind;
    added.RequiredCap = required.value_or(0);
    added.Price = unit.Price;
    // The system's price grows by the list price, whether or not the catalogue holds the model.
    system.SysPrice += unit.Price;
    added.PlaceName = QuickMessages::PlaceNameStem + QString::number(system.UnitCount);

    UnitChange change;
    const TIndoorModel* row = FindIndoorModel(tables.IndoorModels, unit.Mod);
    change.catalogueRow = row != nullptr;
    // Without its catalogue row the unit counts with the list's index, so that the index sum
    // stays the sum of the units' indices.
    system.IndexSum += row ? static_cast<double>(row->Ind) : unit.Ind;
    if (row)
        TakeCatalogueData(added, *row);
    change.operability = RasSys(system, tables, rules);
    return change;
}

UnitChange ReplaceQuickUnit(Project& project, Selection& selection, const CatalogueTables& tables,
                            const ChosenUnit& unit, const QuickEditionRules& rules)
{
    TSystema& system = currentSystem(project, selection);
    // The unit is looked up before asking, so a bad CurBlock throws without any question being
    // asked.
    TBlocks& replaced = system.Blocks.at(static_cast<std::size_t>(selection.CurBlock));
    if (!OnIndoorUnitAddedOrReplaced(system, selection))
        return UnitChange{.declined = true, .catalogueRow = false, .operability = {}};
    replaced.Mod = unit.Mod;
    replaced.Tip = unit.Tip;
    // The index sum first moves by the list's index. The catalogue branch then moves it again, by
    // the catalogue index minus the unit's index as it stands after taking the catalogue data.
    system.IndexSum += unit.Ind - replaced.Ind;
    replaced.Ind = unit.Ind;
    system.SysPrice += unit.Price - replaced.Price;
    // The old total comes out before the check, and the total the unit has after the check is
    // added back, so CapacitySum follows whatever Total RasSys leaves.
    system.CapacitySum -= replaced.Total;
    replaced.Price = unit.Price;

    UnitChange change;
    const TIndoorModel* row = FindIndoorModel(tables.IndoorModels, unit.Mod);
    change.catalogueRow = row != nullptr;
    if (row) {
        TakeCatalogueData(replaced, *row);
        system.IndexSum += static_cast<double>(row->Ind) - replaced.Ind;
    } else {
        // None of the replaced model's performance goes with the new model.
        replaced.Coefs = {};
        replaced.Heating = replaced.Extra1 = replaced.Extra2 = replaced.Extra3 = replaced.Extra4 = 0;
    }
    change.operability = RasSys(system, tables, rules);
    system.CapacitySum += replaced.Total;
    return change;
}

bool DeleteQuickUnit(Project& project, Selection& selection)
{
    TSystema& system = currentSystem(project, selection);
    const auto index = static_cast<std::size_t>(selection.CurBlock);
    // The unit's index and price are read before the erase, which would invalidate this reference.
    const TBlocks& unit = system.Blocks.at(index);
    if (!OnIndoorUnitDeleted(system, selection))
        return false;
    system.IndexSum -= unit.Ind;
    system.SysPrice -= unit.Price;
    system.Blocks.erase(system.Blocks.begin() + static_cast<std::ptrdiff_t>(index));
    system.UnitCount = static_cast<std::int32_t>(system.Blocks.size());
    // EmptiedMark is set only when the last unit goes. Deleting other units leaves it as it was.
    if (system.Blocks.empty())
        system.EmptiedMark = 1;
    selection.CurBlock = -1;
    return true;
}

void DeleteQuickSystem(Project& project, Selection& selection)
{
    // A CurSys that names no system deletes nothing and leaves the selection as it is.
    if (selection.CurSys < 0 || static_cast<std::size_t>(selection.CurSys) >= project.Systems.size())
        return;
    project.Systems.erase(project.Systems.begin() + selection.CurSys);
    OnSystemDeleted(selection);
    selection.CurBlock = -1;
    if (project.Systems.empty()) {
        selection.CurSys = -1;
        selection.TrNodeIndex = -1;
        selection.ModelStatus.clear();
    } else {
        // After any deletion that leaves systems, the first one becomes current, whichever was
        // deleted.
        selection.CurSys = 0;
    }
}

std::optional<QString> ApplyQuickOutdoorUnit(Catalogue& catalogue, Project& project, Selection& selection,
                                             const QString& model, const QuickEditionRules& rules)
{
    // The edition rules add only their module-joint rule to the common outdoor-unit application.
    return ApplyOutdoorUnit(catalogue, project, selection, model, rules.moduleJoints);
}

QString UnitNodeText(const TBlocks& unit)
{
    // For example, model "M" and place "Room 1" give "M * Room 1". Without a place, the model
    // alone is shown.
    return unit.PlaceName.isEmpty() ? unit.Mod : unit.Mod + QStringLiteral(" * ") + unit.PlaceName.text();
}
