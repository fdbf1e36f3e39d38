/*
 * Prepares the reusable working copy of a system for the piping computation and returns its
 * results by swapping storage. load copies the scheme fields the computation reads, clears or
 * reshapes the matrices it will fill, and sizes the per-row and per-node work arrays from the unit
 * count. handResultsTo then exchanges the computed matrices and joints with the target system, so
 * the buffers keep the target's former storage for the next load.
 */
#include "SchemeBuffers.h"

#include <algorithm>
#include <utility>

namespace {

// Horizontal section columns: one for a single unit, otherwise n − 1, e.g. 4 units give 3.
int columnsOf(int n) { return n == 1 ? 1 : n - 1; }

template <typename M>
void emptied(M& matrix, const M& shapeOf)
{
    // Only the row and column counts of shapeOf are taken, never its values.
    matrix.resize(shapeOf.rowCount(), shapeOf.columnCount());
}

// The node cells (every column of Cells but the last, which holds the units' indices) emptied:
// a node left from an earlier computation would stop the sweep from making the node there.
void clearNodeCells(TMatrFloat& cells, int n)
{
    for (int r = 0; r < n; ++r) {
        const auto row = cells[r];
        std::fill(row.begin(), row.end() - 1, 0.0);
    }
}

}  // namespace

void SchemeBuffers::load(const TSystema& s)
{
    const int n = s.UnitCount;
    system.Name = s.Name;
    system.Series = s.Series;
    system.OutdoorModel = s.OutdoorModel;
    system.UnitCount = n;
    system.IndexSum = s.IndexSum;
    system.MainLength = s.MainLength;
    // A copy assignment keeps the buffer's storage when it is large enough.
    system.Links = s.Links;
    system.Cells = s.Cells;
    clearNodeCells(system.Cells, n);
    system.HLengths = s.HLengths;
    system.VLengths = s.VLengths;
    for (TMatrFloat* sizes : {&system.HLiquidDia, &system.HGasDia})
        emptied(*sizes, s.HLiquidDia);
    for (TMatrFloat* sizes : {&system.VLiquidDia, &system.VGasDia})
        emptied(*sizes, s.VLiquidDia);
    // A name matrix of a different width is replaced by one of the source's width before it is
    // shaped.
    if (system.CellNames.width() != s.CellNames.width())
        system.CellNames = TMatrName(s.CellNames.width());
    emptied(system.CellNames, s.CellNames);
    system.Nodes.clear();
    system.NodeCount = 0;
    system.MainLiquidDia = 0;
    system.MainGasDia = 0;

    nodeAt.resize(n, n);
    for (ItemMatrix* items : {&hLiquidItems, &hGasItems})
        items->resize(n, columnsOf(n));
    // Vertical items have n − 1 rows and columns, which is 0 × 0 with one unit.
    for (ItemMatrix* items : {&vLiquidItems, &vGasItems})
        items->resize(n - 1, n - 1);
    // Row 0 keeps -1; every other row takes the index of its first link equal to 1, or the row's
    // width when none is set.
    turnUp.assign(std::size_t(n), -1);
    for (int r = 1; r < n; ++r) {
        const auto links = s.Links[r];
        turnUp[std::size_t(r)] = int(std::find(links.begin(), links.end(), 1) - links.begin());
    }
    // The node arrays are emptied for the computation to refill, node k at index k − 1.
    nodeRow.clear();
    nodeColumn.clear();
    inletLiquidItems.clear();
    inletGasItems.clear();
}

void SchemeBuffers::handResultsTo(TSystema& s)
{
    std::swap(s.Cells, system.Cells);
    std::swap(s.CellNames, system.CellNames);
    std::swap(s.Nodes, system.Nodes);
    std::swap(s.HLengths, system.HLengths);
    std::swap(s.VLengths, system.VLengths);
    std::swap(s.HLiquidDia, system.HLiquidDia);
    std::swap(s.HGasDia, system.HGasDia);
    std::swap(s.VLiquidDia, system.VLiquidDia);
    std::swap(s.VGasDia, system.VGasDia);
    // Scalars are copied, not swapped; the buffers' own values are reset by the next load.
    s.NodeCount = system.NodeCount;
    s.MainLiquidDia = system.MainLiquidDia;
    s.MainGasDia = system.MainGasDia;
}
