#pragma once

#include "catalogue/CatalogueTables.h"

#include <span>

// The bi-quadratic polynomials with which the catalogue describes a unit. The group that
// starts at coefficient k reads c[k..k+5]:
//   P(h, T) = c[k]·h·T + c[k+1]·T² + c[k+2]·T + c[k+3] + c[k+4]·h + c[k+5]·h²
// with h the air-on enthalpy (kJ/kg) and T the outdoor temperature (°C).

// The polynomial of the six coefficients starting at group.
inline Extended GroupPoly(const Extended* group, Extended h, Extended T)
{
    return group[0] * h * T + group[1] * T * T + group[2] * T + group[3] + group[4] * h + group[5] * h * h;
}

// Total cooling capacity, kW: group 1 (c0..c5). An outdoor performance row of six suffices.
Extended CoolingCapacityPoly(std::span<const Extended> set, Extended h, Extended T);

// Apparatus dew point of the coil, °C: group 2 (c6..c11). Needs at least twelve coefficients.
Extended ApparatusDewPointPoly(std::span<const Extended> set, Extended h, Extended T);
