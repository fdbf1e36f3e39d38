/*
 * Makes a system's row list and scheme matrices fit its unit count before writing, and tests
 * whether they already fit. n is UnitCount with negatives taken as 0. The repair fixes the row
 * list first, since the node matrix default reads it. Then it gives each matrix its default only
 * when it does not cover the shape n asks for.
 */
#include "QuickSchemeForSaving.h"

#include "project/SchemeShapes.h"

#include <algorithm>

namespace {

int unitCountOf(const TSystema& system)
{
    return std::max(system.UnitCount, 0);
}

bool rowsNameUnits(const TSystema& system)
{
    const int n = unitCountOf(system);
    if (int(system.RowSlot.size()) != n)
        return false;
    return std::all_of(system.RowSlot.begin(), system.RowSlot.end(),
                       [&](std::int32_t unit) { return unit >= 0 && unit < int(system.Blocks.size()); });
}

// A matrix counts as missing when it does not cover the shape, or when it is empty although the
// shape has rows.
bool missing(const auto& matrix, MatrixShape shape)
{
    return !Covers(matrix, shape) || (matrix.isEmpty() && shape.rows > 0);
}

// For example, n = 3 gives rows 0, 1, 2, each showing the unit of its own number.
void defaultRows(TSystema& system, int n)
{
    system.RowSlot.resize(std::size_t(n));
    for (int r = 0; r < n; ++r)
        system.RowSlot[std::size_t(r)] = r;
}

void defaultNodeMatrix(TSystema& system, int n)
{
    system.Cells.resize(n, n);
    for (int r = 0; r < n; ++r) {
        // The row list already has n entries here because the rows are fitted first. A row naming
        // no unit gets 0.
        const std::size_t unit = std::size_t(system.RowSlot[std::size_t(r)]);
        system.Cells[r][n - 1] = unit < system.Blocks.size() ? system.Blocks[unit].Ind : 0;
    }
}

void defaultLinks(TSystema& system, int n)
{
    const MatrixShape shape = LinksShape(n);
    system.Links.resize(shape.rows, shape.columns);
    // Row 0 stays 0. Every later row gets 1 in column 0.
    for (int r = 1; r < n; ++r)
        system.Links[r][0] = 1;
}

}  // namespace

void FitQuickSchemeForSaving(TSystema& system)
{
    const int n = unitCountOf(system);
    // The rows must come before the node matrix, whose defaults are read through them.
    if (!rowsNameUnits(system))
        defaultRows(system, n);
    if (missing(system.Links, LinksShape(n)))
        defaultLinks(system, n);
    if (missing(system.Cells, CellsShape(n)))
        defaultNodeMatrix(system, n);
    for (TMatrFloat* matrix : {&system.HLengths, &system.HLiquidDia, &system.HGasDia})
        if (missing(*matrix, ShapeA(n)))
            matrix->resize(ShapeA(n).rows, ShapeA(n).columns);
    for (TMatrFloat* matrix : {&system.VLengths, &system.VLiquidDia, &system.VGasDia})
        if (missing(*matrix, ShapeB(n)))
            matrix->resize(ShapeB(n).rows, ShapeB(n).columns);
    if (missing(system.CellNames, LinksShape(n)))
        system.CellNames.resize(LinksShape(n).rows, LinksShape(n).columns);
}

bool QuickSchemeFits(const TSystema& system)
{
    const int n = unitCountOf(system);
    // A system without units fits whatever its arrays hold.
    if (n == 0)
        return true;
    const MatrixShape a = ShapeA(n), b = ShapeB(n);
    // Only the row list's length is tested here. Whether its entries name units is checked on
    // reading.
    return int(system.RowSlot.size()) == n && Covers(system.Links, LinksShape(n))
           && Covers(system.Cells, CellsShape(n)) && Covers(system.CellNames, LinksShape(n))
           && Covers(system.HLengths, a) && Covers(system.HLiquidDia, a) && Covers(system.HGasDia, a)
           && Covers(system.VLengths, b) && Covers(system.VLiquidDia, b) && Covers(system.VGasDia, b);
}
