#pragma once

#include "catalogue/CatalogueTables.h"

#include <QString>

#include <cstdint>
#include <vector>

// Rules shared by the rating of candidates and the room verdicts: the grading of a slot's
// capacity against its room and the share of the outdoor unit at a planned load. Kept apart
// so that their boundaries can be checked on their own.

// Status of a slot that holds its room, by the size of its capacity against the room's total
// gain (both W): 5 far too large (3000 W or more and above 2.5 times the gain), 4 with a
// margin, 3 optimal. A slot below 3000 W is optimal while it exceeds the gain by less than
// 690 W; a larger one while it stays below 1.3 times the gain. A room without gain under a
// slot below 3000 W, and a slot of exactly 2.5 times the gain, count as 4.
std::int32_t GradeBySize(Extended slotCapacity, Extended totalGain);

// 3 (optimal) when the capacity is at most 1.3 times the load, 4 (with a margin) above that.
std::int32_t GradeByMargin(Extended capacity, Extended load);

// The texts that explain why a slot does not hold its room at some temperature.
struct ShortfallTexts {
    const QString& humid;        // the room air is too humid
    const QString& cold;         // the coil is too cold
    const QString& shortOfLoad;  // the capacity is below the load
};

// The text for a slot that falls short: the reasons are tested in the order humid, cold,
// short of load and the last that holds decides; when none holds the text stays `previous`.
QString ShortfallText(bool humid, bool cold, bool shortOfLoad, const ShortfallTexts& texts, const QString& previous);

// What the outdoor model delivers at planned load `load` % (lo ≤ load ≤ lo + 10, lo a multiple
// of 10), W: its rows for lo and lo + 10 at the mean air-on enthalpy h and outdoor temperature
// to, interpolated linearly. SelectionError when the model has no rows for lo or lo + 10.
Extended OutdoorCapacity(const std::vector<TOutdoorPerf>& perfs, const QString& model, double load, int lo,
                         Extended h, Extended to);

// The factor by which the outdoor side scales the indoor capacities: 1 while the indoor units
// (sum in W, positive) ask no more than it delivers, otherwise the share it delivers.
double OutdoorFactor(double indoorSum, Extended outdoorCapacity);
