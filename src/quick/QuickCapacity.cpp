/*
 * Evaluates the coefficient polynomials at the system's enthalpy and outdoor temperature and uses
 * the results both to rate candidates (CzvKond) and to scale the installed units (RasSys). Both
 * paths sum the units' capacities and derive the load % that the index sum puts on the outdoor
 * unit. They then interpolate the outdoor capacity between two performance rows and scale down
 * when the outdoor side gives less than the units. Only RasSys writes into the blocks.
 */
#include "QuickCapacity.h"

#include "UnitSizeRules.h"
#include "heatgain/MoistAir.h"
#include "heatgain/UnitPolynomials.h"
#include "platform/NumberFormat.h"
#include "selection/IndoorRating.h"

#include <algorithm>

namespace {

// The performance rows of an outdoor model: the first entry of that model.
const TOutdoorPerf* perfOf(const CatalogueTables& tables, const QString& model)
{
    // Only the first row with a matching model is used; later duplicates are ignored.
    const auto perf = std::find_if(tables.OutdoorPerfs.begin(), tables.OutdoorPerfs.end(),
                                   [&](const TOutdoorPerf& p) { return p.Mod == model; });
    return perf == tables.OutdoorPerfs.end() ? nullptr : &*perf;
}

// Sum of the capacities of the system's units, leaving out unit `skipped` (−1: none).
Extended unitsCapacity(const TSystema& system, std::int32_t skipped)
{
    Extended sum = 0;
    for (std::size_t j = 0; j < system.Blocks.size(); ++j) {
        // With skipped = −1 no index matches, so every unit is summed.
        if (static_cast<std::int32_t>(j) != skipped)
            sum += Qtc(system.Blocks[j].Coefs, system);
    }
    return sum;
}

double capIndexOf(const TSystema& system, std::int32_t unit)
{
    // An unit number outside the blocks, including −1 for adding, counts as index 0, so nothing is
    // taken off the index sum.
    return unit >= 0 && static_cast<std::size_t>(unit) < system.Blocks.size()
               ? system.Blocks[static_cast<std::size_t>(unit)].Ind : 0;
}

// A load on or outside the outdoor unit's limits: nothing to scale; far too large when a
// capacity is required, else nothing to compare.
QuickCandidateRating outsideLimits(std::optional<std::int32_t> required)
{
    QuickCandidateRating rating;
    // Grade 5 needs a non-zero requirement; otherwise the grade is 1.
    rating.status = required && *required != 0 ? 5 : 1;
    return rating;
}

}  // namespace

Extended QuickCapacity(const Extended* six, const TSystema& system)
{
    return 1000 * GroupPoly(six, system.IndoorAirEnthalpy, system.OutdoorTemp);
}

Extended Qtc(const TCoefs& set, const TSystema& system)
{
    return QuickCapacity(set.data(), system);
}

Extended Qshc(const TCoefs& set, const TSystema& system)
{
    const Extended h = system.IndoorAirEnthalpy;
    const Extended t = system.OutdoorTemp;
    const Extended total = CoolingCapacityPoly(set, h, t);
    const Extended adp = ApparatusDewPointPoly(set, h, t);
    // The coil's enthalpy drop is h minus the enthalpy at the apparatus dew point with humidity
    // argument 1.
    const Extended coil = h - EnthalpyFromHumidity(adp, 1);
    if (coil == 0)
        return 0;  // the coil at saturation takes no sensible heat
    return total * 1.005L * (system.IndoorTemp - adp) / coil;
}

std::optional<Extended> OutdoorCapacityAt(const CatalogueTables& tables, const QString& model, const TSystema& system,
                                          double load, long long lower)
{
    const TOutdoorPerf* perf = perfOf(tables, model);
    // For lower = 50, k is 1 and rows 0 and 1 are read; for lower = 120, k is 8 and rows 7 and 8
    // are read; for lower = 40, k is 0 and the result is empty.
    const long long k = Round((lower - 40) / 10.0L);  // rows k and k + 1, counted from 1
    if (!perf || k < 1 || k + 1 > static_cast<long long>(perf->Rows.size()))
        return std::nullopt;
    const Extended low = QuickCapacity(perf->Rows[static_cast<std::size_t>(k - 1)].data(), system);
    const Extended high = QuickCapacity(perf->Rows[static_cast<std::size_t>(k)].data(), system);
    // Linear in the load: at load 57 with lower 50 the result is low + 0.7·(high − low). Loads
    // beyond lower + 10 extrapolate.
    return low + (high - low) * (load - lower) / 10;
}

std::int32_t GradeAgainstRequirement(Extended q, std::optional<std::int32_t> required)
{
    if (!required || *required < 1)
        return 1;
    const Extended r = *required;
    // Capacities below 3000 W are judged by an absolute margin of 690 W, larger ones by ratios, so
    // grade 5 needs q ≥ 3000. For example, r = 2000 and q = 2800 give 4 (2110 ≥ 2000), while r =
    // 2500 and q = 2800 give 3.
    if (q >= 3000 && q > 2.5L * r)
        return 5;
    if (q < 3000 && q - 690 >= r)
        return 4;
    if (q >= 1.3L * r && q < 2.5L * r && q >= 3000)
        return 4;
    if (q >= r && q - 690 < r && q < 3000)
        return 3;
    // Example: r = 3000 and q = 3500 give 3, because 3500 lies below 1.3·r = 3900.
    if (q >= r && q < 1.3L * r && q >= 3000)
        return 3;
    if (q >= 0.9L * r && q < r)
        return 2;
    return 1;
}

std::optional<QuickCandidateRating> CzvKond(const TSystema& system, const CatalogueTables& tables, const TCoefs& set,
                                            double capIndex, std::int32_t replaced, const PlannedLoad& planned,
                                            std::optional<std::int32_t> required)
{
    const Extended candidate = Qtc(set, system);
    // s is the candidate plus every other unit; the replaced unit is left out.
    const Extended s = candidate + unitsCapacity(system, replaced);
    QuickCandidateRating rating;
    Extended q = s;
    if (!system.OutdoorModel.isEmpty()) {
        // Checked first because MaxIndexSum is the divisor of the load.
        if (system.MaxIndexSum <= 0)
            return outsideLimits(required);
        // Example: IndexSum 200, replaced index 50, candidate 71, MaxLoad 130 and MaxIndexSum 260
        // give (221)·130/260 = 110.5 %.
        const double load = (system.IndexSum - capIndexOf(system, replaced) + capIndex) * system.MaxLoad
                            / system.MaxIndexSum;
        // The limits are exclusive: a load equal to MinLoad or MaxLoad counts as outside.
        if (load <= system.MinLoad || load >= system.MaxLoad)
            return outsideLimits(required);
        // The lower row is the load truncated to tens; 110.5 reads the rows for 110 and 120.
        const auto v = OutdoorCapacityAt(tables, system.OutdoorModel.text(), system, load, Trunc(load / 10) * 10);
        if (!v)
            return std::nullopt;
        // Only a shortfall of the outdoor side scales the candidate. Otherwise q stays at s.
        if (*v < s) {
            rating.ratio = static_cast<double>(*v / s);
            q = *v * (capIndex * system.MaxLoad) / (planned.percent * system.MaxIndexSum);
        }
    } else {
        // The planned item picks the reference row; a bad item or a non-positive percent gives no
        // rating.
        if (planned.item < 0 || planned.item >= static_cast<int>(ReferenceOutdoorRows.size()) || planned.percent <= 0)
            return std::nullopt;
        const Extended d = QuickCapacity(ReferenceOutdoorRows[static_cast<std::size_t>(planned.item)].data(), system);
        // The share of the reference unit's capacity that the candidate's index takes at the
        // planned percent.
        const Extended share = d * ReferenceLoad * capIndex / (planned.percent * ReferenceIndexSum);
        if (share < candidate) {
            rating.ratio = static_cast<double>(share / candidate);
            q = share;
        }
    }
    rating.status = GradeAgainstRequirement(q, required);
    return rating;
}

// Example: load 125 gives 110, so rows 110 and 120 are extrapolated. A load within 0.1 above
// minLoad keeps its own step before the below-50 rule, so 40.05 with minLoad 40 keeps 40, for
// which OutdoorCapacityAt returns empty. Load 45 otherwise gives 50.
long long RasSysLowerLoad(double load, double minLoad)
{
    const long long step = Trunc(load / 10) * 10;
    if (Trunc(load) > 120)
        return step - 10;
    if (minLoad < load && load < minLoad + 0.1)
        return step;
    if (Trunc(load) < 50)
        return step + 10;
    return step;
}

OperabilityResult RasSys(TSystema& system, const CatalogueTables& tables, const QuickEditionRules& rules)
{
    OperabilityResult result;
    result.operable = IsOperable(system, rules);
    // A system that is not operable, or has no index-sum limit, returns without a factor and
    // leaves its blocks untouched.
    if (!result.operable || system.MaxIndexSum <= 0)
        return result;
    const Extended s = unitsCapacity(system, -1);
    const double load = system.MaxLoad * system.IndexSum / system.MaxIndexSum;
    const auto v = OutdoorCapacityAt(tables, system.OutdoorModel.text(), system, load,
                                     RasSysLowerLoad(load, system.MinLoad));
    if (!v)
        return result;
    // Example: v = 20000 and s = 25000 give a factor of 0.8.
    const double factor = *v >= s ? 1.0 : static_cast<double>(*v / s);
    for (TBlocks& unit : system.Blocks) {
        // Total is stored in whole watts; Sensible, from kilowatts, is multiplied by 1000 before
        // rounding.
        unit.Total = static_cast<double>(Round(Qtc(unit.Coefs, system) * factor));
        unit.Sensible = static_cast<double>(Round(Qshc(unit.Coefs, system) * factor * 1000));
    }
    result.factor = factor;
    return result;
}
