#pragma once

#include "FixedText.h"

#include <array>
#include <cstdint>
#include <vector>

// One branch joint of a system's piping scheme. Its ports are numbered 1 and 2 for the two
// outlets (1 the side with the smaller capacity-index sum) and 3 for the inlet towards the
// outdoor unit; port p is held at [p - 1].
struct TPipeNode {
    FixedText<7> JointCode;                      // item code of the joint chosen
    FixedText<10> JointKind;                     // "R_f" first joint after the outdoor unit, else "R_m"
    std::vector<bool> ReducerUsed;               // one per reducer supplied with the joint
    std::array<double, 3> PortIndexSum{};        // [2] = [0] + [1], the node total
    std::array<double, 3> PortLiquidDiam{};      // mm
    std::array<double, 3> PortGasDiam{};         // mm
    std::array<FixedText<10>, 3> PortLiquidKind; // "DL_ind", "DL_m", "DL_f"
    std::array<FixedText<10>, 3> PortGasKind;    // "DG_ind", "DG_m", "DG_f"
    std::array<std::int32_t, 3> PortRow{-1, -1, -1};  // the unit's row for a port leading to one unit
    std::array<bool, 3> PortLiquidFits{};
    std::array<bool, 3> PortGasFits{};
    friend bool operator==(const TPipeNode&, const TPipeNode&) = default;
};
