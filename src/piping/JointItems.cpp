// The item list: every column's joints and sections, the first joint, the main line.
#include "SchemeWork.h"

namespace {

const QString R_m = QStringLiteral("R_m");
const QString R_f = QStringLiteral("R_f");

// Chooses the joint for node number by rounding the summed index of its port 2. It stores the code
// and sizes ReducerUsed to that code's reducer count with every slot free, which the port matching
// later marks. It stores the name at number − 1 and counts one joint in the item list.
void chooseJoint(SchemeWork& w, int number, const QString& kind, int mode)
{
    TPipeNode& node = w.node(number);
    node.JointKind = kind;
    const RefnetItem item = PickRefnetItem(w.rules, w.values, -1, kind, w.sys.OutdoorModel.text(), mode,
                                           int(Round(node.PortIndexSum[2])));
    node.JointCode = item.code;
    node.ReducerUsed.assign(std::size_t(w.reducerCount(node.JointCode.text())), false);
    w.jointNames[std::size_t(number - 1)] = item.name;
    w.items.add(node.JointCode.text(), 1);
}

void listCell(SchemeWork& w, int r, int j)
{
    const TSystema& s = w.sys;
    const int number = w.nodeAt[r][j];
    // The first joint (NodeCount) is skipped here. It is chosen after the loop with R_f and mode 1
    // instead.
    if (number != 0 && number != s.NodeCount)
        chooseJoint(w, number, R_m, 2);
    // A nonzero liquid diameter marks a section that still runs. Its gas and liquid items are both
    // listed for its length.
    if (s.HLiquidDia[r][j] != 0) {
        w.addItem(w.hGasItems[r][j], s.HLengths[r][j]);
        w.addItem(w.hLiquidItems[r][j], s.HLengths[r][j]);
    }
    if (r <= w.n - 2 && s.VLiquidDia[r][j] != 0) {
        w.addItem(w.vGasItems[r][j], s.VLengths[r][j]);
        w.addItem(w.vLiquidItems[r][j], s.VLengths[r][j]);
    }
}

}  // namespace

void ListSchemeItems(SchemeWork& w)
{
    // The names are sized to the node count before any joint is chosen, because chooseJoint writes
    // at number − 1.
    w.jointNames.assign(w.sys.Nodes.size(), QString());
    for (int j = 0; j <= w.n - 2; ++j)
        for (int r = 0; r < w.n; ++r)
            listCell(w, r, j);
    chooseJoint(w, w.sys.NodeCount, R_f, 1);
    w.addItem(w.mainLiquidItem, w.sys.MainLength);
    w.addItem(w.mainGasItem, w.sys.MainLength);
}
