/*
 * Builds one room's heat-gain sheet. Each wall gets rows for its glazing's solar and conductive
 * gain and for it as an outer or adjacent wall; ceiling, floor, fresh air, people, lighting and
 * equipment get one row each. Every row holds the shown figures A, B, C and Result beside the
 * unrounded Term and SensibleTerm that the totals add. The catalogue overload reads the type's
 * coefficients and the wall radiations, both remembered per key in the catalogue. It passes them
 * to the pure overload, which computes air states, picks the sunlit glazing, fills the rows, sums
 * totals and rejects non-finite values.
 */
#include "RoomLoadTerms.h"

#include "HeatGainError.h"
#include "MoistAir.h"
#include "catalogue/Catalogue.h"
#include "messages.h"
#include "platform/QuotedValue.h"

#include <cmath>
#include <utility>

namespace {

// The ? is bound to the room type number; the select order is the order in which ReadRoomCoefs
// fills RoomCoefs.
constexpr char RoomCoefsByNumber[] =
    "select KQst, KQsm, KQfl, KQcel, KQw2, KQw3, KQpp, KQpex from room_ where Num = ? ORDER BY rowid";
// %1 to %4: the radiation_ columns of walls 1 to 4, only ever taken from RadiationColumns.
constexpr char WallRadiationsByLatitude[] =
    "select %1, %2, %3, %4, no_rad from radiation_ where lat = ? ORDER BY rowid";

// The radiation_ column that holds the sun of each wall orientation.
const std::array<std::pair<QString, QString>, 8> RadiationColumns = {{
    {QStringLiteral("С"), QStringLiteral("north")},
    {QStringLiteral("СВ"), QStringLiteral("n_east_west")},
    {QStringLiteral("СЗ"), QStringLiteral("n_east_west")},
    {QStringLiteral("В"), QStringLiteral("east_west")},
    {QStringLiteral("З"), QStringLiteral("east_west")},
    {QStringLiteral("ЮВ"), QStringLiteral("s_east_west")},
    {QStringLiteral("ЮЗ"), QStringLiteral("s_east_west")},
    {QStringLiteral("Ю"), QStringLiteral("south")},
}};

const std::array<QString, 4> AdjacentWallNames = {QStringLiteral("1-ая стена: "), QStringLiteral("2-ая стена: "),
                                                  QStringLiteral("3-я стена: "), QStringLiteral("4-ая стена: ")};

// x rounded to 1/scale, halves to even.
Extended roundedTo(Extended x, int scale)
{
    return Extended(Round(x * scale)) / scale;
}

// R1, R2 and R3 round to 0.1, 0.01 and 0.001 for the figures the sheet shows.
Extended R1(Extended x)
{
    return roundedTo(x, 10);
}

Extended R2(Extended x)
{
    return roundedTo(x, 100);
}

Extended R3(Extended x)
{
    return roundedTo(x, 1000);
}

// What every row needs: the room, its coefficients and climate, and the number format.
struct Inputs {
    const TRoom& room;
    const CityValues& city;
    const RoomCoefs& c;
    const NumberFormat& numbers;
    // These initialisers read room, city and c, so those references must stay declared above them;
    // the four-value aggregate initialisation leaves these to their defaults.
    Extended Tr = room.RoomTemp;
    Extended Ts = room.OutdoorTemp;
    // Example: CityDdhp 4000 gives a glass denominator of 0.2 + 0.2 = 0.4 and a wall denominator
    // of KQst + 0.8.
    Extended glassDenominator = 0.2L + 0.00005L * city.CityDdhp;
    Extended wallDenominator = c.KQst + 0.0002L * city.CityDdhp;

    const TWall& wall(int k) const { return room.Walls[std::size_t(k)]; }
    // Blinds scale glazing gains by KQw2; a wall without blinds keeps factor 1.
    Extended blinds(int k) const { return wall(k).Blinds ? c.KQw2 : 1.0L; }
    QString text(Extended x) const { return numbers.toText(x); }
    SheetNumber number(Extended x) const { return {x, text(x)}; }
    // whole rounds the value itself, so the shown text and the stored value agree.
    SheetNumber whole(Extended x) const { return number(Extended(Round(x))); }
};

SheetRow solarRow(const Inputs& in, int k, Extended used)
{
    SheetRow row;
    const TWall& wall = in.wall(k);
    row.Shown = wall.GlazingArea > 0;
    if (!row.Shown)
        return row;
    const Extended glazing = wall.GlazingArea;
    // Display only: the row sets no Term, since the glazing total comes from the GlazingGains that
    // GlazingMaxRule chose.
    const Extended solar = used * in.blinds(k) * glazing;
    row.Place = wall.Orientation;
    row.A = in.number(glazing);
    row.B = in.number(used);
    row.C = in.number(in.blinds(k));
    // Wall 1's result is first taken to a tenth, so it can print one more than another wall's.
    row.Result = in.whole(k == 0 ? R1(solar) : solar);
    return row;
}

SheetRow glazingTransferRow(const Inputs& in, int k)
{
    SheetRow row;
    const TWall& wall = in.wall(k);
    row.Shown = wall.GlazingArea > 0;
    if (!row.Shown)
        return row;
    const Extended glazing = wall.GlazingArea;
    row.Place = wall.Orientation;
    row.A = in.number(glazing);
    // B shows the transfer coefficient to 0.1 while Result uses it unrounded. Like solarRow, this
    // row carries no Term; chooseGlazing counts the transfer.
    row.B = in.number(R1(in.c.KQw3 / in.glassDenominator));
    row.C = in.number(in.Ts - in.Tr);
    row.Result = in.whole((in.Ts - in.Tr) * in.c.KQw3 * glazing / in.glassDenominator);
    return row;
}

SheetRow outerWallRow(const Inputs& in, int k)
{
    SheetRow row;
    const TWall& wall = in.wall(k);
    row.Shown = wall.Kind == QLatin1Char('n');
    if (!row.Shown)
        return row;
    // Opaque part of the wall is its full area less the glazing: 6 m by 3 m with 2.54 m² of glass
    // is 15.46, shown in A as 15.5.
    const Extended opaque = Extended(wall.Length) * in.room.Height - wall.GlazingArea;
    row.Place = wall.Orientation.text() + QLatin1Char('(') + in.text(wall.Length) + QLatin1Char('x')
                + in.text(in.room.Height) + QStringLiteral(" - ") + in.text(wall.GlazingArea) + QLatin1Char(')');
    row.A = in.number(R1(opaque));
    row.B = in.number(R2(in.c.KQst / in.wallDenominator));
    row.C = in.number(in.Ts - in.Tr);
    // Result multiplies the shown 15.5 so it matches the printed product, while Term keeps 15.46
    // for the totals.
    row.Result = in.whole(R1(opaque) * in.c.KQst * (in.Ts - in.Tr) / in.wallDenominator);
    row.Term = row.SensibleTerm = opaque * in.c.KQst * (in.Ts - in.Tr) / in.wallDenominator;
    return row;
}

// A wall to an adjacent room: its whole area at the temperature the neighbour is assumed to
// have. A conditioned neighbour adds nothing, though the row still shows its product.
SheetRow adjacentWallRow(const Inputs& in, int k)
{
    SheetRow row;
    const TWall& wall = in.wall(k);
    row.Shown = wall.Kind != QLatin1Char('n');
    if (!row.Shown)
        return row;
    const Extended area = Extended(wall.Length) * in.room.Height;
    // Assumed temperature difference to the neighbour: with Ts 30 and Tr 22, (30 − 44) / 4 + 8.5 =
    // 5.
    const Extended Ct = (in.Ts - 2 * in.Tr) / 4 + 8.5L;
    row.Place = AdjacentWallNames[std::size_t(k)] + in.text(wall.Length) + QLatin1Char('x') + in.text(in.room.Height);
    row.A = in.number(R1(area));
    row.B = in.number(in.c.KQsm);
    row.C = in.number(Ct);
    row.Result = in.whole(R1(area) * in.c.KQsm * Ct);
    if (!wall.NeighbourCooled)
        row.Term = row.SensibleTerm = area * in.c.KQsm * Ct;
    return row;
}

// The ceiling (offset 9) or the floor (offset 8) over the room's area.
SheetRow horizontalRow(const Inputs& in, Extended coefficient, Extended offset)
{
    SheetRow row;
    row.Shown = true;
    // With Ts 30 and Tr 22 the difference is −3.5 + offset, e.g. 5.5 at offset 9.
    const Extended difference = (in.Ts - 2 * in.Tr) / 4 + offset;
    row.Place = in.text(in.wall(0).Length) + QStringLiteral(" x ") + in.text(in.wall(1).Length);
    row.A = in.number(in.room.Area);
    row.B = in.number(coefficient);
    row.C = in.number(difference);
    row.Term = row.SensibleTerm = in.room.Area * coefficient * difference;
    row.Result = in.whole(row.Term);
    return row;
}

SheetRow freshAirRow(const Inputs& in, Extended density, Extended indoorEnthalpy, Extended outdoorEnthalpy)
{
    SheetRow row;
    row.Shown = true;
    const Extended flow = in.room.FreshAir;
    row.A = in.number(flow);
    // B shows density / 3.6 to 0.001 and C the enthalpy difference to 0.1; Result comes from the
    // unrounded Term.
    row.B = in.number(R3(density / 3.6L));
    row.C = in.number(R1(outdoorEnthalpy - indoorEnthalpy));
    // Term uses the enthalpy difference (total gain), SensibleTerm the temperature difference of
    // the same air flow.
    row.Term = density * (outdoorEnthalpy - indoorEnthalpy) * flow / 3.6L;
    row.SensibleTerm = density * (in.Ts - in.Tr) * flow / 3.6L;
    row.Result = in.whole(row.Term);
    return row;
}

SheetRow peopleRow(const Inputs& in)
{
    SheetRow row;
    row.Shown = true;
    const Extended people = in.room.People;
    row.A = in.number(people);
    row.B = in.number(in.c.KQpp);
    row.Term = people * in.c.KQpp;
    // Per person the total uses KQpp and the sensible part KQpex; Result shows the total
    // unrounded.
    row.SensibleTerm = people * in.c.KQpex;
    row.Result = in.number(row.Term);
    return row;
}

// Lighting or equipment: the gain as entered.
SheetRow gainRow(const Inputs& in, Extended gain)
{
    SheetRow row;
    row.Shown = true;
    row.Result = in.number(gain);
    // Lighting and equipment count wholly as sensible gain.
    row.Term = row.SensibleTerm = gain;
    return row;
}

GlazingChoice chooseGlazing(const Inputs& in, const WallRadiations& radiation)
{
    std::array<WallGlazingGain, 4> walls;
    for (int k = 0; k < 4; ++k) {
        const Extended glazing = in.wall(k).GlazingArea;
        // The conductive transfer is added to both alternatives, so only the radiation part
        // differs between sun and no sun.
        const Extended transfer = glazing * in.c.KQw3 * (in.Ts - in.Tr) / in.glassDenominator;
        const Extended own = radiation.Own[std::size_t(k)];
        walls[std::size_t(k)] = {glazing * own * in.blinds(k) + transfer,
                                 glazing * radiation.NoSun * in.blinds(k) + transfer, own};
    }
    return GlazingMaxRule(walls, radiation.NoSun);
}

void computeAirStates(const Inputs& in, double phi, RoomLoadTerms& t)
{
    // phi is a fraction: 0.5 shows as 50.
    t.IndoorRh = Extended(phi) * 100;
    t.IndoorEnthalpy = EnthalpyFromHumidity(in.Tr, phi);
    // The city's design enthalpy, shifted by 1.7 per degree the room's outdoor temperature departs
    // from the city's: Ts equal to CityTem gives CityEnt, and 2 degrees warmer adds 3.4.
    t.OutdoorEnthalpy = 1.7L * in.Ts + in.city.CityEnt - 1.7L * in.city.CityTem;
    t.OutdoorRh = 100 * HumidityFromEnthalpy(in.Ts, t.OutdoorEnthalpy);
    t.Indoor = {in.text(in.Tr), in.text(Extended(Round(t.IndoorRh))), in.text(R1(t.IndoorEnthalpy))};
    t.Outdoor = {in.text(in.Ts), in.text(Extended(Round(t.OutdoorRh))), in.text(R1(t.OutdoorEnthalpy))};
}

void computeTotals(const TRoom& room, RoomLoadTerms& t)
{
    // Envelope, glazing, equipment and lighting are shared; only fresh air and people differ
    // between total and sensible.
    const Extended common = t.EnvelopeTerm() + t.GlazingTerm() + t.Equipment.Term + t.Lighting.Term;
    t.MaxTotal = common + t.FreshAir.Term + t.People.Term;
    t.MaxSensible = common + t.FreshAir.SensibleTerm + t.People.SensibleTerm;
    t.MaxTotalShown = Round(t.MaxTotal);
    t.MaxSensibleShown = Round(t.MaxSensible);
    // The design load allows for the uneven load and the inertia of the walls; a room of type 8
    // is designed for its full load.
    const Extended factor = room.RoomType == 8 ? 1.0L : 0.7L;
    t.DesignTotalShown = Round(factor * t.MaxTotal);
    t.DesignSensibleShown = Round(factor * t.MaxSensible);
}

bool rowIsFinite(const SheetRow& row)
{
    for (Extended x : {row.A.value, row.B.value, row.C.value, row.Result.value, row.Term, row.SensibleTerm})
        if (!std::isfinite(x))
            return false;
    return true;
}

// A zero denominator (coefficients and degree-days that cancel) leaves an infinity or no number
// somewhere; the sheet is not written with it.
void requireFinite(const RoomLoadTerms& t, const TRoom& room)
{
    bool finite = true;
    for (Extended x : {t.IndoorEnthalpy, t.OutdoorEnthalpy, t.OutdoorRh, t.AirFactor, t.MaxTotal, t.MaxSensible})
        finite = finite && std::isfinite(x);
    for (const std::array<SheetRow, 4>* rows : {&t.SolarGlazing, &t.GlazingTransfer, &t.OuterWalls, &t.AdjacentWalls})
        for (const SheetRow& row : *rows)
            finite = finite && rowIsFinite(row);
    for (const SheetRow* row : {&t.Ceiling, &t.Floor, &t.FreshAir, &t.People, &t.Lighting, &t.Equipment})
        finite = finite && rowIsFinite(*row);
    if (!finite)
        throw HeatGainError(QString::fromUtf8(HeatGainMessages::GainOutOfRange).arg(room.Name.text()));
}

QString radiationColumn(const TWall& wall, int k)
{
    for (const auto& [orientation, column] : RadiationColumns)
        if (wall.Orientation == orientation)
            return column;
    // Walls are numbered 1 to 4 in the message.
    throw HeatGainError(QString::fromUtf8(HeatGainMessages::BadOrientation).arg(k + 1).arg(QuotedValue(wall.Orientation.text())));
}

// Runs the query on the reports query and stands on its first row; none is reported as missing.
CatalogueQuery& firstRow(Catalogue& catalogue, const QString& sql, int key, const QString& missing)
{
    // The query runs on the shared reports query MS_QOt, and the returned reference points at it,
    // so its fields must be read before another query runs on it.
    catalogue.ZaprosOt(sql, {key});
    if (catalogue.MS_QOt.Eof())
        throw HeatGainError(missing);
    return catalogue.MS_QOt;
}

}  // namespace

RoomSlot FindRoomSlot(const Project& project, int room)
{
    RoomSlot found;
    for (std::size_t s = 0; s < project.Systems.size(); ++s) {
        const std::vector<TNum>& roomSlots = project.Systems[s].Slots;
        // A later match overwrites an earlier one, so the result is the last slot holding the
        // room, systems in order and then slots; none found leaves the defaults.
        for (std::size_t n = 0; n < roomSlots.size(); ++n)
            if (roomSlots[n].Room == room)
                found = {int(s), int(n)};
    }
    return found;
}

double SheetIndoorHumidity(const Project& project, int room, QChar mode)
{
    const RoomSlot slot = FindRoomSlot(project, room);
    // Only mode 'o' with the room in a slot uses that slot's humidity; every other case uses 0.5.
    if (mode != QLatin1Char('o') || slot.system < 0)
        return 0.5;
    return project.Systems[std::size_t(slot.system)].Slots[std::size_t(slot.slot)].SlotHumidity;
}

GlazingChoice GlazingMaxRule(const std::array<WallGlazingGain, 4>& walls, long double noSun)
{
    GlazingChoice choice;
    for (std::size_t k = 0; k < 4; ++k) {
        choice.Gains[k] = walls[k].OwnGain;
        choice.RadiationUsed[k] = walls[k].OwnRadiation;
    }
    // Gains are replaced inside this loop, so later walls compare against already reduced values.
    // Example: own gains 100, 80, 100, 50 and no-sun gains 40, 30, 45, 20. Wall 1 is largest
    // first, and the others drop to 30, 45, 20. None of them then beats 100, so only wall 1 keeps
    // its sun.
    for (std::size_t k = 0; k < 4; ++k) {
        bool largest = true;
        for (std::size_t j = 0; j < 4; ++j)
            largest = largest && (j == k || choice.Gains[k] >= choice.Gains[j]);
        if (!largest)
            continue;
        for (std::size_t j = 0; j < 4; ++j) {
            if (j == k)
                continue;
            choice.Gains[j] = walls[j].NoSunGain;
            choice.RadiationUsed[j] = noSun;
        }
        choice.RadiationUsed[k] = walls[k].OwnRadiation;
    }
    return choice;
}

long double RoomLoadTerms::GlazingTerm() const
{
    return GlazingGains[0] + GlazingGains[1] + GlazingGains[2] + GlazingGains[3];
}

long double RoomLoadTerms::EnvelopeTerm() const
{
    Extended sum = 0;
    for (std::size_t k = 0; k < 4; ++k)
        sum += OuterWalls[k].Term + AdjacentWalls[k].Term;
    return sum + Ceiling.Term + Floor.Term;
}

RoomLoadTerms ComputeRoomLoadTerms(const TRoom& room, const CityValues& city, const RoomCoefs& coefs,
                                   const WallRadiations& radiation, double phi, const NumberFormat& numbers)
{
    const Inputs in{room, city, coefs, numbers};
    RoomLoadTerms t;
    computeAirStates(in, phi, t);
    // Air states come first because the fresh air row needs both enthalpies.
    const GlazingChoice glazing = chooseGlazing(in, radiation);
    t.GlazingGains = glazing.Gains;
    for (int k = 0; k < 4; ++k) {
        const std::size_t i = std::size_t(k);
        t.SolarGlazing[i] = solarRow(in, k, glazing.RadiationUsed[i]);
        t.GlazingTransfer[i] = glazingTransferRow(in, k);
        t.OuterWalls[i] = outerWallRow(in, k);
        t.AdjacentWalls[i] = adjacentWallRow(in, k);
    }
    t.Ceiling = horizontalRow(in, coefs.KQfl, 9);
    t.Floor = horizontalRow(in, coefs.KQcel, 8);
    const Extended density = AirDensityFromEnthalpy(in.Ts, t.OutdoorEnthalpy);
    t.AirFactor = density / 3.6L;
    t.FreshAir = freshAirRow(in, density, t.IndoorEnthalpy, t.OutdoorEnthalpy);
    t.People = peopleRow(in);
    t.Lighting = gainRow(in, room.LightingGain);
    t.Equipment = gainRow(in, room.EquipmentGain);
    // Totals are summed before requireFinite, since MaxTotal and MaxSensible are among the checked
    // values.
    computeTotals(room, t);
    requireFinite(t, room);
    return t;
}

RoomLoadTerms ComputeRoomLoadTerms(Catalogue& catalogue, const Project& project, int room, double phi,
                                   const NumberFormat& numbers)
{
    // at() rejects a room index outside the project.
    const TRoom& record = project.Rooms.at(std::size_t(room));
    const RoomCoefs coefs = ReadRoomCoefs(catalogue, record.RoomType);
    const WallRadiations radiation = ReadWallRadiations(catalogue, record, project.City.CityLat);
    return ComputeRoomLoadTerms(record, project.City, coefs, radiation, phi, numbers);
}

// Every room of a document reads these rows again, mostly with the same few keys: the rows of
// each key are read once for the life of the catalogue object, which is read-only.
RoomCoefs ReadRoomCoefs(Catalogue& catalogue, int roomType)
{
    return catalogue.Remembered<RoomCoefs>(QString::number(roomType), [&catalogue, roomType]() -> RoomCoefs {
        // The type number as text is the cache key. A type with no row throws
        // RoomTypeNumberNotFound; that message is built before the query runs.
        const CatalogueQuery& query =
            firstRow(catalogue, QString::fromUtf8(RoomCoefsByNumber), roomType,
                     QString::fromUtf8(HeatGainMessages::RoomTypeNumberNotFound).arg(roomType));
        const auto field = [&query](int i) { return query.Fields(i).AsFloat(); };
        // The fields in select order, KQst to KQpex, fill RoomCoefs' members in declaration order.
        return {field(0), field(1), field(2), field(3), field(4), field(5), field(6), field(7)};
    });
}

WallRadiations ReadWallRadiations(Catalogue& catalogue, const TRoom& room, int latitude)
{
    QString sql = QString::fromUtf8(WallRadiationsByLatitude);
    // Each arg fills the lowest remaining %n, so the walls go in order. An unknown orientation
    // throws here, before any cache lookup.
    for (int k = 0; k < 4; ++k)
        sql = sql.arg(radiationColumn(room.Walls[std::size_t(k)], k));
    // The key holds the filled query and the latitude, so rooms with the same orientations at one
    // latitude share one read.
    const QString key = sql + QLatin1Char('\n') + QString::number(latitude);
    return catalogue.Remembered<WallRadiations>(key, [&catalogue, &sql, latitude] {
        const CatalogueQuery& query =
            firstRow(catalogue, sql, latitude, QString::fromUtf8(HeatGainMessages::RadiationNotFound).arg(latitude));
        WallRadiations radiation;
        for (int k = 0; k < 4; ++k)
            radiation.Own[std::size_t(k)] = query.Fields(k).AsFloat();
        // Column 4 is no_rad, the radiation GlazingMaxRule gives glazing it leaves without sun.
        radiation.NoSun = query.Fields(4).AsFloat();
        return radiation;
    });
}
