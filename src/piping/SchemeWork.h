#pragma once

#include "RefnetRules.h"
#include "SchemeItems.h"
#include "project/TSystema.h"

#include <QHash>
#include <QString>

#include <vector>

class Catalogue;

// The item codes kept beside the pipe sizes during one computation.
using CodeMatrix = NumberMatrix<QString>;

// One piping computation in progress: the system being computed (a copy, handed back only when
// the computation succeeds), its rules and what the steps pass on to each other.
struct SchemeWork {
    SchemeWork(TSystema& system, const TRefnetRules& rules, Catalogue& catalogue);

    TSystema& sys;
    const int n;
    const TRefnetRules& rules;
    Catalogue& catalogue;
    RuleValues values;

    std::vector<int> turnUp;  // the turn-up column of every row r ≥ 1; -1 for row 0
    TMatrInt nodeAt;          // the node number at each cell, 0 where there is none
    std::vector<int> nodeRow, nodeColumn;  // node k at [k - 1]
    CodeMatrix hLiquidCodes, hGasCodes, vLiquidCodes, vGasCodes;
    QString mainLiquidCode, mainGasCode;
    std::vector<QString> inletLiquidCodes, inletGasCodes;  // node k at [k - 1]
    std::vector<QString> jointNames;                       // node k at [k - 1]
    QHash<QString, int> reducerCounts;                     // joint code -> reducers supplied
    SchemeItems items;

    // The column of the units' own pipes: n - 2, or 0 with one unit.
    int unitColumn() const { return n == 1 ? 0 : n - 2; }
    double unitIndex(int row) const { return sys.Cells[row][n - 1]; }
    TPipeNode& node(int number) { return sys.Nodes[static_cast<std::size_t>(number - 1)]; }

    struct PipeSize {
        double diameter = 0;
        QString code;
    };
    // The size and code of a pipe by its rule; a missing rule or a name that is no number
    // raises PipingError naming the series and the kind.
    PipeSize pipe(int row, const QString& kind, const QString& key, int mode, double index);

    // The number of reducers supplied with a joint of this code (KolReducer), read once.
    int reducerCount(const QString& jointCode);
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
