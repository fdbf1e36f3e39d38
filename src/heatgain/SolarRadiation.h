#pragma once

// Solar radiation of the city's latitude (a radiation_ row), W/m² of glazing.
struct SolarRadiation {
    double north = 0;
    double n_east_west = 0;
    double east_west = 0;
    double s_east_west = 0;
    double south = 0;
    double no_rad = 0;  // what every window receives
};
