/*
 * Grades a slot's capacity against its room, picks the shortfall text, and derives the outdoor
 * unit's delivered capacity and the factor by which it scales indoor capacities. The functions
 * share only the fixed thresholds below.
 */
#include "RatingGrades.h"

#include "IndoorRating.h"
#include "heatgain/UnitPolynomials.h"

namespace {

constexpr Extended SmallSlot = 3000;    // W: below it the margin is a fixed amount
constexpr Extended SmallMargin = 690;   // W
constexpr Extended MarginFactor = 1.3L;
constexpr Extended OversizeFactor = 2.5L;

}  // namespace

std::int32_t GradeBySize(Extended slotCapacity, Extended totalGain)
{
    const Extended q = slotCapacity;
    const Extended tg = totalGain;
    // Example: q = 3000 W, gain 1000 W gives 3000 > 2500, grade 5; q = 2000 W, gain 1500 W goes
    // below: 2000 − 690 = 1310 < 1500, grade 3.
    if (q >= SmallSlot) {
        if (q > OversizeFactor * tg)
            return 5;
        if (q < MarginFactor * tg)
            return 3;
        return 4;  // between 1.3 and 2.5 times the gain, or exactly 2.5 times
    }
    if (tg > 0 && q - SmallMargin < tg)
        return 3;
    return 4;  // a margin of 690 W or more, or a room without gain
}

std::int32_t GradeByMargin(Extended capacity, Extended load)
{
    return capacity <= MarginFactor * load ? 3 : 4;
}

QString ShortfallText(bool humid, bool cold, bool shortOfLoad, const ShortfallTexts& texts, const QString& previous)
{
    // Each later assignment overwrites an earlier one, so short of load wins over cold, and cold
    // over humid.
    QString text = previous;
    if (humid)
        text = texts.humid;
    if (cold)
        text = texts.cold;
    if (shortOfLoad)
        text = texts.shortOfLoad;
    return text;
}

Extended OutdoorCapacity(const std::vector<TOutdoorPerf>& perfs, const QString& model, double load, int lo,
                         Extended h, Extended to)
{
    constexpr int step = 10;
    // The polynomials give kW, hence the factor 1000. Example: load 65 %, lo 60 takes the value
    // halfway between the 60 % and 70 % rows.
    const Extended qlo = 1000 * CoolingCapacityPoly(OutdoorRowForLoad(perfs, model, lo), h, to);
    const Extended qhi = 1000 * CoolingCapacityPoly(OutdoorRowForLoad(perfs, model, lo + step), h, to);
    return qlo + (qhi - qlo) * (load - lo) / step;
}

double OutdoorFactor(double indoorSum, Extended outdoorCapacity)
{
    // Example: indoor units asking 12000 W of an outdoor unit delivering 10000 W give the factor
    // 10000 / 12000 ≈ 0.833.
    if (indoorSum <= outdoorCapacity)
        return 1;
    return static_cast<double>(outdoorCapacity / indoorSum);
}
