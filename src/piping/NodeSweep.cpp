// The column sweep: from the rightmost branch column to column 0, and in each column from the
// bottom row up, a rising pipe is followed and a branch joint made wherever two pipes meet.
#include "SchemeWork.h"

namespace {

const QString DL_ind = QStringLiteral("DL_ind");
const QString DG_ind = QStringLiteral("DG_ind");
const QString DL_m = QStringLiteral("DL_m");
const QString DG_m = QStringLiteral("DG_m");

// A pipe that reaches a node: its capacity-index sum and, when it is one unit's own pipe,
// that unit's row (else -1).
struct Inflow {
    double sum = 0;
    int unitRow = -1;
};

class ColumnSweep {
public:
    explicit ColumnSweep(SchemeWork& w) : w_(w), s_(w.sys) {}

    void run()
    {
        for (int j = w_.n - 2; j >= 0; --j) {
            rising_ = {};
            for (int r = w_.n - 1; r >= 0; --r)
                visit(r, j);
        }
    }

private:
    bool turnsUpAt(int r, int j) const { return r >= 1 && s_.Links[r][j] == 1; }
    bool turnsUpLeftOf(int r, int j) const { return r >= 1 && w_.turnUp[std::size_t(r)] < j; }

    // The pipe reaching (q, j) from the right: the nearest node on row q, or row q's unit.
    Inflow right(int q, int j) const
    {
        for (int y = j + 1; y <= w_.n - 2; ++y) {
            if (s_.Cells[q][y] != 0)
                return {s_.Cells[q][y], -1};
        }
        return {w_.unitIndex(q), q};
    }

    void visit(int r, int j)
    {
        if (turnsUpAt(r, j))
            turnUp(r, j);
        else if (rising_.sum != 0)
            passRow(r, j);
    }

    void turnUp(int r, int j)
    {
        if (s_.Cells[r][j] == 0 && rising_.sum != 0) {
            const double total = rising_.sum + makeNode(r, j).sum;
            s_.Cells[r][j] = total;
            rising_ = {total, -1};
        }
        if (rising_.sum == 0)
            rising_ = right(r, j);
        if (r == 1) {
            s_.Cells[0][j] = makeNode(0, j).sum + rising_.sum;
            rising_ = {};
        } else if (r >= 2 && turnsUpAt(r - 1, j)) {
            const double total = makeNode(r - 1, j).sum + rising_.sum;
            s_.Cells[r - 1][j] = total;
            rising_ = {total, -1};
        } else if (r >= 2 && turnsUpLeftOf(r - 1, j)) {
            s_.Cells[r - 1][j] = makeNode(r - 1, j).sum + rising_.sum;
            rising_ = {};
        }
    }

    void passRow(int r, int j)
    {
        if (r == 0) {
            const double total = rising_.sum + makeNode(0, j).sum;
            s_.Cells[0][j] = total;
            rising_ = {total, -1};
        } else if (turnsUpLeftOf(r, j)) {
            s_.Cells[r][j] = makeNode(r, j).sum + rising_.sum;
            rising_ = {};
        }
    }

    // Makes the node at (r, j) joining the rising pipe and the pipe from the right; returns the
    // pipe from the right.
    Inflow makeNode(int r, int j)
    {
        const Inflow fromRight = right(r, j);
        const bool risingIsPort1 = rising_.sum < fromRight.sum;
        const Inflow& port1 = risingIsPort1 ? rising_ : fromRight;
        const Inflow& port2 = risingIsPort1 ? fromRight : rising_;
        TPipeNode node;
        setPort(node, 0, port1);
        setPort(node, 1, port2);
        node.PortIndexSum[2] = port1.sum + port2.sum;
        s_.Nodes.push_back(node);
        s_.NodeCount = int(s_.Nodes.size());
        w_.nodeAt[r][j] = s_.NodeCount;
        w_.nodeRow.push_back(r);
        w_.nodeColumn.push_back(j);
        s_.CellNames.set(r, j, QStringLiteral("(%1*)").arg(s_.NodeCount));
        return fromRight;
    }

    static void setPort(TPipeNode& node, int port, const Inflow& pipe)
    {
        const bool unitPipe = pipe.unitRow >= 0;
        node.PortIndexSum[std::size_t(port)] = pipe.sum;
        node.PortLiquidKind[std::size_t(port)] = unitPipe ? DL_ind : DL_m;
        node.PortGasKind[std::size_t(port)] = unitPipe ? DG_ind : DG_m;
        node.PortRow[std::size_t(port)] = pipe.unitRow;
    }

    SchemeWork& w_;
    TSystema& s_;
    Inflow rising_;
};

}  // namespace

void BuildNodes(SchemeWork& w)
{
    ColumnSweep(w).run();
}
