#pragma once

#include "RefnetRules.h"
#include "project/Matrix.h"
#include "project/TSystema.h"

#include <vector>

// The item each pipe section takes, by its id in the loaded rules.
using ItemMatrix = NumberMatrix<RefnetItemId>;

// The working storage of the piping computation. The caller keeps it between computations
// (in PipingState), so that computing a scheme again reuses its matrices instead of allocating
// and freeing them each time; nothing in it means anything outside a computation.
struct SchemeBuffers {
    // The system being computed: a copy of the scheme fields the computation reads, where it
    // also writes its results. They reach the caller's system only when it succeeds.
    TSystema system;
    TMatrInt nodeAt;                         // the node number at each cell, 0 where there is none
    ItemMatrix hLiquidItems, hGasItems;      // the items of the horizontal sections
    ItemMatrix vLiquidItems, vGasItems;      // the items of the vertical sections
    std::vector<int> turnUp;                 // the turn-up column of every row r ≥ 1; -1 for row 0
    std::vector<int> nodeRow, nodeColumn;    // node k at [k - 1]
    std::vector<RefnetItemId> inletLiquidItems, inletGasItems;  // node k at [k - 1]

    // Copies in what the computation reads of the system and empties what it makes anew: the
    // node cells, names and joints, the pipe sizes and the section items.
    void load(const TSystema& source);

    // Hands the results to the system by exchanging storage: the system gets the computed
    // matrices and joints, the buffers keep the old ones for the next computation.
    void handResultsTo(TSystema& target);
};
