#pragma once

#include "RoomTypeCoefs.h"
#include "SolarRadiation.h"
#include "project/Project.h"

#include <QString>

#include <array>
#include <optional>

class Catalogue;

// The radiation a wall facing this orientation receives directly; none for a text that is
// no orientation.
std::optional<double> WallRadiation(const SolarRadiation& radiation, const QString& orientation);

// The six load components LoadK1..LoadK6 of a room, from its geometry, walls, gains, people
// and fresh air, the coefficients of its type, the city's climate and the sun of its latitude.
// Throws HeatGainError for a wall whose orientation is none of the eight.
std::array<double, 6> ComputeLoadComponents(const TRoom& room, const TRoomTypeCoefs& coefs,
                                            const CityValues& city, const SolarRadiation& radiation);

// Recomputes the load components of rooms[index] from its type's coefficients and the city
// (as a project file of the oldest form needs). Writes the components and the eight
// coefficients only when everything was read and computed.
void KoefAAA(Catalogue& catalogue, const CityValues& city, TRooms& rooms, int index, TRoomTypeCoefs& coefs);

// Stores the six components in the room.
void StoreLoadComponents(TRoom& room, const std::array<double, 6>& components);
