#include "MoistAir.h"

#include <cmath>

// exp10l gives 10^x to the same precision as powl(10, x) at a fraction of its time; the
// operating point of a unit computes it twice.
Extended SaturationPressure(Extended t)
{
    return exp10l(2.125L + (156 + 8.12L * t) / (236 + t));
}

Extended MoistureContent(Extended t, Extended phi)
{
    const Extended partial = phi * SaturationPressure(t);
    return 622 * partial / (BarometricPressure - partial);
}

Extended EnthalpyFromHumidity(Extended t, Extended phi)
{
    return MoistureContent(t, phi) * (2.5L + 0.0018L * t) + 1.005L * t;
}

Extended HumidityFromEnthalpy(Extended t, Extended h)
{
    const Extended dry = h - 1.005L * t;
    return dry * BarometricPressure / (dry + 622 * (2.5L + 0.0018L * t)) / SaturationPressure(t);
}

double AirDensityFromEnthalpy(Extended t, Extended h)
{
    const Extended latent = 2.5L + 0.0018L * t;
    return static_cast<double>(219293.06L * latent / (t + 273) / (h - 1.005L * t + 622 * latent));
}
