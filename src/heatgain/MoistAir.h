#pragma once

#include "catalogue/CatalogueTables.h"

// The state of moist air at the barometric pressure of 101080 Pa. Temperatures in °C,
// relative humidity as a fraction, moisture content in g per kg of dry air, enthalpy in kJ
// per kg of dry air. All arithmetic is done in extended precision; none of the functions
// checks its arguments (their callers check what they store).

inline constexpr Extended BarometricPressure = 101080;

// Saturation pressure of water vapour at t, Pa.
Extended SaturationPressure(Extended t);

// Moisture content x at temperature t and relative humidity phi, g/kg.
Extended MoistureContent(Extended t, Extended phi);

// Enthalpy at t and phi, kJ/kg; phi = 1 gives saturated air at t.
Extended EnthalpyFromHumidity(Extended t, Extended phi);

// Relative humidity at t and enthalpy h: the inverse of EnthalpyFromHumidity at the same t.
Extended HumidityFromEnthalpy(Extended t, Extended h);

// Mass of dry air per cubic metre of moist air at t and h, kg/m³, rounded to a double.
double AirDensityFromEnthalpy(Extended t, Extended h);
