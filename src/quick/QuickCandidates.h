#pragma once

#include "QuickCapacity.h"
#include "catalogue/CatalogueTables.h"
#include "platform/NumberFormat.h"
#include "project/TSystema.h"
#include "selection/CandidateList.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The indoor units of the catalogue offered for a quick-edition system (the candidate list of
// ShowTabl), each rated at the system's own conditions.

// The two filters: the unit type ("все" for every type, any other text compared exactly) and
// the capacity-index range (item of QuickSizeFilterItems).
struct QuickCandidateFilter {
    QString type = QStringLiteral("все");
    int sizeItem = 0;
};

// Lists the candidates for adding (unit −1) or for replacing unit `unit`: every catalogue row of
// the type rated (ModelStatus, one status per such row), those in the size range listed with
// their cells ("i", type, model, index, total/sensible capacity in whole watts scaled by the
// rating's ratio, price, status). A rating that cannot be made (an outdoor model without
// performance rows for the load) ends the listing with `failed` set; the rows before it stay.
CandidateListing ListQuickCandidates(const TSystema& system, const CatalogueTables& tables, std::int32_t unit,
                                     const QuickCandidateFilter& filter, const PlannedLoad& planned,
                                     std::optional<std::int32_t> required, const NumberFormat& numbers);
