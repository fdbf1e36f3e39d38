/*
 * Puts indoor units into a room slot and keeps the system's running totals (UnitCount, IndexSum,
 * SysPrice) equal to the sums over its units. RefuseAdding and RefuseReplacing apply the one
 * series' large-unit rule before a caller adds or replaces a unit. AddIndoorUnit and
 * ReplaceIndoorUnit locate the slot first, then ask OnIndoorUnitAddedOrReplaced, and only then
 * change data. IsBalanced and CalcBoxFor judge the result against the outdoor unit's bounds.
 */
#include "UnitChoice.h"

#include "messages.h"
#include "project/Invalidation.h"

#include <cstddef>

namespace {

// A unit of more than 8 kW.
constexpr double LargestSmallIndex = 71;

// Strictly above 71: a unit of index 71 still counts as small.
bool isLarge(double ind)
{
    return ind > LargestSmallIndex;
}

// Exact, case-sensitive comparison with the series name.
bool takesLargeUnitsOnlyAlone(const TSystema& system)
{
    return system.Series.text() == SmallUnitsSeries;
}

std::size_t unitCount(const TSystema& system)
{
    std::size_t count = 0;
    for (const TNum& slot : system.Slots)
        count += slot.Blocks.size();
    return count;
}

std::size_t largeUnitCount(const TSystema& system)
{
    std::size_t count = 0;
    for (const TNum& slot : system.Slots)
        for (const TBlocks& unit : slot.Blocks)
            if (isLarge(unit.Ind))
                ++count;
    return count;
}

TSystema& currentSystem(Project& project, const Selection& selection)
{
    return project.Systems.at(static_cast<std::size_t>(selection.CurSys));
}

TNum& currentSlot(TSystema& system, const Selection& selection)
{
    return system.Slots.at(static_cast<std::size_t>(selection.CurSlot));
}

}  // namespace

// Other series are never refused. An empty system takes any unit. If the only unit is large, any
// addition is refused; otherwise a large new unit is refused once one unit exists.
std::optional<QString> RefuseAdding(const TSystema& system, double ind)
{
    if (!takesLargeUnitsOnlyAlone(system))
        return std::nullopt;
    const std::size_t units = unitCount(system);
    if (units == 1 && largeUnitCount(system) > 0)
        return SelectionMessages::BigUnitPresent;
    if (units >= 1 && isLarge(ind))
        return SelectionMessages::NoBigUnit;
    return std::nullopt;
}

std::optional<QString> RefuseReplacing(const TSystema& system, double ind)
{
    // A system with one unit may swap it for a large one, as that unit would then stand alone.
    if (takesLargeUnitsOnlyAlone(system) && unitCount(system) > 1 && isLarge(ind))
        return SelectionMessages::NoBigUnitReplace;
    return std::nullopt;
}

UnitPlacing AddIndoorUnit(Project& project, Selection& selection, const CatalogueTables& tables,
                          const ChosenUnit& unit)
{
    // Both lookups use at(), so a bad CurSys or CurSlot throws before the prompt or any change.
    TSystema& system = currentSystem(project, selection);
    TNum& slot = currentSlot(system, selection);
    if (!OnIndoorUnitAddedOrReplaced(system, selection))
        return UnitPlacing::Declined;

    TBlocks& placed = slot.Blocks.emplace_back();
    placed.Mod = unit.Mod;
    placed.Tip = unit.Tip;
    placed.Ind = unit.Ind;
    placed.Price = unit.Price;
    ++system.UnitCount;
    system.SysPrice += unit.Price;

    const TIndoorModel* row = FindIndoorModel(tables.IndoorModels, unit.Mod);
    if (row == nullptr) {
        // Without a row, the list's index keeps IndexSum equal to the sum of the units' Ind
        // fields.
        system.IndexSum += unit.Ind;
        return UnitPlacing::PlacedWithoutCatalogueRow;
    }
    TakeCatalogueData(placed, *row);
    // The catalogue row's index is added, not the list's.
    system.IndexSum += static_cast<double>(row->Ind);
    return UnitPlacing::Placed;
}

UnitPlacing ReplaceIndoorUnit(Project& project, Selection& selection, const CatalogueTables& tables,
                              const ChosenUnit& unit)
{
    TSystema& system = currentSystem(project, selection);
    // The unit is located before the prompt, so a bad CurBlock throws with nothing changed.
    TBlocks& replaced = currentSlot(system, selection).Blocks.at(static_cast<std::size_t>(selection.CurBlock));
    if (!OnIndoorUnitAddedOrReplaced(system, selection))
        return UnitPlacing::Declined;

    replaced.Mod = unit.Mod;
    replaced.Tip = unit.Tip;
    system.IndexSum = unit.Ind + (system.IndexSum - replaced.Ind);
    replaced.Ind = unit.Ind;
    system.SysPrice = unit.Price + (system.SysPrice - replaced.Price);
    replaced.Price = unit.Price;

    const TIndoorModel* row = FindIndoorModel(tables.IndoorModels, unit.Mod);
    // Without a row the unit must not keep the data of the model it replaced.
    TakeCatalogueData(replaced, row != nullptr ? *row : TIndoorModel{});
    return row != nullptr ? UnitPlacing::Placed : UnitPlacing::PlacedWithoutCatalogueRow;
}

bool IsBalanced(const TSystema& system)
{
    // An empty OutdoorModel is never balanced, whatever the sums.
    return !system.OutdoorModel.isEmpty()
           && system.MinIndexSum <= system.IndexSum && system.IndexSum <= system.MaxIndexSum
           && system.MinUnits <= system.UnitCount && system.UnitCount <= system.MaxUnits;
}

CalcBoxState CalcBoxFor(const TSystema& system)
{
    if (!IsBalanced(system))
        return {.enabled = false, .cleared = true};
    // More than one large unit disables the box but, as cleared stays false, keeps its tick.
    const bool tooManyLarge = takesLargeUnitsOnlyAlone(system) && largeUnitCount(system) > 1;
    return {.enabled = !tooManyLarge, .cleared = false};
}

void TakeCatalogueData(TBlocks& unit, const TIndoorModel& row)
{
    // Model, type, index and price are not touched here; they come from the list.
    unit.Coefs = row.Coefs;
    unit.Heating = row.Heating;
    unit.Extra1 = row.Extra1;
    unit.Extra2 = row.Extra2;
    unit.Extra3 = row.Extra3;
    unit.Extra4 = row.Extra4;
}
