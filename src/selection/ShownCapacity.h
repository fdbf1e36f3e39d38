#pragma once

#include <QString>

// What the windows and documents show of cooling capacities. No unit gives cooling below zero:
// where the polynomials come out negative (conditions far from the catalogue's, a temperature of
// 0 read from an old file), 0 is shown. A cooling coil cannot take more sensible heat than its
// total either; in dry air the computed sensible capacity can come out above the total, and
// then the total is shown for both. The stored capacities and
// everything rated from them keep the computed values.

template <typename Number>
Number ShownTotal(Number total)
{
    return total < 0 ? Number(0) : total;
}

template <typename Number>
Number ShownSensible(Number total, Number sensible)
{
    const Number most = ShownTotal(total);
    return sensible > most ? most : ShownTotal(sensible);
}

// The candidate lists' capacity cell: total and sensible capacity in whole watts, "total/sensible".
QString CapacityPairText(long long total, long long sensible);
