#pragma once

#include "QuickEditionRules.h"
#include "catalogue/CatalogueTables.h"
#include "project/TSystema.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// Capacities of the quick editions at a system's own conditions: the outdoor temperature T
// (OutdoorTemp), the indoor temperature Ti (IndoorTemp) and the indoor air's enthalpy h
// (IndoorAirEnthalpy). Capacities are in W unless said otherwise.

// The planned load of the list ComboBox6: its text in % and its item (0 = 50 % … 8 = 130 %).
struct PlannedLoad {
    double percent = 120;
    int item = 7;
};

// Total cooling capacity of six capacity coefficients at the system's conditions, W.
Extended QuickCapacity(const Extended* six, const TSystema& system);

// Total capacity of a unit's coefficients at the system's conditions, W (Qtc).
Extended Qtc(const TCoefs& set, const TSystema& system);

// Sensible capacity of a unit's coefficients at the system's conditions, kW (Qshc): the total
// capacity times 1.005·(Ti − Tadp) / (h − hsat(Tadp)).
Extended Qshc(const TCoefs& set, const TSystema& system);

// The outdoor model's capacity at load `load` %, between its performance rows for the planned
// loads `lower` and `lower` + 10 (%), interpolated and extrapolated linearly. Empty when the
// model has no rows or those loads lie outside 50 … 130 %.
std::optional<Extended> OutdoorCapacityAt(const CatalogueTables& tables, const QString& model, const TSystema& system,
                                          double load, long long lower);

// The grade of a compared capacity Q against the required capacity R (W): 1 insufficient or
// nothing required, 2 slightly below, 3 optimal, 4 with a margin, 5 far too large.
std::int32_t GradeAgainstRequirement(Extended q, std::optional<std::int32_t> required);

// A candidate rated for the current system: the share of its capacity that the outdoor side
// delivers, and its grade.
struct QuickCandidateRating {
    double ratio = 1.0;
    std::int32_t status = 1;
};

// Rates a catalogue unit (coefficients `set`, capacity index `capIndex`) as if added to the
// system (replaced = −1) or put in place of unit `replaced`. `required` is the capacity typed
// for the current unit, empty when nothing is typed. Without an outdoor unit the notional
// outdoor unit of the reference rows stands in at the planned load. Empty when the outdoor
// model has no performance rows for the load (nothing can be said of the candidate then).
std::optional<QuickCandidateRating> CzvKond(const TSystema& system, const CatalogueTables& tables, const TCoefs& set,
                                            double capIndex, std::int32_t replaced, const PlannedLoad& planned,
                                            std::optional<std::int32_t> required);

// The operability check with its capacity step (RasSys): when the system works, each unit's
// stored total and sensible capacity become its capacities at the system's conditions scaled
// by the outdoor factor (1 while the outdoor unit covers the units). Returns whether it works
// and, when it does, the factor; a working system whose outdoor model has no rows for its load
// keeps its units' capacities and gives no factor.
struct OperabilityResult {
    bool operable = false;
    std::optional<double> factor;
};
OperabilityResult RasSys(TSystema& system, const CatalogueTables& tables, const QuickEditionRules& rules);

// The lower planned load of the two rows RasSys interpolates between at load L.
long long RasSysLowerLoad(double load, double minLoad);
