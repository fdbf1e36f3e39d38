#pragma once

#include "QuickEditionRules.h"
#include "project/TSystema.h"

#include <QString>

#include <optional>

// The unit-size rules of the quick editions. A refusal is the message to show; nothing is
// changed by asking. `capIndex` is the candidate's capacity index.

// Adding a unit: in the small series a single unit of index 72 or more blocks any addition and
// no unit above 71 joins another (unless the outdoor model is exempt); edition 2 also refuses
// units of index 200 or more in the small series and of 18 or less in any other, once the
// system has a series.
std::optional<QString> RefuseAddingUnit(const TSystema& system, double capIndex, const QuickEditionRules& rules);

// Replacing a unit: no unit above 71 in a small-series system of two or more units (unless
// exempt); edition 2 also applies its 20 kW and 1.5 kW limits, an empty series counting as
// another series.
std::optional<QString> RefuseReplacingUnit(const TSystema& system, double capIndex, const QuickEditionRules& rules);

// Choosing an outdoor unit of series `series` for the system: edition 2 refuses the small
// series while the system holds a unit of index 200 or more, and any other series while it
// holds one of 18 or less.
std::optional<QString> RefuseOutdoorSeries(const TSystema& system, const QString& series,
                                           const QuickEditionRules& rules);

// Whether choosing outdoor model `model` of series `series` shows the oil-trap note.
bool ShowsOilTrapNote(const QString& series, const QString& model, const QuickEditionRules& rules);

// The 8 kW rule of the operability check: a small-series system of two or more units whose
// outdoor model is not exempt has at most one unit above index 71.
bool PassesEightKwRule(const TSystema& system, const QuickEditionRules& rules);

// The system works: it has an outdoor unit, its index sum and unit count lie within that unit's
// limits (inclusive), and it passes the 8 kW rule.
bool IsOperable(const TSystema& system, const QuickEditionRules& rules);
