/*
 * Checks that a coefficient set holds the needed group of six, then evaluates that group with
 * GroupPoly at enthalpy h and temperature T.
 */
#include "UnitPolynomials.h"

#include <stdexcept>

Extended CoolingCapacityPoly(std::span<const Extended> set, Extended h, Extended T)
{
    if (set.size() < 6)
        throw std::invalid_argument("a capacity polynomial needs six coefficients");
    return GroupPoly(set.data(), h, T);
}

Extended ApparatusDewPointPoly(std::span<const Extended> set, Extended h, Extended T)
{
    if (set.size() < 12)
        throw std::invalid_argument("a dew-point polynomial needs twelve coefficients");
    // The dew-point group follows the six capacity coefficients, so it starts at index 6.
    return GroupPoly(set.data() + 6, h, T);
}
