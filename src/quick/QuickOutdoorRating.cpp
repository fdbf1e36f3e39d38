/*
 * Rates each candidate outdoor row for the system, giving one output row per input row in the same
 * order. It reads the row's limits from columns 5 to 10 and derives the load % that the system's
 * index sum puts on it. It tracks the row whose index sum at the planned load lies closest to the
 * system's, and feasible rows get a capacity text and a colour code by size.
 */
#include "QuickOutdoorRating.h"

#include "selection/ShownCapacity.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The VRVoutS columns the rating reads.
struct OutdoorLimits {
    QString model;
    double maxUnits = 0;     // 5
    double minUnits = 0;     // 6
    double maxLoad = 0;      // 7
    double minLoad = 0;      // 8
    double maxIndexSum = 0;  // 9
    double minIndexSum = 0;  // 10
};

std::optional<double> numberAt(const OutdoorRow& row, std::size_t column)
{
    // A missing or null cell, or text that does not convert to a number, gives no value.
    if (column >= row.size() || row[column].isNull())
        return std::nullopt;
    bool ok = false;
    const double value = row[column].toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<OutdoorLimits> limitsOf(const OutdoorRow& row)
{
    OutdoorLimits limits;
    limits.model = row.empty() ? QString() : row[0].toString();
    double* fields[] = {&limits.maxUnits,    &limits.minUnits,    &limits.maxLoad,
                        &limits.minLoad,     &limits.maxIndexSum, &limits.minIndexSum};
    for (std::size_t k = 0; k < 6; ++k) {
        const auto value = numberAt(row, 5 + k);
        if (!value)
            return std::nullopt;
        *fields[k] = *value;
    }
    // Written as !(x > 0) so NaN is refused as well; both values are divisors later.
    if (!(limits.maxLoad > 0) || !(limits.maxIndexSum > 0))
        return std::nullopt;
    return limits;
}

bool feasible(const OutdoorLimits& c, double p, long long loadColumn, std::int32_t units)
{
    // Feasible means all of these hold: the rounded load does not exceed maxLoad, the truncated
    // load column reaches minLoad, the unit count lies within minUnits..maxUnits, and the index
    // sum lies within minIndexSum..maxIndexSum.
    return Round(p * c.maxLoad / c.maxIndexSum) <= c.maxLoad && loadColumn >= c.minLoad && c.maxUnits >= units
           && c.minUnits <= units && c.maxIndexSum >= p && c.minIndexSum <= p;
}

bool conditionsGiven(const TSystema& system)
{
    // A zero in any of the three counts as not given.
    return system.OutdoorTemp != 0 && system.IndoorTemp != 0 && system.IndoorAirEnthalpy != 0;
}

// What the system's units deliver together at its conditions, W.
Extended unitsCapacity(const TSystema& system)
{
    Extended sum = 0;
    for (const TBlocks& unit : system.Blocks)
        sum += Qtc(unit.Coefs, system);
    return sum;
}

// The capacity the model gives the system at its load, capped by what the units deliver; a load
// in the 40 % step counts as 50 %, one of 130 % and more as 130 %.
QString currentCapacity(const TSystema& system, const CatalogueTables& tables, const OutdoorLimits& c, double p,
                        const NumberFormat& numbers)
{
    double v = p * c.maxLoad / c.maxIndexSum;
    long long w = Trunc(v / 10) * 10;
    // Example: a load of 45 reads the 50 and 60 rows at 50. A load of 135 reads the 120 and 130
    // rows at 130, which is the 130 row's value. Loads of 140 and above keep their own step.
    if (Trunc(v / 10) == 4) {
        w = 50;
        v = 50;
    }
    if (w == 130) {
        w = 120;
        v = 130;
    }
    const auto capacity = OutdoorCapacityAt(tables, c.model, system, v, w);
    if (!capacity)
        return {};
    const Extended shown = ShownTotal(std::min(*capacity, unitsCapacity(system)));
    // The value is rounded to whole hundreds of watts and shown in kW: 12345 W becomes 12.3.
    return numbers.toText(Round(shown / 100) / 10.0L);
}

}  // namespace

QuickOutdoorRatings RateQuickOutdoorUnits(const TSystema& system, const CatalogueTables& tables,
                                          const std::vector<OutdoorRow>& candidates, double plannedLoad,
                                          const NumberFormat& numbers)
{
    QuickOutdoorRatings ratings;
    const double p = system.IndexSum;
    // Without units or a positive index sum, rows get only their load and keep code 1, and the
    // best row is not searched.
    const bool rated = !system.Blocks.empty() && p > 0;
    std::optional<long double> best;
    for (std::size_t n = 0; n < candidates.size(); ++n) {
        QuickOutdoorRow& row = ratings.rows.emplace_back();
        const auto c = limitsOf(candidates[n]);
        if (!c) {
            row.code = 5;
            continue;
        }
        // Example: p 200, maxLoad 130 and maxIndexSum 260 give 100. An index sum exactly at
        // minIndexSum adds 1.
        const long long load = Trunc(p * c->maxLoad / c->maxIndexSum) + (p == c->minIndexSum ? 1 : 0);
        row.load = QString::number(load);
        if (!rated)
            continue;
        // x is the index sum this model carries at the planned load; the deviation is its relative
        // distance from p, plus 0.1.
        const long double x = static_cast<long double>(c->maxIndexSum) * plannedLoad / c->maxLoad;
        const long double deviation = std::fabs(x / p - 1) + 0.1L;
        // The first rated row only seeds best. A later row replaces it only when strictly closer,
        // and at a planned load of 130 or more only when x is not below p.
        if (!best) {
            best = deviation;
        } else if (deviation < *best && (plannedLoad < 130 || x / p - 1 >= 0)) {
            best = deviation;
            ratings.bestRow = static_cast<int>(n);
        }
        // The best-row search runs before this check, so a row that is not allowed can still be
        // the best one.
        if (!feasible(*c, p, load, system.UnitCount)) {
            row.code = 5;
            continue;
        }
        // The capacity is computed only when all three conditions are given; otherwise it stays
        // empty.
        if (conditionsGiven(system))
            row.capacity = currentCapacity(system, tables, *c, p, numbers);
        row.code = OutdoorCodeBySize(x, p);
    }
    return ratings;
}
