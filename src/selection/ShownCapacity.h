#pragma once

#include <QString>

// What the windows and documents show of an indoor unit's cooling capacities. A cooling coil
// cannot take more sensible heat than its total; in dry air the computed sensible capacity can
// come out above the total, and then the total is shown for both. The stored capacities and
// everything rated from them keep the computed values.

template <typename Number>
Number ShownSensible(Number total, Number sensible)
{
    return sensible > total ? total : sensible;
}

// The candidate lists' capacity cell: total and sensible capacity in whole watts, "total/sensible".
QString CapacityPairText(long long total, long long sensible);
