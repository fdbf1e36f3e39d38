#pragma once

#include "RoomTypeCoefs.h"
#include "SolarRadiation.h"

#include <QString>

class Catalogue;

// The catalogue reads of the heat-gain calculation, run on the heat-gain tab's own query
// (Catalogue::Zapros) with every value bound. Each takes the first row and throws
// HeatGainError when there is none; a catalogue fault raises CatalogueError.

struct CityClimate {
    int lat = 0;
    double ent = 0;
    double tem = 0;
    double ddhp = 0;
};

int ReadCityIndex(Catalogue& catalogue, const QString& city);
double ReadCityTemperature(Catalogue& catalogue, const QString& city);
CityClimate ReadCityClimate(Catalogue& catalogue, const QString& city);

// The Num of the room type of this name.
int ReadRoomTypeNumber(Catalogue& catalogue, const QString& type);

// Num, default height and room temperature of a type; KL1 and KSw go into coefs.
struct RoomTypeDefaults {
    int Num = 0;
    double h = 0;
    double Tr = 0;
};
RoomTypeDefaults ReadRoomTypeDefaults(Catalogue& catalogue, const QString& type, TRoomTypeCoefs& coefs);

// KL1 and KSw of the type of this name.
void ReadPlanCoefs(Catalogue& catalogue, const QString& type, TRoomTypeCoefs& coefs);

// The fourteen coefficients of the gains and components of type number `type`.
void ReadTypeCoefs(Catalogue& catalogue, int type, TRoomTypeCoefs& coefs);

// KQsm, KQfl, KQcel, KQw2, KQw3, KQpp, KQpex and KQst of type number `type`.
void ReadComponentCoefs(Catalogue& catalogue, int type, TRoomTypeCoefs& coefs);

SolarRadiation ReadSolarRadiation(Catalogue& catalogue, int latitude);
