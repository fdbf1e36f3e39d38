#pragma once

#include "TRoom.h"
#include "TSystema.h"

#include <cstdint>

// The climate of the project's city (table City_), read by the heat-gain calculation.
struct CityValues {
    std::int32_t CityIndex = 0;  // Ind of the city, kept in the project file
    std::int32_t CityLat = 0;    // latitude, key of radiation_
    double CityTem = 0;          // outdoor design temperature, °C
    double CityEnt = 0;          // outdoor design enthalpy, kJ/kg
    double CityDdhp = 0;         // degree-days of the heating season
    friend bool operator==(const CityValues&, const CityValues&) = default;
};

// The project in memory: the rooms (planner only), the systems and the city.
struct Project {
    TRooms Rooms;
    TSystemas Systems;
    CityValues City;
    friend bool operator==(const Project&, const Project&) = default;
};
