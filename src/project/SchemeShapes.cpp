/*
 * Gives the sizes of a system's piping-scheme matrices for n units and brings a system's scheme
 * data to those sizes before saving. For example, n = 3 gives links 3×2, cells 3×3, shape A 3×2
 * and shape B 2×2, while n = 1 gives 1×0, 1×1, 1×1 and 0×0. FitSchemeMatricesForSaving renumbers
 * the rows first, because defaultCells reads the units through RowSlot and RowUnit.
 */
#include "SchemeShapes.h"

#include <algorithm>

MatrixShape LinksShape(int n)
{
    return n >= 2 ? MatrixShape{n, n - 1} : MatrixShape{n, 0};
}

MatrixShape CellsShape(int n)
{
    return {n, n};
}

MatrixShape ShapeA(int n)
{
    return n >= 2 ? MatrixShape{n, n - 1} : MatrixShape{n, n};
}

MatrixShape ShapeB(int n)
{
    return n >= 2 ? MatrixShape{n - 1, n - 1} : MatrixShape{};
}

namespace {

double rowIndex(const TSystema& system, int row)
{
    const int slot = system.RowSlot[row];
    const int unit = system.RowUnit[row];
    // A row that points outside the slots or their units gives index 0 instead of failing.
    if (slot < 0 || slot >= int(system.Slots.size()))
        return 0;
    const auto& blocks = system.Slots[slot].Blocks;
    return unit >= 0 && unit < int(blocks.size()) ? blocks[unit].Ind : 0;
}

void defaultCells(TSystema& system, int n)
{
    system.Cells.resize(n, n);
    for (int r = 0; r < n; ++r)
        system.Cells[r][n - 1] = rowIndex(system, r);
}

void defaultLinks(TSystema& system, int n)
{
    const MatrixShape shape = LinksShape(n);
    system.Links.resize(shape.rows, shape.columns);
    for (int r = 1; r < n; ++r)
        system.Links[r][0] = 1;
}

void fit(TMatrFloat& matrix, MatrixShape shape)
{
    // Resizes when the matrix does not cover the shape, or when it is empty while the shape has
    // rows.
    if (!Covers(matrix, shape) || (matrix.isEmpty() && shape.rows > 0))
        matrix.resize(shape.rows, shape.columns);
}

}  // namespace

void NumberSchemeRows(TSystema& system)
{
    // A negative unit count is treated as 0.
    const int n = std::max(system.UnitCount, 0);
    system.RowSlot.assign(n, 0);
    system.RowUnit.assign(n, 0);
    int row = 0;
    for (int slot = 0; slot < int(system.Slots.size()); ++slot)
        for (int unit = 0; unit < int(system.Slots[slot].Blocks.size()) && row < n; ++unit, ++row) {
            system.RowSlot[row] = slot;
            system.RowUnit[row] = unit;
        }
}

void FitSchemeMatricesForSaving(TSystema& system)
{
    const int n = std::max(system.UnitCount, 0);
    // Renumbers the rows when either list's length differs from the unit count, which must happen
    // before defaultCells reads them.
    if (int(system.RowSlot.size()) != n || int(system.RowUnit.size()) != n)
        NumberSchemeRows(system);
    if (!Covers(system.Links, LinksShape(n)) || (system.Links.isEmpty() && n > 0))
        defaultLinks(system, n);
    if (!Covers(system.Cells, CellsShape(n)) || (system.Cells.isEmpty() && n > 0))
        defaultCells(system, n);
    for (TMatrFloat* matrix : {&system.HLengths, &system.HLiquidDia, &system.HGasDia})
        fit(*matrix, ShapeA(n));
    for (TMatrFloat* matrix : {&system.VLengths, &system.VLiquidDia, &system.VGasDia})
        fit(*matrix, ShapeB(n));
    const MatrixShape names = LinksShape(n);
    if (!Covers(system.CellNames, names) || (system.CellNames.isEmpty() && n > 0))
        system.CellNames.resize(names.rows, names.columns);
}
