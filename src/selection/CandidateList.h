#pragma once

#include "IndoorRating.h"
#include "catalogue/CatalogueTables.h"
#include "platform/NumberFormat.h"
#include "project/Project.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The indoor units of the catalogue that can go into a room slot, each rated at the room's
// state (the candidate list of the selection page).

// The list's two filters: the unit type ("все" for every type; any other text is compared
// exactly with the catalogue's type) and whether only suitable units (status other than 5)
// are listed.
struct CandidateFilter {
    QString type = QStringLiteral("все");
    bool suitableOnly = false;
};

// One listed unit: the grid's seven cells ("i", type, model, index, total/sensible capacity in
// whole watts joined by "/", price, status) and the catalogue row it stands for.
struct CandidateRow {
    std::size_t model = 0;  // index into IndoorModels
    std::array<QString, 7> cells;
    std::int32_t status = 0;
};

struct CandidateListing {
    std::vector<std::int32_t> ModelStatus;  // one status per unit passing the type filter
    std::vector<CandidateRow> rows;         // the listed units, in catalogue order
    bool failed = false;                    // a rating failed: the rows before it are listed
};

// Lists the candidates for slot `slot` of system `system`: for adding (unit -1) or for
// replacing unit `unit`. The capacities shown are the candidate's at the air-on enthalpy with
// it added to the slot's units, scaled by its factor.
CandidateListing ListCandidates(const Project& project, const CatalogueTables& tables, std::int32_t system,
                                std::int32_t slot, std::int32_t unit, const CandidateFilter& filter,
                                const RatingConditions& conditions, const NumberFormat& numbers);
