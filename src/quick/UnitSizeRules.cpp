/*
 * Decides which indoor-unit sizes and outdoor series the quick editions refuse, and whether a
 * system is operable. It reads a TSystema and the edition's QuickEditionRules and changes neither.
 * Two rules run here: the small series' 8 kW rule, keyed on index 71 and skipped for exempt
 * outdoor models, and edition 2's 20 kW / 1.5 kW limits, switched on by rules.unitSizeLimits. Each
 * refusal function returns the first message that applies, with the 8 kW rule checked before the
 * size limits, or nullopt to allow. IsOperable combines the outdoor unit's index and count bounds
 * with PassesEightKwRule.
 */
#include "UnitSizeRules.h"

#include "messages.h"

#include <algorithm>

namespace {

// Index 71 still counts as small: every test in this file compares against it with "> 71", or with
// ">= 72" through LargestSmallUnit + 1.
constexpr double LargestSmallUnit = 71;  // above it a unit counts as more than 8 kW

bool inSmallSeries(const TSystema& system, const QuickEditionRules& rules)
{
    // QString equality is exact and case-sensitive, so a series that differs from
    // rules.smallSeries in any character is treated as another series.
    return system.Series.text() == rules.smallSeries;
}

// The small series' 8 kW rule applies to this system's outdoor model.
bool eightKwRuleApplies(const TSystema& system, const QuickEditionRules& rules)
{
    return inSmallSeries(system, rules) && !rules.exemptModels.contains(system.OutdoorModel.text());
}

// Edition 2's limits: 20 kW in the small series, 1.5 kW in any other.
std::optional<QString> refuseBySize(const TSystema& system, double capIndex, const QuickEditionRules& rules)
{
    // Both bounds are inclusive: index 200 is refused in the small series, and outside it 18 is
    // refused while 19 passes.
    if (inSmallSeries(system, rules)) {
        if (capIndex >= 200)
            return QuickMessages::NoUnitAbove20kW;
    } else if (capIndex <= 18) {
        return QuickMessages::NoUnitBelow1_5kW;
    }
    return std::nullopt;
}

// The captureless lambdas of RefuseOutdoorSeries convert to this function pointer; an empty Blocks
// gives false.
bool anyUnit(const TSystema& system, bool (*test)(double))
{
    return std::any_of(system.Blocks.begin(), system.Blocks.end(), [&](const TBlocks& unit) { return test(unit.Ind); });
}

}  // namespace

std::optional<QString> RefuseAddingUnit(const TSystema& system, double capIndex, const QuickEditionRules& rules)
{
    if (eightKwRuleApplies(system, rules)) {
        // With exactly one unit, a large one (e.g. index 80) refuses every candidate, while a
        // small one (e.g. 56) refuses only candidates above 71, so 71 is still accepted. With
        // UnitCount zero this rule refuses nothing.
        if (system.UnitCount == 1 && !system.Blocks.empty()) {
            if (system.Blocks.front().Ind >= LargestSmallUnit + 1)
                return QuickMessages::BigUnitPresent;
            if (capIndex > LargestSmallUnit)
                return QuickMessages::NoUnitAbove8kW;
        } else if (system.UnitCount > 1 && capIndex > LargestSmallUnit) {
            return QuickMessages::NoUnitAbove8kW;
        }
    }
    // The size limits are checked only once the system has a series, and only if no 8 kW refusal
    // returned first.
    if (rules.unitSizeLimits && !system.Series.isEmpty())
        return refuseBySize(system, capIndex, rules);
    return std::nullopt;
}

std::optional<QString> RefuseReplacingUnit(const TSystema& system, double capIndex, const QuickEditionRules& rules)
{
    // Unlike adding, a single-unit system may take a large replacement, and the size limits run
    // even when the system has no series.
    if (system.UnitCount > 1 && eightKwRuleApplies(system, rules) && capIndex > LargestSmallUnit)
        return QuickMessages::NoUnitAbove8kWReplace;
    if (rules.unitSizeLimits)
        return refuseBySize(system, capIndex, rules);
    return std::nullopt;
}

std::optional<QString> RefuseOutdoorSeries(const TSystema& system, const QString& series,
                                           const QuickEditionRules& rules)
{
    if (!rules.unitSizeLimits)
        return std::nullopt;
    if (series == rules.smallSeries) {
        if (anyUnit(system, [](double ind) { return ind >= 200; }))
            return QuickMessages::SystemHasUnitsAbove20kW;
    } else if (anyUnit(system, [](double ind) { return ind <= 18; })) {
        return QuickMessages::SystemHasUnitsBelow1_5kW;
    }
    return std::nullopt;
}

bool ShowsOilTrapNote(const QString& series, const QString& model, const QuickEditionRules& rules)
{
    // The note is suppressed if either list names the series or the model.
    return !rules.oilTrapFreeSeries.contains(series) && !rules.oilTrapFreeModels.contains(model);
}

bool PassesEightKwRule(const TSystema& system, const QuickEditionRules& rules)
{
    // Single-unit systems and systems outside the rule pass at once.
    if (system.UnitCount <= 1 || !eightKwRuleApplies(system, rules))
        return true;
    // Example: units of index 80, 56 and 90 give two above 71, so the rule fails; 80, 56 and 71
    // give one, so it passes.
    const auto large = std::count_if(system.Blocks.begin(), system.Blocks.end(),
                                     [](const TBlocks& unit) { return unit.Ind > LargestSmallUnit; });
    return large <= 1;
}

bool IsOperable(const TSystema& system, const QuickEditionRules& rules)
{
    // All bounds are inclusive; an empty outdoor model alone makes the system inoperable, whatever
    // its sums.
    const bool balanced = !system.OutdoorModel.isEmpty() && system.MinIndexSum <= system.IndexSum
                          && system.IndexSum <= system.MaxIndexSum && system.MinUnits <= system.UnitCount
                          && system.UnitCount <= system.MaxUnits;
    return balanced && PassesEightKwRule(system, rules);
}
