#pragma once

#include "QuickCapacity.h"
#include "catalogue/CatalogueTables.h"
#include "platform/NumberFormat.h"
#include "project/TSystema.h"
#include "selection/OutdoorUnits.h"

#include <QString>

#include <cstdint>
#include <vector>

// The outdoor units listed for a quick-edition system, rated at the system's own conditions
// (VneshCvt): per row the current load % (column 2), the current capacity in kW (column 3,
// empty when not rated) and the code of its colour (1 too small or nothing to rate, 2 slightly
// small, 3 matching, 4 large, 5 not allowed), and the row that fits the planned load best.
struct QuickOutdoorRow {
    QString load;
    QString capacity;
    std::int32_t code = 1;
};

struct QuickOutdoorRatings {
    std::vector<QuickOutdoorRow> rows;
    int bestRow = 0;
};

// The current capacity is the smaller of the model's capacity at the system's load and what the
// system's units deliver together at its conditions.
// A row whose limits cannot be read (empty cells, or a largest load or index sum not above 0)
// is not allowed (code 5) and shows no load. A model without performance rows for the load
// shows no capacity.
QuickOutdoorRatings RateQuickOutdoorUnits(const TSystema& system, const CatalogueTables& tables,
                                          const std::vector<OutdoorRow>& candidates, double plannedLoad,
                                          const NumberFormat& numbers);
