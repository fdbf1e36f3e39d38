/*
 * Turns text typed into the room editor into numbers, checks each against its entry's range,
 * stores it in the room record, and applies the wall combos. ReadEntryValue converts the text, and
 * ApplyRoomEntry sends the value to a rule that returns Stored, Restored or Ignored.
 * RangeLabelsFor shows the computed maxima from the same rate constants the rules check. The
 * height and wall-length rules read the type's catalogue row by name before writing anything, and
 * the outdoor temperature is worked out on a copy of every room.
 */
#include "RoomEntry.h"

#include "HeatGainError.h"
#include "RoomHeatGain.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueSql.h"
#include "messages.h"
#include "platform/NumberKeys.h"
#include "platform/QuotedValue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

using Extended = long double;

// The editor's ranges.
constexpr double MinArea = 3;
// The area's upper bound is exclusive, unlike the other fixed bounds, which within checks
// inclusively.
constexpr double MaxAreaExclusive = 1000;
constexpr double MinHeight = 2;
constexpr double MaxHeight = 10;
constexpr double MinRoomTemp = 20;
constexpr double MaxRoomTemp = 28;
constexpr double MinOutdoorTemp = 22;
constexpr double MaxOutdoorTemp = 35;
constexpr double MinWallLength = 1;
// These rates set both the maxima the rules accept and the maxima RangeLabelsFor shows.
constexpr Extended EquipmentPerArea = 0.3L;  // kW per m²
constexpr Extended LightingPerArea = 0.1L;   // kW per m²
constexpr Extended FreshAirPerVolume = 5;    // m³/h per m³
constexpr Extended PeoplePerArea = 2;        // people per m²
constexpr Extended WattsPerKilowatt = 1000;

// Bounds that are products of typed decimals (0.3 × 33.3 = 9.99) come out a hair off in binary;
// a value within this share of the bound counts as the bound, so that the largest value the
// label offers is also accepted.
constexpr Extended BoundTolerance = 1e-9L;

Extended tolerance(Extended bound)
{
    // The tolerance is relative above 1 and absolute below: a bound of 9.99 allows about 1e-8, and
    // a bound of 0.5 allows 1e-9.
    return BoundTolerance * std::max<Extended>(1, std::fabs(bound));
}

// value ≤ bound, allowing for the binary noise of the bound. False for NaN.
bool notAbove(Extended value, Extended bound)
{
    return value <= bound + tolerance(bound);
}

// value < bound, a value equal to the bound but for binary noise included in the refusal.
bool below(Extended value, Extended bound)
{
    // Example: with a wall area of 12, glazing of 12 and of 11.999999999995 are both refused,
    // while 11.9 is kept.
    return value < bound - tolerance(bound);
}

// low ≤ value ≤ high for fixed bounds. False for NaN.
bool within(double value, double low, double high)
{
    return value >= low && value <= high;
}

// 0 ≤ value ≤ a bound computed from the room's measures.
bool withinComputed(Extended value, Extended high)
{
    return value >= 0 && notAbove(value, high);
}

QString message(const char* text)
{
    return QString::fromUtf8(text);
}

// Round(x · 10) / 10.
double roundToTenth(Extended value)
{
    // Example: an area of 20 over a length of 3 gives 6.666…, which becomes 66.67, rounds to 67,
    // and gives walls of 6.7.
    return static_cast<double>(static_cast<Extended>(Round(value * 10)) / 10);
}

constexpr int WallCount = 4;

// Walls are numbered 0 … 3; any other number is the caller's fault.
void checkWall(int wall)
{
    // Checked before anything changes, so a bad index leaves the room untouched.
    if (wall < 0 || wall >= WallCount)
        throw std::out_of_range("wall index");
}

TWall& wallOf(TRoom& room, int wall)
{
    return room.Walls.at(static_cast<std::size_t>(wall));
}

const TWall& wallOf(const TRoom& room, int wall)
{
    return room.Walls.at(static_cast<std::size_t>(wall));
}

bool isOuter(const TWall& wall)
{
    // 'n' marks an outer wall; SetWallKind writes 's' for a wall to an adjacent room.
    return wall.Kind == QLatin1Char('n');
}

// --- Catalogue reads by the type's name; nothing is stored before they succeed. ---

CatalogueQuery& typeRow(Catalogue& catalogue, const char* sql, const QString& type)
{
    // The type name is bound as the only parameter. The result is the catalogue's shared query, so
    // each caller reads its fields right away, before another query runs.
    catalogue.Zapros(QString::fromUtf8(sql), {type});
    CatalogueQuery& query = catalogue.MS_QT();
    if (query.Eof())
        throw HeatGainError(message(HeatGainMessages::RoomTypeNotFound).arg(QuotedValue(type)));
    return query;
}

double readField(const CatalogueQuery& query, int field)
{
    return static_cast<double>(query.Fields(field).AsFloat());
}

double readGlazingShare(Catalogue& catalogue, const QString& type)
{
    return readField(typeRow(catalogue, CatalogueSql::RoomGlazingShareByName, type), 0);
}

// KSw, Kgven1, Kgven2 and Kgven3 of the type, over the current coefficients.
TRoomTypeCoefs readHeightCoefs(Catalogue& catalogue, const QString& type, const TRoomTypeCoefs& current)
{
    const CatalogueQuery& query = typeRow(catalogue, CatalogueSql::RoomHeightCoefsByName, type);
    // Starting from the current coefficients keeps every field except the four read; the caller
    // assigns the result only after all four were read.
    TRoomTypeCoefs coefs = current;
    coefs.KSw = readField(query, 0);
    coefs.Kgven1 = readField(query, 1);
    coefs.Kgven2 = readField(query, 2);
    coefs.Kgven3 = readField(query, 3);
    return coefs;
}

// --- The rules of the entries. ---

EntryOutcome keepIf(bool accepted, double& field, double value)
{
    if (!accepted)
        return EntryOutcome::Restored;
    field = value;
    return EntryOutcome::Stored;
}

EntryOutcome keepWholeIf(bool accepted, std::int32_t& field, double value)
{
    // A fractional value such as 2.5 is refused even when it is in range.
    if (!accepted || std::trunc(value) != value)
        return EntryOutcome::Restored;
    field = static_cast<std::int32_t>(value);
    return EntryOutcome::Stored;
}

// An outer wall whose glazing exceeds the wall gets the type's share of the wall as glazing.
void limitGlazing(TRoom& room, double glazingShare)
{
    for (TWall& wall : room.Walls) {
        const Extended wallArea = Extended(wall.Length) * room.Height;
        // Glazing within the tolerance of the wall's area is left alone. Example: length 4 and
        // height 3 give 12 m², and glazing of 13 with a share of 0.3 becomes 3.6.
        if (isOuter(wall) && !notAbove(wall.GlazingArea, wallArea))
            wall.GlazingArea = static_cast<double>(wallArea * glazingShare);
    }
}

EntryOutcome applyHeight(Catalogue& catalogue, TRoom& room, double value, const QString& type,
                         TRoomTypeCoefs& coefs)
{
    // The range is checked before the catalogue is read, so a refused height costs no query. The
    // read comes before the height is stored, so a failing read changes nothing.
    if (!within(value, MinHeight, MaxHeight))
        return EntryOutcome::Restored;
    const TRoomTypeCoefs read = readHeightCoefs(catalogue, type, coefs);
    room.Height = value;
    coefs = read;
    // Runs after the new height is stored, because the wall areas it compares depend on it.
    limitGlazing(room, coefs.KSw);
    return EntryOutcome::Stored;
}

// Wall k and its opposite wall take the length; the other two close the area.
EntryOutcome applyWallLength(Catalogue& catalogue, TRoom& room, int wall, double value, const QString& type,
                             TRoomTypeCoefs& coefs)
{
    checkWall(wall);
    // Written as a negation so that NaN is refused. Capping the length at the area keeps the other
    // pair's length, area / value, at 1 or more.
    if (!(value >= MinWallLength && value <= room.Area))
        return EntryOutcome::Restored;
    const double glazingShare = readGlazingShare(catalogue, type);
    const double other = roundToTenth(Extended(room.Area) / value);
    // Walls with the same parity as `wall` are its opposite pair. Example: area 20, wall 1, value
    // 4 give walls 1 and 3 a length of 4 and walls 0 and 2 a length of 5.
    for (int k = 0; k < WallCount; ++k)
        wallOf(room, k).Length = k % 2 == wall % 2 ? value : other;
    coefs.KSw = glazingShare;
    limitGlazing(room, glazingShare);
    return EntryOutcome::Stored;
}

EntryOutcome applyGlazing(TRoom& room, int wall, double value)
{
    TWall& w = wallOf(room, wall);
    if (!isOuter(w))
        return EntryOutcome::Ignored;
    // Example: a 4 m wall that is 3 m high takes glazing from 0 up to just under 12 m².
    return keepIf(value >= 0 && below(value, Extended(w.Length) * room.Height), w.GlazingArea, value);
}

// Every room slot holding another room than `edited` takes that room's total gain as its load.
void refreshSlotLoads(Project& project, std::size_t edited)
{
    for (TSystema& system : project.Systems) {
        for (TNum& slot : system.Slots) {
            const auto room = static_cast<std::size_t>(slot.Room);
            // Slots with a negative room number or a number past the last room are skipped.
            if (slot.Room >= 0 && room != edited && room < project.Rooms.size())
                slot.SlotLoad = project.Rooms[room].TotalGain;
        }
    }
}

// The outdoor temperature is the project's: every room takes it, the others are recomputed.
EntryOutcome applyOutdoorTemp(Project& project, std::size_t edited, double value)
{
    const TRoom& room = project.Rooms[edited];
    // Only the edited room's own temperature is compared; the other rooms take the value whatever
    // their room temperatures are.
    if (!(within(value, MinOutdoorTemp, MaxOutdoorTemp) && value > room.RoomTemp))
        return EntryOutcome::Restored;
    TRooms rooms = project.Rooms;  // stored only when every room's gains could be computed
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        rooms[i].OutdoorTemp = value;
        if (i != edited)
            TeploPrit(rooms, static_cast<int>(i));
    }
    // Nothing in the project changes before this move, so a TeploPrit that throws leaves the rooms
    // and the slot loads as they were.
    project.Rooms = std::move(rooms);
    refreshSlotLoads(project, edited);
    return EntryOutcome::Stored;
}

EntryOutcome applyRoomTemp(TRoom& room, double value)
{
    // The room temperature must be strictly below the outdoor one: with 25 outdoors, 25 is refused
    // and 24.5 is kept.
    return keepIf(within(value, MinRoomTemp, MaxRoomTemp) && value < room.OutdoorTemp, room.RoomTemp, value);
}

// Equipment and lighting are typed in kW and kept in W.
EntryOutcome applyKilowatts(double& field, double value, Extended maximum)
{
    if (!withinComputed(value, maximum))
        return EntryOutcome::Restored;
    // Example: an area of 33.3 allows 9.99 kW, the tolerance accepts a typed 9.99, and 9990 W is
    // stored.
    field = static_cast<double>(Extended(value) * WattsPerKilowatt);
    return EntryOutcome::Stored;
}

EntryOutcome applyFreshAir(TRoom& room, double value)
{
    // Example: an area of 20 and a height of 3 allow up to 300 m³/h.
    return keepWholeIf(withinComputed(value, FreshAirPerVolume * room.Area * room.Height), room.FreshAir, value);
}

EntryOutcome applyPeople(TRoom& room, double value)
{
    return keepWholeIf(withinComputed(value, PeoplePerArea * room.Area), room.People, value);
}

}  // namespace

bool IsWholeNumberEntry(RoomEntry entry)
{
    return entry == RoomEntry::FreshAir || entry == RoomEntry::People;
}

std::optional<QChar> FilterEntryKey(QChar key, QStringView fieldText, bool wholeNumber, QChar separator)
{
    return NumberFieldKey(key, fieldText, wholeNumber, separator);
}

QString RoomEntryText(const TRoom& room, RoomEntry entry, int wall, const NumberFormat& numbers)
{
    switch (entry) {
    case RoomEntry::Area:
        return numbers.toText(room.Area);
    case RoomEntry::Height:
        return numbers.toText(room.Height);
    case RoomEntry::RoomTemp:
        return numbers.toText(room.RoomTemp);
    case RoomEntry::OutdoorTemp:
        return numbers.toText(room.OutdoorTemp);
    case RoomEntry::Equipment:
        // Stored watts are shown as kW, so 9990 becomes 9.99.
        return numbers.toText(Extended(room.EquipmentGain) / WattsPerKilowatt);
    case RoomEntry::Lighting:
        return numbers.toText(Extended(room.LightingGain) / WattsPerKilowatt);
    case RoomEntry::FreshAir:
        return QString::number(room.FreshAir);
    case RoomEntry::People:
        return QString::number(room.People);
    case RoomEntry::WallLength:
        return numbers.toText(wallOf(room, wall).Length);
    case RoomEntry::Glazing:
        return numbers.toText(wallOf(room, wall).GlazingArea);
    }
    return {};
}

std::optional<double> ReadEntryValue(QStringView text, RoomEntry entry)
{
    const QStringView typed = text.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    // Only a base-10 integer is read, so 2.5 or 1e3 raises the error instead of being rounded.
    if (IsWholeNumberEntry(entry)) {
        bool ok = false;
        const int value = typed.toInt(&ok, 10);
        if (!ok)
            throw HeatGainError(message(HeatGainMessages::EntryNotWholeNumber).arg(QuotedValue(text.toString())));
        return value;
    }
    // A default NumberFormat is used, not the caller's, and the error quotes the text as typed,
    // untrimmed.
    const std::optional<long double> value = NumberFormat().userToNumber(typed);
    if (!value)
        throw HeatGainError(message(HeatGainMessages::EntryNotNumber).arg(QuotedValue(text.toString())));
    return static_cast<double>(*value);
}

RoomRangeLabels RangeLabelsFor(const TRoom& room, const NumberFormat& numbers)
{
    const Extended area = room.Area;
    // The equipment and lighting maxima are rounded to hundredths, the fresh air to a whole
    // number, and the people count is truncated. Example: an area of 33.3 shows 9.99 kW, 3.33 kW
    // and 66 people, and with a height of 2.5 the fresh air shows 416.
    const auto hundredths = [&numbers](Extended value) {
        return numbers.toText(static_cast<Extended>(Round(value * 100)) / 100);
    };
    RoomRangeLabels labels;
    labels.Equipment = QStringLiteral("Теплопритоки от оборудова-\rния, (0 - ")
                       + hundredths(EquipmentPerArea * area) + QStringLiteral(" кВт)");
    labels.Lighting = QStringLiteral("Теплопритоки от освещения,\r(0 - ") + hundredths(LightingPerArea * area)
                      + QStringLiteral(" кВт)");
    labels.FreshAir = QStringLiteral("Расход наружного воздуха,\r(0 - ")
                      + QString::number(Round(FreshAirPerVolume * room.Height * area))
                      + QStringLiteral(" куб.м/ч):");
    labels.People = QStringLiteral("Количество людей (0 - ") + QString::number(Trunc(PeoplePerArea * area))
                    + QStringLiteral(")");
    return labels;
}

EntryOutcome ApplyRoomEntry(Catalogue& catalogue, Project& project, int room, RoomEntry entry, int wall,
                            double value, const QString& typeText, TRoomTypeCoefs& coefs)
{
    const auto index = static_cast<std::size_t>(room);
    // at() throws for a room index outside the project before any rule runs.
    TRoom& record = project.Rooms.at(index);
    switch (entry) {
    case RoomEntry::Area:
        return ApplyAreaEntry(record, value);
    case RoomEntry::Height:
        return applyHeight(catalogue, record, value, typeText, coefs);
    case RoomEntry::RoomTemp:
        return applyRoomTemp(record, value);
    case RoomEntry::OutdoorTemp:
        return applyOutdoorTemp(project, index, value);
    case RoomEntry::Equipment:
        return applyKilowatts(record.EquipmentGain, value, EquipmentPerArea * record.Area);
    case RoomEntry::Lighting:
        return applyKilowatts(record.LightingGain, value, LightingPerArea * record.Area);
    case RoomEntry::FreshAir:
        return applyFreshAir(record, value);
    case RoomEntry::People:
        return applyPeople(record, value);
    case RoomEntry::WallLength:
        return applyWallLength(catalogue, record, wall, value, typeText, coefs);
    case RoomEntry::Glazing:
        return applyGlazing(record, wall, value);
    }
    return EntryOutcome::Restored;
}

EntryOutcome ApplyAreaEntry(TRoom& room, double value)
{
    // NaN fails both comparisons and is refused.
    return keepIf(value >= MinArea && value < MaxAreaExclusive, room.Area, value);
}

void SetWallKind(TRoom& room, int wall, bool adjacent)
{
    TWall& w = wallOf(room, wall);
    // Making a wall adjacent drops its glazing and blinds, which only outer walls carry. Making it
    // outer drops the conditioned neighbour, which only adjacent walls carry. Length and
    // orientation are kept either way.
    if (adjacent) {
        w.Kind = QLatin1Char('s');
        w.GlazingArea = 0;
        w.Blinds = 0;
    } else {
        w.Kind = QLatin1Char('n');
        w.NeighbourCooled = 0;
    }
}

void SetWallBlinds(TRoom& room, int wall, bool blinds)
{
    TWall& w = wallOf(room, wall);
    // A wall without glazing gets no blinds, whatever is asked.
    w.Blinds = blinds && w.GlazingArea != 0 ? 1 : 0;
}

void SetNeighbourCooled(TRoom& room, int wall, bool cooled)
{
    TWall& w = wallOf(room, wall);
    w.NeighbourCooled = cooled && !isOuter(w) ? 1 : 0;
}

int OrientationTurns(const TRoom& room, int wall, int chosen)
{
    const std::optional<int> current = OrientationIndex(wallOf(room, wall).Orientation);
    // Example: a wall at position 2 set to position 5 gives 3; the result lies in −7 … 7.
    return current ? chosen - *current : 0;
}

// Wall j faces two positions further than wall j − 1, so 2·(j − k) positions from wall k.
void SetWallOrientations(TRoom& room, int wall, int chosen)
{
    checkWall(wall);
    for (int k = 0; k < WallCount; ++k) {
        // The double modulo keeps negative sums in 0 … 7. Example: setting wall 3 to 0 puts wall 0
        // at (0 − 6) mod 8 = 2, wall 1 at 4 and wall 2 at 6.
        const int position = ((chosen + 2 * (k - wall)) % 8 + 8) % 8;
        wallOf(room, k).Orientation = OrientationTexts[static_cast<std::size_t>(position)];
    }
}
