/*
 * Recalculates a room's heat gains for the room grid: one room at a time (ZapMass), every room
 * after a city change (ChCity), or only the two rounded gains (TeploPrit). A recalculation copies
 * the room, the project's city and the coefficients into a RoomWork. It then runs the staged steps
 * on that copy: city, type, plan and defaults, load components, gains. All three are committed
 * back only if no step threw. The stages stop early on an empty city, an empty type or a zero
 * area, and ZapMassOutcome records how far they got.
 */
#include "RoomHeatGain.h"

#include "HeatGainCatalogue.h"
#include "HeatGainError.h"
#include "LoadComponents.h"
#include "MoistAir.h"
#include "messages.h"
#include "platform/QuotedValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Extended = long double;

// Only rooms of this type keep their full gain; ComputeDesignGains scales every other type by 0.7.
constexpr std::uint8_t FullGainRoomType = 8;

// A room, the city and the coefficients as a recalculation changes them; stored back only
// when the whole recalculation succeeded.
struct RoomWork {
    TRoom room;
    CityValues city;
    TRoomTypeCoefs coefs;
};

QString message(const char* text)
{
    return QString::fromUtf8(text);
}

// Round(x · 10^decimals) / 10^decimals.
double roundTo(Extended value, int scale)
{
    return static_cast<double>(static_cast<Extended>(Round(value * scale)) / scale);
}

// The non-finite test and the bound keep the cast to int32 defined: a gain of 3e9 raises
// GainOutOfRange with the room's name instead of wrapping.
std::int32_t roundGain(Extended gain, const TRoom& room)
{
    if (!std::isfinite(static_cast<double>(gain)) || std::fabs(static_cast<double>(gain)) >= 2147483647.0)
        throw HeatGainError(message(HeatGainMessages::GainOutOfRange).arg(room.Name.text()));
    return static_cast<std::int32_t>(Round(gain));
}

// Fresh air: by volume, by floor area and by people, each rounded to 10 m³/h; the largest,
// but for type 1 only by area up to 20 m² and only by volume above.
std::int32_t freshAirDefault(const TRoom& room, const TRoomTypeCoefs& c)
{
    const Extended area = room.Area;
    // Example: area 18 and Kgven2 3 give 54 / 10 = 5.4, rounded to 5, so byArea is 50.
    const long long byVolume = Round(Extended(room.Height) * area * c.Kgven1 / 10) * 10;
    const long long byArea = Round(area * c.Kgven2 / 10) * 10;
    const long long byPeople = Round(Extended(room.People) * c.Kgven3 / 10) * 10;
    // Type 1 at 18 m² with byPeople 40 and byArea 50 takes 50; at 25 m² byArea is ignored and
    // byVolume competes with byPeople.
    if (room.RoomType == 1)
        return static_cast<std::int32_t>(std::max(byPeople, room.Area <= 20 ? byArea : byVolume));
    return static_cast<std::int32_t>(std::max({byVolume, byArea, byPeople}));
}

void storeGains(TRoom& room)
{
    // Both gains are rounded before either is stored, so an out-of-range sensible gain leaves
    // TotalGain unchanged too.
    const DesignGains gains = ComputeDesignGains(room);
    const std::int32_t total = roundGain(gains.Total, room);
    const std::int32_t sensible = roundGain(gains.Sensible, room);
    room.TotalGain = total;
    room.SensibleGain = sensible;
}

double gridArea(const QString& text, const NumberFormat& numbers)
{
    // A blank area cell counts as 0 in computeGains' comparison with the room's area.
    if (text.trimmed().isEmpty())
        return 0;
    const std::optional<long double> area = numbers.toNumber(text);
    if (!area)
        throw HeatGainError(message(HeatGainMessages::BadRoomArea).arg(QuotedValue(text)));
    return static_cast<double>(*area);
}

std::int32_t gridNumber(const QString& text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw HeatGainError(message(HeatGainMessages::BadRoomNumber).arg(QuotedValue(text)));
    return number;
}

// The city step: a city other than the project's moves the project to it and gives the room
// the city's outdoor temperature to 0.01.
void followCity(Catalogue& catalogue, RoomWork& work, const QString& city)
{
    const int index = ReadCityIndex(catalogue, city);
    // The same index leaves the outdoor temperature untouched, so a value already set on the work
    // copy (as ChCity does) survives.
    if (work.city.CityIndex == index)
        return;
    work.city.CityIndex = index;
    work.room.OutdoorTemp = roundTo(ReadCityTemperature(catalogue, city), 100);
}

// A type other than the room's: its number, height, room temperature and coefficients, and
// its defaults when the room already has walls.
void applyType(Catalogue& catalogue, RoomWork& work, const QString& type, ZapMassOutcome& outcome)
{
    // Choosing the room's own type again changes nothing, so its edited height, temperature and
    // defaults stay.
    if (work.room.RoomType == ReadRoomTypeNumber(catalogue, type))
        return;
    const RoomTypeDefaults defaults = ReadRoomTypeDefaults(catalogue, type, work.coefs);
    work.room.RoomType = static_cast<std::uint8_t>(defaults.Num);
    work.room.Height = defaults.h;
    work.room.RoomTemp = defaults.Tr;
    // Coefficients are read again by the numeric type now stored, so the defaults below and later
    // steps use this type's values.
    ReadTypeCoefs(catalogue, work.room.RoomType, work.coefs);
    outcome.TypeApplied = true;
    // A first wall of length 0 means no plan yet; computeGains then derives the plan and applies
    // the defaults itself.
    if (work.room.Walls[0].Length != 0) {
        ApplyRoomDefaults(work.room, work.coefs);
        outcome.DefaultsApplied = true;
    }
}

void computeGains(Catalogue& catalogue, RoomWork& work, const RoomGridRow& row, const NumberFormat& numbers)
{
    TRoom& room = work.room;
    // The number is parsed first, so a bad number cell throws before any catalogue read for this
    // room.
    room.Number = gridNumber(row.Number);
    room.Name = row.Name;
    ReadPlanCoefs(catalogue, row.Type, work.coefs);
    ReadTypeCoefs(catalogue, room.RoomType, work.coefs);
    // gridArea runs before the length test, so an unparseable area throws even for a room without
    // a plan.
    if (room.Area != gridArea(row.Area, numbers) || room.Walls[0].Length == 0) {
        DerivePlan(room, work.coefs);
        ApplyRoomDefaults(room, work.coefs);
    }
    const SolarRadiation radiation = ReadSolarRadiation(catalogue, work.city.CityLat);
    StoreLoadComponents(room, ComputeLoadComponents(room, work.coefs, work.city, radiation));
    storeGains(room);
}

ZapMassOutcome recalculate(Catalogue& catalogue, RoomWork& work, const RoomGridRow& row, const QString& city,
                           const NumberFormat& numbers)
{
    ZapMassOutcome outcome;
    // Each early return keeps the flags set so far, and the caller still commits the copy, e.g. a
    // new city and its temperature with no type.
    if (city.isEmpty())
        return outcome;
    followCity(catalogue, work, city);
    if (row.Type.isEmpty())
        return outcome;
    applyType(catalogue, work, row.Type, outcome);
    if (work.room.Area == 0)
        return outcome;
    computeGains(catalogue, work, row, numbers);
    outcome.GainsComputed = true;
    return outcome;
}

void commit(Project& project, std::size_t index, const RoomWork& work, TRoomTypeCoefs& coefs)
{
    // Reached only when recalculate returned, so a throw in any step leaves the project and the
    // coefficients as they were.
    project.Rooms[index] = work.room;
    project.City = work.city;
    coefs = work.coefs;
}

}  // namespace

DesignGains ComputeDesignGains(const TRoom& room)
{
    const Extended to = room.OutdoorTemp;
    const Extended tr = room.RoomTemp;
    // Indoor air is always taken at 50 % relative humidity; outdoor enthalpy is 1.7 per degree of
    // outdoor temperature plus LoadK5.
    const Extended h50 = EnthalpyFromHumidity(tr, 0.5L);
    const Extended hOut = 1.7L * to + room.LoadK5;
    const double density = AirDensityFromEnthalpy(to, hOut);
    const Extended transmission = room.LoadK1 * to - room.LoadK2 * tr;
    DesignGains gains;
    // Total uses the air's enthalpy difference and Sensible its temperature difference; both share
    // the transmission term. A type 3 room with a raw total of 1000 ends at 700.
    gains.Total = density * (hOut - h50) * room.LoadK6 + (transmission + room.LoadK3);
    gains.Sensible = density * (to - tr) * room.LoadK6 + (transmission + room.LoadK4);
    if (room.RoomType != FullGainRoomType) {
        gains.Total *= 0.7L;
        gains.Sensible *= 0.7L;
    }
    return gains;
}

void ApplyRoomDefaults(TRoom& room, const TRoomTypeCoefs& c)
{
    // Checked before any field changes, since the area is divided by Knp below; on the throw the
    // room is left as it was.
    if (c.Knp == 0)
        throw HeatGainError(message(HeatGainMessages::NoFloorPerPerson));
    for (TWall& wall : room.Walls) {
        if (wall.Kind == QLatin1Char('n'))
            wall.GlazingArea = static_cast<double>(Extended(room.Height) * wall.Length * c.KSw);
    }
    const Extended area = room.Area;
    // Equipment goes in steps of 200 and lighting in steps of 60: area 25 with KQl 20 gives 500 /
    // 60 ≈ 8.33, so 8 · 60 = 480.
    room.EquipmentGain = static_cast<double>(Round(area * c.KQeq / 200) * 200);
    room.LightingGain = static_cast<double>(Round(area * c.KQl / 60) * 60);
    const long long people = Round(area / c.Knp);
    // A room gets at least one person: 8 m² at 10 m² per person rounds to 1, and 3 m² rounds to 0
    // and becomes 1.
    room.People = people >= 1 ? static_cast<std::int32_t>(people) : 1;
    // Fresh air is set last because its by-people estimate uses the People just stored.
    room.FreshAir = freshAirDefault(room, c);
}

void DerivePlan(TRoom& room, const TRoomTypeCoefs& c)
{
    const Extended product = Extended(c.KL1) * room.Area;
    // A negative product yields 0 instead of the root of a negative number. A product whose root
    // rounds to 0 also ends at 0.
    const double first = product >= 0 ? roundTo(std::sqrt(product), 10) : 0;
    // Zero would be divided by below; the throw comes before any wall length is written.
    if (first == 0)
        throw HeatGainError(message(HeatGainMessages::NoWallLength).arg(room.Area));
    // Example: KL1 1.5 and area 24 give √36 = 6.0 for walls 1 and 3, and 24 / 6 = 4.0 for walls 2
    // and 4.
    const double second = roundTo(Extended(room.Area) / first, 10);
    room.Walls[0].Length = first;
    room.Walls[2].Length = first;
    room.Walls[1].Length = second;
    room.Walls[3].Length = second;
}

ZapMassOutcome ZapMass(Catalogue& catalogue, Project& project, int index, const RoomGridRow& row,
                       const QString& city, TRoomTypeCoefs& coefs, const NumberFormat& numbers)
{
    const std::size_t at = static_cast<std::size_t>(index);
    // at() rejects an index outside the rooms, a negative one becoming a huge size_t, before
    // anything is copied.
    RoomWork work{project.Rooms.at(at), project.City, coefs};
    const ZapMassOutcome outcome = recalculate(catalogue, work, row, city, numbers);
    commit(project, at, work, coefs);
    return outcome;
}

void TeploPrit(TRooms& rooms, int index)
{
    storeGains(rooms.at(static_cast<std::size_t>(index)));
}

void ChCity(Catalogue& catalogue, Project& project, const QString& city, const std::vector<RoomGridRow>& grid,
            TRoomTypeCoefs& coefs, const NumberFormat& numbers)
{
    // The climate is written straight into the project, not staged, so it stays even if a room
    // below throws.
    if (!city.isEmpty()) {
        const CityClimate climate = ReadCityClimate(catalogue, city);
        project.City.CityLat = climate.lat;
        project.City.CityEnt = climate.ent;
        project.City.CityTem = climate.tem;
        project.City.CityDdhp = climate.ddhp;
    }
    const std::size_t rooms = std::min(grid.size(), project.Rooms.size());
    for (std::size_t i = 0; i < rooms; ++i) {
        RoomWork work{project.Rooms[i], project.City, coefs};
        // followCity replaces this 0.1 value with the 0.01 one only while project.City holds
        // another index. The first committed room stores the new index, so later rooms keep the
        // 0.1 value.
        work.room.OutdoorTemp = roundTo(project.City.CityTem, 10);
        // With an empty city nothing is recalculated, but the new outdoor temperature is still
        // committed below.
        recalculate(catalogue, work, grid[i], city, numbers);
        // A throw from any room skips this commit and the rooms after it, leaving earlier rooms
        // updated.
        commit(project, i, work, coefs);
    }
    if (!city.isEmpty()) {
        const int index = ReadCityIndex(catalogue, city);
        // With no rooms the climate changes but the index stays.
        if (!project.Rooms.empty())
            project.City.CityIndex = index;
    }
}
