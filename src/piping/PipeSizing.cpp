// Pipe sizing: the outlet ports of every node, every unit's own pipe, the main line with the
// first joint, the inlet of every other node with the section that feeds it, and the cap on
// long unit connections.
#include "SchemeWork.h"

namespace {

const QString DL_f = QStringLiteral("DL_f");
const QString DG_f = QStringLiteral("DG_f");
const QString DL_m = QStringLiteral("DL_m");
const QString DG_m = QStringLiteral("DG_m");

// The node a unit hangs from: along its row leftwards to the first node or its turn-up point,
// then up the column to the first node.
int feedingNode(const SchemeWork& w, int row)
{
    int c = w.n - 2;
    for (; c >= 0; --c) {
        if (w.nodeAt[row][c] != 0)
            return w.nodeAt[row][c];
        if (row >= 1 && c == w.turnUp[std::size_t(row)])
            break;
    }
    for (int r = row - 1; r >= 0 && c >= 0; --r) {
        if (w.nodeAt[r][c] != 0)
            return w.nodeAt[r][c];
    }
    return 0;
}

}  // namespace

void SizeOutletPorts(SchemeWork& w)
{
    for (TPipeNode& node : w.sys.Nodes) {
        for (std::size_t s = 0; s < 2; ++s) {
            const int row = node.PortRow[s];
            node.PortLiquidDiam[s] = w.pipe(row, node.PortLiquidKind[s], {}, 2, node.PortIndexSum[s]).diameter;
            node.PortGasDiam[s] = w.pipe(row, node.PortGasKind[s], {}, 2, node.PortIndexSum[s]).diameter;
        }
    }
}

void SizeUnitPipes(SchemeWork& w)
{
    static const QString DL_ind = QStringLiteral("DL_ind");
    static const QString DG_ind = QStringLiteral("DG_ind");
    const int c = w.unitColumn();
    for (int r = 0; r < w.n; ++r) {
        const SchemeWork::PipeSize liquid = w.pipe(r, DL_ind, {}, 2, w.unitIndex(r));
        const SchemeWork::PipeSize gas = w.pipe(r, DG_ind, {}, 2, w.unitIndex(r));
        w.sys.HLiquidDia[r][c] = liquid.diameter;
        w.hLiquidItems[r][c] = liquid.item;
        w.sys.HGasDia[r][c] = gas.diameter;
        w.hGasItems[r][c] = gas.item;
    }
}

// Sizes are cleared everywhere but at the units' own pipes. A length stays only where a pipe
// section still runs: a horizontal section ending at a node right of the row's turn-up point
// (row 0: right of the first joint, the rest of row 0 being the main line), and a vertical
// section above a node at a row's turn-up point.
void ClearStaleSizesAndLengths(SchemeWork& w)
{
    TSystema& s = w.sys;
    const int firstJointColumn = w.nodeColumn.back();
    for (int r = 0; r < w.n; ++r) {
        const int leftEnd = r == 0 ? firstJointColumn : w.turnUp[std::size_t(r)];
        for (int j = 0; j <= w.n - 3; ++j) {
            s.HLiquidDia[r][j] = 0;
            s.HGasDia[r][j] = 0;
            if (s.Cells[r][j + 1] == 0 || j < leftEnd)
                s.HLengths[r][j] = 0;
        }
    }
    for (int r = 0; r <= w.n - 2; ++r) {
        for (int j = 0; j <= w.n - 2; ++j) {
            s.VLiquidDia[r][j] = 0;
            s.VGasDia[r][j] = 0;
            if (s.Cells[r + 1][j] == 0 || s.Links[r + 1][j] != 1)
                s.VLengths[r][j] = 0;
        }
    }
    w.values.invalidate();
}

void SizeFirstJointAndMainLine(SchemeWork& w)
{
    TPipeNode& first = w.node(w.sys.NodeCount);
    first.JointKind = QStringLiteral("R_f");
    first.PortLiquidKind[2] = DL_f;
    first.PortGasKind[2] = DG_f;
    first.PortRow[2] = -1;
    const QString model = w.sys.OutdoorModel.text();
    const SchemeWork::PipeSize liquid = w.pipe(-1, DL_f, model, 1, first.PortIndexSum[2]);
    const SchemeWork::PipeSize gas = w.pipe(-1, DG_f, model, 1, first.PortIndexSum[2]);
    first.PortLiquidDiam[2] = liquid.diameter;
    first.PortGasDiam[2] = gas.diameter;
    w.mainLiquidItem = liquid.item;
    w.mainGasItem = gas.item;
    w.sys.MainLiquidDia = liquid.diameter;
    w.sys.MainGasDia = gas.diameter;
}

void SizeInlets(SchemeWork& w)
{
    w.inletLiquidItems.assign(w.sys.Nodes.size(), NoRefnetItem);
    w.inletGasItems.assign(w.sys.Nodes.size(), NoRefnetItem);
    w.inletLiquidItems.back() = w.mainLiquidItem;
    w.inletGasItems.back() = w.mainGasItem;
    for (int k = 1; k < w.sys.NodeCount; ++k) {
        TPipeNode& node = w.node(k);
        node.PortLiquidKind[2] = DL_m;
        node.PortGasKind[2] = DG_m;
        node.PortRow[2] = -1;
        const SchemeWork::PipeSize liquid = w.pipe(-1, DL_m, {}, 2, node.PortIndexSum[2]);
        const SchemeWork::PipeSize gas = w.pipe(-1, DG_m, {}, 2, node.PortIndexSum[2]);
        node.PortLiquidDiam[2] = liquid.diameter;
        node.PortGasDiam[2] = gas.diameter;
        w.inletLiquidItems[std::size_t(k - 1)] = liquid.item;
        w.inletGasItems[std::size_t(k - 1)] = gas.item;
        const int r = w.nodeRow[std::size_t(k - 1)];
        const int j = w.nodeColumn[std::size_t(k - 1)];
        const bool atTurnUp = r >= 1 && w.turnUp[std::size_t(r)] == j;
        TMatrFloat& liquidDia = atTurnUp ? w.sys.VLiquidDia : w.sys.HLiquidDia;
        TMatrFloat& gasDia = atTurnUp ? w.sys.VGasDia : w.sys.HGasDia;
        ItemMatrix& liquidItems = atTurnUp ? w.vLiquidItems : w.hLiquidItems;
        ItemMatrix& gasItems = atTurnUp ? w.vGasItems : w.hGasItems;
        const int cr = atTurnUp ? r - 1 : r;
        const int cc = atTurnUp ? j : j - 1;
        liquidDia[cr][cc] = liquid.diameter;
        gasDia[cr][cc] = gas.diameter;
        liquidItems[cr][cc] = liquid.item;
        gasItems[cr][cc] = gas.item;
    }
}

void CapLongUnitPipes(SchemeWork& w)
{
    const int c = w.n - 2;
    for (int r = 0; r < w.n; ++r) {
        if (!(w.sys.HLengths[r][c] > 10))
            continue;
        const int number = feedingNode(w, r);
        if (number == 0)
            continue;
        const TPipeNode& node = w.node(number);
        const std::size_t k = std::size_t(number - 1);
        if (w.sys.HLiquidDia[r][c] > node.PortLiquidDiam[2]) {
            w.sys.HLiquidDia[r][c] = node.PortLiquidDiam[2];
            w.hLiquidItems[r][c] = w.inletLiquidItems[k];
        }
        if (w.sys.HGasDia[r][c] > node.PortGasDiam[2]) {
            w.sys.HGasDia[r][c] = node.PortGasDiam[2];
            w.hGasItems[r][c] = w.inletGasItems[k];
        }
    }
}
