#pragma once

#include "RefnetRules.h"
#include "SchemeBuffers.h"
#include "SchemeItems.h"
#include "project/TSystema.h"

#include <QHash>
#include <QString>

#include <vector>

class Catalogue;

// One piping computation in progress: the system being computed (the buffers' copy, handed
// back only when the computation succeeds), its rules and what the steps pass on to each other.
struct SchemeWork {
    SchemeWork(SchemeBuffers& buffers, const TRefnetRules& rules, Catalogue& catalogue);

    TSystema& sys;
    const int n;
    const TRefnetRules& rules;
    Catalogue& catalogue;
    RuleValues values;

    const std::vector<int>& turnUp;  // the turn-up column of every row r ≥ 1; -1 for row 0
    TMatrInt& nodeAt;                // the node number at each cell, 0 where there is none
    std::vector<int>& nodeRow;       // node k at [k - 1]
    std::vector<int>& nodeColumn;
    ItemMatrix& hLiquidItems;
    ItemMatrix& hGasItems;
    ItemMatrix& vLiquidItems;
    ItemMatrix& vGasItems;
    RefnetItemId mainLiquidItem = NoRefnetItem;
    RefnetItemId mainGasItem = NoRefnetItem;
    std::vector<RefnetItemId>& inletLiquidItems;  // node k at [k - 1]
    std::vector<RefnetItemId>& inletGasItems;
    std::vector<QString> jointNames;              // node k at [k - 1]
    QHash<QString, int> reducerCounts;            // joint code -> reducers supplied
    SchemeItems items;

    // The column of the units' own pipes: n - 2, or 0 with one unit.
    int unitColumn() const { return n == 1 ? 0 : n - 2; }
    double unitIndex(int row) const { return sys.Cells[row][n - 1]; }
    TPipeNode& node(int number) { return sys.Nodes[static_cast<std::size_t>(number - 1)]; }

    struct PipeSize {
        double diameter = 0;
        RefnetItemId item = NoRefnetItem;
    };
    // The size and item of a pipe by its rule; a missing rule or a name that is no number
    // raises PipingError naming the series and the kind.
    PipeSize pipe(int row, const QString& kind, const QString& key, int mode, double index);

    // Adds a chosen item with its quantity to the item list.
    void addItem(RefnetItemId item, double quantity) { items.add(RefnetItemCode(rules, item), quantity); }

    // The number of reducers supplied with a joint of this code (KolReducer), read once.
    int reducerCount(const QString& jointCode);

private:
    double pipeDiameter(const RefnetItem& item, const QString& kind);

    std::vector<double> diameters_;  // by item id, read from the item's name when first used
};

// The steps of one computation, in the order they run. The lengths of sections that no longer
// exist are cleared before any pipe is sized, so that the rules on path lengths see the scheme
// as it now is.
void BuildNodes(SchemeWork& w);
void ClearStaleSizesAndLengths(SchemeWork& w);
void SizeOutletPorts(SchemeWork& w);
void SizeUnitPipes(SchemeWork& w);
void SizeFirstJointAndMainLine(SchemeWork& w);
void SizeInlets(SchemeWork& w);
void CapLongUnitPipes(SchemeWork& w);
void ListSchemeItems(SchemeWork& w);
void MatchJointPorts(SchemeWork& w);
