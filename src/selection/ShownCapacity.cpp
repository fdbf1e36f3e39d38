/*
 * Formats a capacity pair, clamped for display, as "total/sensible".
 */
#include "ShownCapacity.h"

QString CapacityPairText(long long total, long long sensible)
{
    return QString::number(ShownTotal(total)) + QLatin1Char('/') + QString::number(ShownSensible(total, sensible));
}
