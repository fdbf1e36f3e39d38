#pragma once

#include "project/Project.h"

#include <cstdint>

// The state of a room's air at which the room's heat balance agrees with the coil of one
// indoor unit, with the room load and the unit's capacities there.
struct OperatingPoint {
    double Enthalpy = 0;  // air-on enthalpy = room-air enthalpy, kJ/kg
    double Load = 0;      // room load, W (0.7 of it for every room type but 8)
    double Humidity = 0;  // relative humidity of the room air, fraction
    double Total = 0;     // total cooling capacity of the unit, kW
    double Sensible = 0;  // sensible cooling capacity, kW
};

// The operating point of a unit with coefficient set `set` in `room` at room temperature tr.
// Throws HeatGainError where the balance has no solution the formulas can give (no quadratic
// term, a dry coil in a room without fresh air, a result that is no finite number).
OperatingPoint RoomOperatingPoint(const TRoom& room, const TCoefs& set, double tr);

// The same for the room of slot `slot` of system `system`; the five results are written only
// when the whole computation succeeded.
void RoomOperatingPoint(const Project& project, std::int32_t system, std::int32_t slot, const TCoefs& set, double tr,
                        double& enthalpy, double& load, double& humidity, double& total, double& sensible);
