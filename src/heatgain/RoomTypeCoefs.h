#pragma once

// The coefficients of one room type (a row of room_), as the last room calculated left them.
struct TRoomTypeCoefs {
    double KL1 = 0;     // ratio of the plan's two sides
    double KSw = 0;     // share of an outer wall that is glazing
    double Kgven1 = 0;  // air changes per hour
    double Knp = 0;     // m² of floor per person
    double KQst = 0;    // outer opaque wall
    double KQw2 = 0;    // factor of the sun through a window with blinds
    double KQeq = 0;    // equipment, W/m²
    double KQl = 0;     // lighting, W/m²
    double Kgven2 = 0;  // fresh air, m³/h per m² of floor
    double Kgven3 = 0;  // fresh air, m³/h per person
    double KQsm = 0;    // wall to an unconditioned neighbour, per m²
    double KQfl = 0;    // floor, per m² of floor area
    double KQcel = 0;   // ceiling, per m² of floor area
    double KQw3 = 0;    // window transmission
    double KQpp = 0;    // total heat per person, W
    double KQpex = 0;   // sensible heat per person, W
};
