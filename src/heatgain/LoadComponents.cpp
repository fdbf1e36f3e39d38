/*
 * Computes a room's six load components and stores them. ComputeLoadComponents fills a local array
 * in this order: wall and floor/ceiling transmission, then window transmission and sun from
 * wallSun's per-wall data, then the internal, people, city and fresh-air components. KoefAAA reads
 * the type's coefficients and the latitude's radiation, computes the components, and writes the
 * room and the caller's coefficients last, so a failed read or a non-finite result leaves both as
 * they were.
 */
#include "LoadComponents.h"

#include "HeatGainCatalogue.h"
#include "HeatGainError.h"
#include "messages.h"
#include "platform/QuotedValue.h"

#include <cmath>

namespace {

using Extended = long double;

// Each component is kept as a double after every step, as the stored record holds it.
void grow(double& component, Extended term)
{
    // The sum is formed in long double and rounded back to double at once, so each grow call
    // rounds exactly once.
    component = static_cast<double>(component + term);
}

struct WallSun {
    Extended glazing = 0;  // m²
    Extended blinds = 1;   // factor of the sun through this window
    Extended direct = 0;   // direct radiation by orientation, W/m²
    Extended solar = 0;    // glazing · direct · blinds
};

// Throws on the first wall, in order 0 … 3, whose orientation WallRadiation does not know, and the
// message numbers walls from 1. A wall with blinds gets the type's KQw2 as its factor.
std::array<WallSun, 4> wallSun(const TRoom& room, const TRoomTypeCoefs& coefs, const SolarRadiation& radiation)
{
    std::array<WallSun, 4> sun;
    for (std::size_t k = 0; k < 4; ++k) {
        const TWall& wall = room.Walls[k];
        const std::optional<double> direct = WallRadiation(radiation, wall.Orientation);
        if (!direct) {
            throw HeatGainError(QString::fromUtf8(HeatGainMessages::BadOrientation)
                                    .arg(k + 1)
                                    .arg(QuotedValue(wall.Orientation.text())));
        }
        sun[k].glazing = wall.GlazingArea;
        sun[k].blinds = wall.Blinds ? Extended(coefs.KQw2) : 1.0L;
        sun[k].direct = *direct;
        sun[k].solar = sun[k].glazing * sun[k].direct * sun[k].blinds;
    }
    return sun;
}

// Transmission through the walls: outer walls by their opaque area, walls to an
// unconditioned neighbour by their whole area; a conditioned neighbour adds nothing.
void addWalls(const TRoom& room, const TRoomTypeCoefs& c, const CityValues& city, std::array<double, 6>& k)
{
    for (const TWall& wall : room.Walls) {
        // Example: length 4 and height 3 give 12 m², and an outer wall with 2 m² of glazing adds
        // its opaque 10 m² term to components 0 and 1 alike.
        const Extended area = Extended(wall.Length) * room.Height;
        if (wall.Kind == QLatin1Char('n')) {
            const Extended term = (area - wall.GlazingArea) * c.KQst / (c.KQst + 0.0002L * city.CityDdhp);
            grow(k[0], term);
            grow(k[1], term);
        } else if (!wall.NeighbourCooled) {
            grow(k[0], area * c.KQsm / 4);
            grow(k[1], area * c.KQsm / 2);
            grow(k[2], area * c.KQsm * 8.5L);
        }
    }
}

void addFloorAndCeiling(const TRoom& room, const TRoomTypeCoefs& c, std::array<double, 6>& k)
{
    const Extended area = room.Area;
    grow(k[0], area * c.KQfl / 4 + area * c.KQcel / 4);
    grow(k[1], area * c.KQfl / 2 + area * c.KQcel / 2);
    grow(k[2], area * c.KQfl * 9 + area * c.KQcel * 8);
}

// Windows: transmission, the diffuse sun on every window, and the peak sun on each window
// that receives the most (every window reaching the maximum adds its own term).
void addWindows(const std::array<WallSun, 4>& sun, const TRoomTypeCoefs& c, const CityValues& city,
                const SolarRadiation& radiation, std::array<double, 6>& k)
{
    const Extended glazing = sun[0].glazing + sun[1].glazing + sun[2].glazing + sun[3].glazing;
    const Extended transmission = glazing * c.KQw3 / (0.00005L * city.CityDdhp + 0.2L);
    grow(k[0], transmission);
    grow(k[1], transmission);
    const Extended shaded = sun[0].glazing * sun[0].blinds + sun[1].glazing * sun[1].blinds
        + sun[2].glazing * sun[2].blinds + sun[3].glazing * sun[3].blinds;
    grow(k[2], shaded * radiation.no_rad);
    // A wall counts as a peak when its solar product is at least every other wall's, so tied walls
    // each add their own term. An unglazed wall that ties adds nothing, because its term is
    // multiplied by zero glazing.
    for (std::size_t w = 0; w < 4; ++w) {
        bool largest = true;
        for (std::size_t other = 0; other < 4; ++other)
            largest = largest && (other == w || sun[w].solar >= sun[other].solar);
        if (largest)
            grow(k[2], sun[w].glazing * sun[w].blinds * (sun[w].direct - radiation.no_rad));
    }
}

}  // namespace

std::optional<double> WallRadiation(const SolarRadiation& radiation, const QString& orientation)
{
    // The eight texts map onto five radiation fields; each pair of texts tested together shares
    // one field.
    if (orientation == QStringLiteral("С"))
        return radiation.north;
    if (orientation == QStringLiteral("СВ") || orientation == QStringLiteral("СЗ"))
        return radiation.n_east_west;
    if (orientation == QStringLiteral("В") || orientation == QStringLiteral("З"))
        return radiation.east_west;
    if (orientation == QStringLiteral("ЮВ") || orientation == QStringLiteral("ЮЗ"))
        return radiation.s_east_west;
    if (orientation == QStringLiteral("Ю"))
        return radiation.south;
    return std::nullopt;
}

std::array<double, 6> ComputeLoadComponents(const TRoom& room, const TRoomTypeCoefs& coefs,
                                            const CityValues& city, const SolarRadiation& radiation)
{
    std::array<double, 6> k{};
    addWalls(room, coefs, city, k);
    addFloorAndCeiling(room, coefs, k);
    addWindows(wallSun(room, coefs, radiation), coefs, city, radiation, k);
    const Extended internal = Extended(room.EquipmentGain) + room.LightingGain;
    // Component 3 must be taken before component 2 is overwritten. Both start from the sun and
    // transmission total in k[2] and differ only by the people coefficient (KQpex against KQpp).
    k[3] = static_cast<double>(k[2] + internal + Extended(room.People) * coefs.KQpex);
    k[2] = static_cast<double>(k[2] + internal + Extended(room.People) * coefs.KQpp);
    k[4] = static_cast<double>(Extended(city.CityEnt) - 1.7L * city.CityTem);
    k[5] = static_cast<double>(Extended(room.FreshAir) / 3.6L);
    // A zero denominator among the coefficients or an overflow shows up here as an infinity or
    // NaN, and the whole array is refused under the room's name.
    for (double component : k) {
        if (!std::isfinite(component))
            throw HeatGainError(QString::fromUtf8(HeatGainMessages::GainOutOfRange).arg(room.Name.text()));
    }
    return k;
}

void StoreLoadComponents(TRoom& room, const std::array<double, 6>& k)
{
    room.LoadK1 = k[0];
    room.LoadK2 = k[1];
    room.LoadK3 = k[2];
    room.LoadK4 = k[3];
    room.LoadK5 = k[4];
    room.LoadK6 = k[5];
}

void KoefAAA(Catalogue& catalogue, const CityValues& city, TRooms& rooms, int index, TRoomTypeCoefs& coefs)
{
    TRoom& room = rooms.at(static_cast<std::size_t>(index));
    // The reads work on a copy, so a throw from either read or from the computation leaves the
    // caller's coefficients unchanged. StoreLoadComponents cannot throw, so the room and the
    // coefficients change together.
    TRoomTypeCoefs read = coefs;
    ReadComponentCoefs(catalogue, room.RoomType, read);
    const SolarRadiation radiation = ReadSolarRadiation(catalogue, city.CityLat);
    const std::array<double, 6> components = ComputeLoadComponents(room, read, city, radiation);
    StoreLoadComponents(room, components);
    coefs = read;
}
