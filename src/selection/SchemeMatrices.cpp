#include "SchemeMatrices.h"

#include <cstddef>
#include <stdexcept>

namespace {

// The quick editions hold the units in the system itself (Blocks) and name the unit of scheme
// row r by RowSlot[r] alone; the planner holds them in room slots, named by RowSlot and RowUnit.
bool quickLayout(const TSystema& system)
{
    return system.Slots.empty() && !system.Blocks.empty();
}

int unitCount(const TSystema& system)
{
    std::size_t count = system.Blocks.size();
    for (const TNum& slot : system.Slots)
        count += slot.Blocks.size();
    return static_cast<int>(count);
}

bool namesUnit(const TSystema& system, std::int32_t slot, std::int32_t unit)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= system.Slots.size())
        return false;
    return unit >= 0 && static_cast<std::size_t>(unit) < system.Slots[static_cast<std::size_t>(slot)].Blocks.size();
}

bool namesQuickUnit(const TSystema& system, std::int32_t unit)
{
    return unit >= 0 && static_cast<std::size_t>(unit) < system.Blocks.size();
}

// The row lists have one entry per unit and every row names an existing unit (in any order:
// the user may have reordered the scheme rows).
bool rowsMatchUnits(const TSystema& system)
{
    const auto n = static_cast<std::size_t>(unitCount(system));
    const bool quick = quickLayout(system);
    if (system.RowSlot.size() != n || (!quick && system.RowUnit.size() != n))
        return false;
    for (std::size_t r = 0; r < n; ++r)
        if (quick ? !namesQuickUnit(system, system.RowSlot[r]) : !namesUnit(system, system.RowSlot[r], system.RowUnit[r]))
            return false;
    return true;
}

// The capacity index of the unit of scheme row r.
double rowIndex(const TSystema& system, std::size_t r)
{
    const auto first = static_cast<std::size_t>(system.RowSlot.at(r));
    if (quickLayout(system))
        return system.Blocks.at(first).Ind;
    return system.Slots.at(first).Blocks.at(static_cast<std::size_t>(system.RowUnit.at(r))).Ind;
}

void clearAllButCells(TSystema& system)
{
    system.Links.clear();
    system.CellNames.clear();
    for (TMatrFloat* matrix : {&system.HLengths, &system.HLiquidDia, &system.HGasDia, &system.VLengths,
                               &system.VLiquidDia, &system.VGasDia})
        matrix->clear();
}

void createLinks(TMatrInt& links, int n)
{
    links.resize(n, n - 1);
    for (int row = 1; row < n; ++row)
        links[row][0] = 1;
}

// Each of the matrices other than Cells that is empty gets its size for n units (n ≥ 1):
// Links and CellNames n × (n−1), the horizontal ones n × (n−1) (1 × 1 for one unit), the
// vertical ones (n−1) × (n−1).
void createMissing(TSystema& system, int n)
{
    if (system.Links.isEmpty())
        createLinks(system.Links, n);
    if (system.CellNames.isEmpty())
        system.CellNames.resize(n, n - 1);
    const int hColumns = n == 1 ? 1 : n - 1;
    for (TMatrFloat* matrix : {&system.HLengths, &system.HLiquidDia, &system.HGasDia})
        if (matrix->isEmpty())
            matrix->resize(n, hColumns);
    for (TMatrFloat* matrix : {&system.VLengths, &system.VLiquidDia, &system.VGasDia})
        if (matrix->isEmpty())
            matrix->resize(n - 1, n - 1);
}

void rebuildAllButCells(TSystema& system, int n)
{
    clearAllButCells(system);
    createMissing(system, n);
}

// A system without units has no scheme: no rows and every matrix empty.
void clearScheme(TSystema& system)
{
    system.RowSlot.clear();
    system.RowUnit.clear();
    system.Cells.clear();
    clearAllButCells(system);
}

void setUpForSchemePage(TSystema& system, bool& schemeDirty, int n)
{
    if (schemeDirty || !rowsMatchUnits(system)) {
        SetUpSchemeRows(system);
        schemeDirty = true;
    }
    FillSchemeCells(system);
    if (schemeDirty)
        clearAllButCells(system);
    createMissing(system, n);
    schemeDirty = false;
}

void setUpForOptionsPage(TSystema& system, bool schemeDirty, int n)
{
    if (schemeDirty || !rowsMatchUnits(system)) {
        SetUpSchemeRows(system);
        rebuildAllButCells(system, n);
    }
    FillSchemeCells(system);
}

void setUpForReports(TSystema& system, int n)
{
    const bool rebuild = !rowsMatchUnits(system);
    if (rebuild) {
        SetUpSchemeRows(system);
        rebuildAllButCells(system, n);
    }
    if (rebuild || system.OptCodes.isEmpty())
        FillSchemeCells(system);
}

}  // namespace

void SetUpSchemeRows(TSystema& system)
{
    system.RowSlot.clear();
    system.RowUnit.clear();
    for (std::size_t unit = 0; unit < system.Blocks.size() && quickLayout(system); ++unit)
        system.RowSlot.push_back(static_cast<std::int32_t>(unit));
    for (std::size_t slot = 0; slot < system.Slots.size(); ++slot) {
        for (std::size_t unit = 0; unit < system.Slots[slot].Blocks.size(); ++unit) {
            system.RowSlot.push_back(static_cast<std::int32_t>(slot));
            system.RowUnit.push_back(static_cast<std::int32_t>(unit));
        }
    }
}

void FillSchemeCells(TSystema& system)
{
    if (!rowsMatchUnits(system))
        throw std::out_of_range("the scheme rows do not name the system's units");
    const int n = unitCount(system);
    system.Cells.resize(n, n);
    for (int row = 0; row < n; ++row)
        system.Cells[row][n - 1] = rowIndex(system, static_cast<std::size_t>(row));
}

void SetUpSchemeMatrices(TSystema& system, SchemeSetUpMode mode, bool& schemeDirty)
{
    const int n = unitCount(system);
    if (n == 0) {
        clearScheme(system);
        if (mode == SchemeSetUpMode::SchemePage)
            schemeDirty = false;
        return;
    }
    switch (mode) {
    case SchemeSetUpMode::SchemePage:
        setUpForSchemePage(system, schemeDirty, n);
        break;
    case SchemeSetUpMode::OptionsPage:
        setUpForOptionsPage(system, schemeDirty, n);
        break;
    case SchemeSetUpMode::Reports:
        setUpForReports(system, n);
        break;
    }
}
