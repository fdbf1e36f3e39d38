#pragma once

#include "platform/NumberFormat.h"
#include "project/Project.h"

#include <QChar>
#include <QString>

#include <array>

class Catalogue;

// The heat load of one room worked out component by component, as the room's heat-load sheet
// and the heat-gain summary show it: every component recomputed from the room's own inputs, the
// city's climate, the coefficients of the room type and the sun of the city's latitude. Nothing
// of the project is changed; the totals stored in the room play no part.

// The room slot that serves a room: system and slot index (from 0), -1 and -1 for none.
struct RoomSlot {
    int system = -1;
    int slot = -1;
};

// The last slot, in system order and within a system in slot order, whose room is `room`.
RoomSlot FindRoomSlot(const Project& project, int room);

// The indoor relative humidity (a fraction) the sheet works with: the humidity of the slot that
// serves the room when mode is 'o' (the reports tab), otherwise 0.5 (also for a room that no
// slot serves).
double SheetIndoorHumidity(const Project& project, int room, QChar mode);

// The coefficients of a room type that the sheet uses (a room_ row).
struct RoomCoefs {
    long double KQst = 0;   // outer walls
    long double KQsm = 0;   // walls to adjacent rooms
    long double KQfl = 0;   // ceiling
    long double KQcel = 0;  // floor
    long double KQw2 = 0;   // factor of glazing with blinds
    long double KQw3 = 0;   // glazing heat transfer
    long double KQpp = 0;   // total heat of one person, W
    long double KQpex = 0;  // sensible heat of one person, W
};

// The sun on the glazing of walls 1 to 4 (the radiation_ column of each wall's orientation) and
// on glazing without direct sun (no_rad), W/m².
struct WallRadiations {
    std::array<long double, 4> Own{};
    long double NoSun = 0;
};

// The glazing of one wall as the glazing rule sees it: its gain with the radiation of its own
// orientation, its gain with the radiation of glazing without direct sun, and that own radiation.
struct WallGlazingGain {
    long double OwnGain = 0;
    long double NoSunGain = 0;
    long double OwnRadiation = 0;
};

// What the glazing rule decided: the gain of each wall's glazing and the radiation its solar
// row shows.
struct GlazingChoice {
    std::array<long double, 4> Gains{};
    std::array<long double, 4> RadiationUsed{};
};

// Only the glazing with the largest gain counts with the sun of its own orientation. Walls 1 to
// 4 are looked at in turn with the gains as they stand: a wall whose gain is at least every
// other gain keeps its gain and radiation, and every other wall is recounted with the no-sun
// radiation. The last wall that passes decides the radiation shown.
GlazingChoice GlazingMaxRule(const std::array<WallGlazingGain, 4>& walls, long double noSun);

// A number as the sheet prints it; an empty text leaves its cell empty.
struct SheetNumber {
    long double value = 0;
    QString text;
};

// One calculation row of the sheet: where (wall, size), the three factors A, B and C and the
// printed result, and what the row adds to the total and to the sensible load (W). Glazing rows
// add nothing here: the glazing adds RoomLoadTerms::GlazingGains.
struct SheetRow {
    bool Shown = false;
    QString Place;
    SheetNumber A;
    SheetNumber B;
    SheetNumber C;
    SheetNumber Result;
    long double Term = 0;
    long double SensibleTerm = 0;
};

// The three printed values of an air state: temperature, relative humidity (whole per cent)
// and enthalpy (to 0.1 kJ/kg).
struct AirStateTexts {
    QString Temperature;
    QString Humidity;
    QString Enthalpy;
};

// Every value of one room's heat-load sheet.
struct RoomLoadTerms {
    long double IndoorRh = 0;         // %, unrounded
    long double IndoorEnthalpy = 0;   // kJ/kg
    long double OutdoorEnthalpy = 0;  // kJ/kg
    long double OutdoorRh = 0;        // %
    long double AirFactor = 0;        // outdoor air density / 3.6
    AirStateTexts Indoor;
    AirStateTexts Outdoor;

    std::array<SheetRow, 4> SolarGlazing;
    std::array<SheetRow, 4> GlazingTransfer;
    std::array<SheetRow, 4> OuterWalls;
    std::array<SheetRow, 4> AdjacentWalls;
    SheetRow Ceiling;
    SheetRow Floor;
    SheetRow FreshAir;
    SheetRow People;
    SheetRow Lighting;
    SheetRow Equipment;
    std::array<long double, 4> GlazingGains{};  // W, after the glazing rule

    long double MaxTotal = 0;     // W
    long double MaxSensible = 0;  // W
    long long MaxTotalShown = 0;
    long long MaxSensibleShown = 0;
    long long DesignTotalShown = 0;     // with the room factor 0.7 (1 for type 8)
    long long DesignSensibleShown = 0;

    // The glazing of all four walls, W.
    long double GlazingTerm() const;
    // Outer walls, adjacent walls, ceiling and floor, W.
    long double EnvelopeTerm() const;
};

// The sheet's values of `room` of the project at indoor humidity phi (a fraction), computed from
// the catalogue rows given. Throws HeatGainError when a formula divides by zero or gives no
// finite value.
RoomLoadTerms ComputeRoomLoadTerms(const TRoom& room, const CityValues& city, const RoomCoefs& coefs,
                                   const WallRadiations& radiation, double phi, const NumberFormat& numbers);

// The same, reading the room type's coefficients and the sun of the city's latitude through the
// reports query (MS_QOt). A missing catalogue row or a wall orientation that is none of the
// eight throws HeatGainError; a catalogue fault raises CatalogueError.
RoomLoadTerms ComputeRoomLoadTerms(Catalogue& catalogue, const Project& project, int room, double phi,
                                   const NumberFormat& numbers);

// The catalogue reads of the sheet, each taking the first row in table order; the rows of each
// key are read once for the life of the catalogue object.
RoomCoefs ReadRoomCoefs(Catalogue& catalogue, int roomType);
WallRadiations ReadWallRadiations(Catalogue& catalogue, const TRoom& room, int latitude);
