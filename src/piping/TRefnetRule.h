#pragma once

#include "project/FixedText.h"

#include <cstdint>
#include <vector>

// One selection rule of a series (a row of RefnetNew): which item a kind of joint or pipe
// takes, chosen by outdoor model (MatchMode 1) or by the largest capacity index it serves
// (MatchMode 2), and two threshold rules that may replace the item. For the pipe kinds the
// name holds the pipe's outside diameter in mm.
struct TRefnetRule {
    FixedText<25> Series;
    FixedText<10> Kind;         // DL_ind, DG_ind, DL_m, DG_m, DL_f, DG_f, R_f, R_m
    std::int32_t MatchMode = 0;
    FixedText<16> Key;          // outdoor model (MatchMode 1)
    std::int32_t IndexLimit = 0;  // largest capacity index served (MatchMode 2)
    FixedText<7> ItemCode;
    FixedText<50> ItemName;
    std::int32_t Rule1Kind = -1;  // -1 none, 1 longest path, 2 unit pipe, 3 total length, 11 index sum
    std::int32_t Rule1Limit = 0;
    FixedText<7> Rule1Code;
    FixedText<50> Rule1Name;
    std::int32_t Rule2Kind = -1;  // only 11 (index sum) takes effect
    std::int32_t Rule2Limit = 0;
    FixedText<7> Rule2Code;
    FixedText<50> Rule2Name;
};

// The rules of the series last loaded, in the catalogue's code2 order.
using TRefnetRules = std::vector<TRefnetRule>;
