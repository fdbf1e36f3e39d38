// The heat load of a room component by component, as the heat-load sheet prints it. Expected
// values are worked out by hand in the comments (h_in, h_out and the air density with the
// moist-air formulas on a calculator).
#include "RoomRecords.h"
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "heatgain/HeatGainError.h"
#include "heatgain/RoomLoadTerms.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// City: 28 °C and 54 kJ/kg outside, 4000 degree-days, so the glazing denominator
// 0.2 + 0.00005·4000 is 0.4 and the outer-wall one 1.2 + 0.0002·4000 is 2.
CityValues city()
{
    return CityValues{1, 55, 28, 54, 4000};
}

// KQst 1.2 (Kwall 0.6), KQsm 1.5, ceiling 0.5, floor 0.4, blinds 0.6, KQw3 1 (Kglass 2.5),
// 120 W and 70 W a person.
RoomCoefs coefs()
{
    return {1.2L, 1.5L, 0.5L, 0.4L, 0.6L, 1, 120, 70};
}

const char* const catalogueRows =
    "INSERT INTO room_ (Num, Type, KQst, KQsm, KQfl, KQcel, KQw2, KQw3, KQpp, KQpex) VALUES "
    "(1, 'Офис', 1.2, 1.5, 0.5, 0.4, 0.6, 1, 120, 70), (8, 'Серверная', 1.2, 1.5, 0.5, 0.4, 0.6, 1, 120, 70);"
    "INSERT INTO radiation_ (lat, north, n_east_west, east_west, s_east_west, south, no_rad) VALUES "
    "(55, 80, 150, 300, 320, 250, 50);";

// 20 m², 3 m high, 24 °C inside and 32 °C outside, 300 W equipment, 200 W lighting, 90 m³/h,
// two people. Walls: 5 m outer to the south with 2,4 m² and blinds; 4 m outer to the west with
// 1,5 m²; 5 m to a room not cooled; 4 m to a cooled room.
TRoom referenceRoom()
{
    TRoom room;
    room.Number = 7;
    room.Name = QStringLiteral("Кабинет");
    room.Area = 20;
    room.RoomType = 1;
    room.Height = 3;
    room.RoomTemp = 24;
    room.OutdoorTemp = 32;
    room.EquipmentGain = 300;
    room.LightingGain = 200;
    room.FreshAir = 90;
    room.People = 2;
    room.Walls = {WallRecord(5, 2.4, "Ю", 'n', true), WallRecord(4, 1.5, "З", 'n'), WallRecord(5, 0, "С", 's'),
                  WallRecord(4, 0, "В", 's', false, true)};
    return room;
}

// The sun of the reference room's walls: south 250, west 300, north 80, east 300; no_rad 50.
WallRadiations referenceSun()
{
    return {{250, 300, 80, 300}, 50};
}

RoomLoadTerms terms(const TRoom& room, double phi = 0.5, const WallRadiations& sun = referenceSun())
{
    return ComputeRoomLoadTerms(room, city(), coefs(), sun, phi, NumberFormat());
}

QStringList texts(const SheetRow& row)
{
    return {row.Place, row.A.text, row.B.text, row.C.text, row.Result.text};
}

QStringList texts(std::initializer_list<const char*> values)
{
    QStringList result;
    for (const char* value : values)
        result << QString::fromUtf8(value);
    return result;
}

const QStringList emptyRow = texts({"", "", "", "", ""});

// Gains of walls 1 to 4 to within a millionth of a watt (2,4 m² is not exact in binary).
void expectGains(const std::array<long double, 4>& actual, const std::array<double, 4>& expected)
{
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(double(actual[k]), expected[k], 1e-6) << "wall " << k + 1;
}

// The four loads the sheet shows in whole watts: maximum total and sensible, design total and
// sensible.
void expectShownLoads(const RoomLoadTerms& t, const std::array<long long, 4>& expected)
{
    const std::array<long long, 4> shown{t.MaxTotalShown, t.MaxSensibleShown, t.DesignTotalShown,
                                         t.DesignSensibleShown};
    EXPECT_EQ(shown, expected) << "maximum total, maximum sensible, design total, design sensible";
}

// Glazing gains Qg = G·R·f + G·KQw3·8/0.4: wall 1 2,4·250·0,6 + 48 = 408, wall 2 1,5·300 + 30
// = 480. Wall 2 is the largest and keeps its column; wall 1 is recounted with no_rad:
// 2,4·50·0,6 + 48 = 120. Outer walls (L·3 − G)·1,2·8/2; adjacent walls L·3·1,5·Ct with
// Ct = (32 − 48)/4 + 8,5 = 4,5; ceiling 20·0,5·5, floor 20·0,4·4.
TEST(RoomLoadTerms, ReferenceRoomRowByRow)
{
    const RoomLoadTerms t = terms(referenceRoom());

    EXPECT_EQ(t.SolarGlazing[0].Shown, true);
    EXPECT_EQ(texts(t.SolarGlazing[0]), texts({"Ю", "2,4", "50", "0,6", "72"}));
    EXPECT_EQ(texts(t.SolarGlazing[1]), texts({"З", "1,5", "300", "1", "450"}));
    EXPECT_EQ(texts(t.GlazingTransfer[0]), texts({"Ю", "2,4", "2,5", "8", "48"}));
    EXPECT_EQ(texts(t.GlazingTransfer[1]), texts({"З", "1,5", "2,5", "8", "30"}));
    for (std::size_t k : {2u, 3u}) {
        EXPECT_FALSE(t.SolarGlazing[k].Shown);
        EXPECT_EQ(texts(t.SolarGlazing[k]), emptyRow);
        EXPECT_EQ(texts(t.GlazingTransfer[k]), emptyRow);
    }
    expectGains(t.GlazingGains, {120, 480, 0, 0});
    EXPECT_NEAR(double(t.GlazingTerm()), 600, 1e-6);

    // 12,6·1,2·8/2 = 60,48; 10,5·1,2·8/2 = 50,4.
    EXPECT_EQ(texts(t.OuterWalls[0]), texts({"Ю(5x3 - 2,4)", "12,6", "0,6", "8", "60"}));
    EXPECT_EQ(texts(t.OuterWalls[1]), texts({"З(4x3 - 1,5)", "10,5", "0,6", "8", "50"}));
    EXPECT_NEAR(double(t.OuterWalls[0].Term), 60.48, 1e-9);
    EXPECT_EQ(texts(t.OuterWalls[2]), emptyRow);
    EXPECT_EQ(texts(t.AdjacentWalls[0]), emptyRow);
    // 15·1,5·4,5 = 101,25; the cooled neighbour prints 12·1,5·4,5 = 81 but adds nothing.
    EXPECT_EQ(texts(t.AdjacentWalls[2]), texts({"3-я стена: 5x3", "15", "1,5", "4,5", "101"}));
    EXPECT_EQ(texts(t.AdjacentWalls[3]), texts({"4-ая стена: 4x3", "12", "1,5", "4,5", "81"}));
    EXPECT_NEAR(double(t.AdjacentWalls[2].Term), 101.25, 1e-9);
    EXPECT_EQ(t.AdjacentWalls[3].Term, 0);
    EXPECT_EQ(t.AdjacentWalls[3].SensibleTerm, 0);

    EXPECT_EQ(texts(t.Ceiling), texts({"5 x 4", "20", "0,5", "5", "50"}));
    EXPECT_EQ(texts(t.Floor), texts({"5 x 4", "20", "0,4", "4", "32"}));
    EXPECT_NEAR(double(t.EnvelopeTerm()), 60.48 + 50.4 + 101.25 + 50 + 32, 1e-9);

    // h_in at 24 °C and 50 % = 47,8047; h_out = 1,7·32 + 54 − 1,7·28 = 60,8 (37,64 %);
    // density 1,135496 kg/m³, /3,6 = 0,3154; 1,135496·12,99527·90/3,6 = 368,90 W, sensible
    // 1,135496·8·90/3,6 = 227,10 W.
    EXPECT_EQ(t.Indoor.Temperature, QStringLiteral("24"));
    EXPECT_EQ(t.Indoor.Humidity, QStringLiteral("50"));
    EXPECT_EQ(t.Indoor.Enthalpy, QStringLiteral("47,8"));
    EXPECT_EQ(t.Outdoor.Temperature, QStringLiteral("32"));
    EXPECT_EQ(t.Outdoor.Humidity, QStringLiteral("38"));
    EXPECT_EQ(t.Outdoor.Enthalpy, QStringLiteral("60,8"));
    EXPECT_NEAR(double(t.IndoorEnthalpy), 47.80473, 1e-5);
    EXPECT_NEAR(double(t.OutdoorRh), 37.6378, 1e-4);
    EXPECT_EQ(texts(t.FreshAir), texts({"", "90", "0,315", "13", "369"}));
    EXPECT_NEAR(double(t.FreshAir.Term), 368.9018, 1e-3);
    EXPECT_NEAR(double(t.FreshAir.SensibleTerm), 227.0992, 1e-3);

    EXPECT_EQ(texts(t.People), texts({"", "2", "120", "", "240"}));
    EXPECT_EQ(t.People.SensibleTerm, 140);
    EXPECT_EQ(texts(t.Lighting), texts({"", "", "", "", "200"}));
    EXPECT_EQ(texts(t.Equipment), texts({"", "", "", "", "300"}));

    // Walls 212,13 + ceiling and floor 82 + glazing 600 + equipment and lighting 500 = 1394,13;
    // total + 368,90 + 240 = 2003,03, sensible + 227,10 + 140 = 1761,23; design 0,7 of each.
    EXPECT_NEAR(double(t.MaxTotal), 2003.0318, 1e-3);
    expectShownLoads(t, {2003, 1761, 1402, 1233});
}

// The indoor humidity moves the indoor enthalpy, so the fresh air and the total load, never the
// sensible load: at 45 % h_in = 45,4044, 1,135496·15,39561·90/3,6 = 437,04 W.
TEST(RoomLoadTerms, IndoorHumidityChangesTheTotalLoadOnly)
{
    const RoomLoadTerms t = terms(referenceRoom(), 0.45);
    EXPECT_EQ(t.Indoor.Humidity, QStringLiteral("45"));
    EXPECT_EQ(t.Indoor.Enthalpy, QStringLiteral("45,4"));
    EXPECT_EQ(texts(t.FreshAir), texts({"", "90", "0,315", "15,4", "437"}));
    expectShownLoads(t, {2071, 1761, 1450, 1233});
}

// Only wall 1 is glazed: its 408 W is the largest and keeps the south column; the other walls
// show no glazing rows. Wall 2 without its window: 12·1,2·8/2 = 57,6.
TEST(RoomLoadTerms, OneGlazedWallKeepsItsOwnColumn)
{
    TRoom room = referenceRoom();
    room.Walls[1].GlazingArea = 0;
    const RoomLoadTerms t = terms(room);
    EXPECT_EQ(texts(t.SolarGlazing[0]), texts({"Ю", "2,4", "250", "0,6", "360"}));
    EXPECT_EQ(texts(t.GlazingTransfer[0]), texts({"Ю", "2,4", "2,5", "8", "48"}));
    for (std::size_t k : {1u, 2u, 3u}) {
        EXPECT_EQ(texts(t.SolarGlazing[k]), emptyRow) << k;
        EXPECT_EQ(texts(t.GlazingTransfer[k]), emptyRow) << k;
    }
    EXPECT_NEAR(double(t.GlazingTerm()), 408, 1e-6);
    EXPECT_EQ(texts(t.OuterWalls[1]), texts({"З(4x3 - 0)", "12", "0,6", "8", "58"}));
}

// Walls 1 and 2 alike (south, 2 m², no blinds): 2·250 + 2·8/0,4 = 540 each. Wall 1 passes
// first; wall 2 is recounted with no_rad (2·50 + 40 = 140) and no longer ties.
TEST(RoomLoadTerms, OfTwoTiedWallsTheFirstKeepsItsColumn)
{
    TRoom room = referenceRoom();
    room.Walls[0] = WallRecord(5, 2, "Ю", 'n');
    room.Walls[1] = WallRecord(4, 2, "Ю", 'n');
    const RoomLoadTerms t = terms(room, 0.5, {{250, 250, 80, 300}, 50});
    EXPECT_EQ(texts(t.SolarGlazing[0]), texts({"Ю", "2", "250", "1", "500"}));
    EXPECT_EQ(texts(t.SolarGlazing[1]), texts({"Ю", "2", "50", "1", "100"}));
    expectGains(t.GlazingGains, {540, 140, 0, 0});
}

// A room of type 8 is designed for its full load.
TEST(RoomLoadTerms, TypeEightDesignsForTheMaximum)
{
    TRoom room = referenceRoom();
    room.RoomType = 8;
    const RoomLoadTerms t = terms(room);
    expectShownLoads(t, {2003, 1761, 2003, 1761});
}

// Outside as warm as inside (24 °C): no transfer through glazing and outer walls; adjacent walls
// at Ct = 8,5 − 6 = 2,5 (15·1,5·2,5 = 56,25), ceiling 9 − 6 = 3 (30), floor 8 − 6 = 2 (16).
// h_out = 1,7·24 + 54 − 47,6 = 47,2 (48,74 %), below h_in: the fresh air cools by
// 1,170004·(−0,60473)·25 = −17,69 W. Glazing: wall 2's 450 wins, wall 1 counts 72.
// Total 56,25 + 46 + 522 + 500 − 17,69 + 240 = 1346,56; sensible 56,25 + 46 + 522 + 500 + 140
// = 1264,25.
TEST(RoomLoadTerms, OutdoorAsWarmAsIndoor)
{
    TRoom room = referenceRoom();
    room.OutdoorTemp = 24;
    const RoomLoadTerms t = terms(room);
    EXPECT_EQ(texts(t.GlazingTransfer[0]), texts({"Ю", "2,4", "2,5", "0", "0"}));
    EXPECT_EQ(texts(t.OuterWalls[1]), texts({"З(4x3 - 1,5)", "10,5", "0,6", "0", "0"}));
    EXPECT_EQ(t.OuterWalls[1].Term, 0);
    EXPECT_EQ(texts(t.AdjacentWalls[2]), texts({"3-я стена: 5x3", "15", "1,5", "2,5", "56"}));
    EXPECT_EQ(texts(t.Ceiling), texts({"5 x 4", "20", "0,5", "3", "30"}));
    EXPECT_EQ(texts(t.Floor), texts({"5 x 4", "20", "0,4", "2", "16"}));
    EXPECT_EQ(t.Outdoor.Humidity, QStringLiteral("49"));
    EXPECT_EQ(t.Outdoor.Enthalpy, QStringLiteral("47,2"));
    EXPECT_EQ(texts(t.FreshAir), texts({"", "90", "0,325", "-0,6", "-18"}));
    EXPECT_EQ(t.FreshAir.SensibleTerm, 0);
    expectShownLoads(t, {1347, 1264, 943, 885});
}

// Wall 3's big window wins, so walls 1 and 2 (0,2692 m² each) count no_rad: 0,2692·50 = 13,46.
// Wall 1's result goes to a tenth first (13,5) and then to a whole number, halves to even: 14;
// wall 2's goes straight to 13.
TEST(RoomLoadTerms, WallOnesSolarResultIsRoundedTwice)
{
    TRoom room = referenceRoom();
    room.OutdoorTemp = 24;
    room.Walls = {WallRecord(5, 0.2692, "С", 'n'), WallRecord(4, 0.2692, "С", 'n'), WallRecord(5, 3, "Ю", 'n'),
                  WallRecord(4, 0, "В", 's')};
    const RoomLoadTerms t = terms(room, 0.5, {{80, 80, 250, 300}, 50});
    EXPECT_EQ(texts(t.SolarGlazing[0]), texts({"С", "0,2692", "50", "1", "14"}));
    EXPECT_EQ(texts(t.SolarGlazing[1]), texts({"С", "0,2692", "50", "1", "13"}));
    EXPECT_EQ(texts(t.SolarGlazing[2]), texts({"Ю", "3", "250", "1", "750"}));
}

// Zero denominators give no number: KQst 0 with no degree-days (an outer wall's 0/0), and an
// outdoor temperature of -273 °C (the air density's 1/(t + 273)).
TEST(RoomLoadTerms, ZeroDenominatorsAreErrors)
{
    CityValues noDegreeDays = city();
    noDegreeDays.CityDdhp = 0;
    RoomCoefs noOuterWall = coefs();
    noOuterWall.KQst = 0;
    EXPECT_THROW(ComputeRoomLoadTerms(referenceRoom(), noDegreeDays, noOuterWall, referenceSun(), 0.5, NumberFormat()),
                 HeatGainError);

    TRoom absoluteZero = referenceRoom();
    absoluteZero.OutdoorTemp = -273;
    try {
        terms(absoluteZero);
        ADD_FAILURE() << "no error";
    } catch (const HeatGainError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Кабинет"))) << error.what();
    }
}

struct RuleCase {
    const char* name;
    std::array<WallGlazingGain, 4> walls;
    GlazingChoice expected;
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class GlazingRule : public testing::TestWithParam<RuleCase> {};

TEST_P(GlazingRule, CountsOnlyTheLargestGlazingWithItsOwnSun)
{
    const GlazingChoice choice = GlazingMaxRule(GetParam().walls, 50);
    EXPECT_EQ(choice.Gains, GetParam().expected.Gains);
    EXPECT_EQ(choice.RadiationUsed, GetParam().expected.RadiationUsed);
}

// Each wall: gain with its own sun, gain with no_rad (50), its own sun.
INSTANTIATE_TEST_SUITE_P(
    RoomLoadTerms, GlazingRule,
    testing::Values(
        // Wall 3 alone is largest.
        RuleCase{"UniqueLargest",
                 {{{100, 40, 150}, {90, 60, 80}, {300, 70, 300}, {0, 0, 250}}},
                 {{40, 60, 300, 0}, {50, 50, 300, 50}}},
        // Walls 2 and 4 tie; wall 2 passes and wall 4, recounted, falls behind.
        RuleCase{"TieGoesToTheEarlierWall",
                 {{{10, 5, 80}, {200, 60, 250}, {0, 0, 300}, {200, 60, 250}}},
                 {{5, 200, 0, 60}, {50, 250, 50, 50}}},
        // no_rad above a tied wall's own sun: wall 2, recounted to 240, passes too and decides
        // the radiation shown; both keep 240.
        RuleCase{"RecountedWallPassesLater",
                 {{{200, 240, 80}, {200, 240, 80}, {0, 0, 300}, {0, 0, 300}}},
                 {{240, 240, 0, 0}, {50, 80, 50, 50}}},
        // No glazing: every wall passes in turn and wall 4 decides.
        RuleCase{"NoGlazing",
                 {{{0, 0, 80}, {0, 0, 250}, {0, 0, 300}, {0, 0, 150}}},
                 {{0, 0, 0, 0}, {50, 50, 50, 150}}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// A project whose room 1 is in slot 0 of system 0 and slot 1 of system 2; room 0 in no slot.
Project servedProject()
{
    Project project;
    project.Rooms = {referenceRoom(), referenceRoom(), referenceRoom()};
    const auto slot = [](int room, double humidity) {
        TNum n;
        n.Room = room;
        n.SlotHumidity = humidity;
        return n;
    };
    project.Systems.resize(3);
    project.Systems[0].Slots = {slot(1, 0.40), slot(2, 0.55)};
    project.Systems[2].Slots = {slot(2, 0.60), slot(1, 0.45)};
    return project;
}

TEST(RoomLoadTerms, TheLastSlotOfARoomGivesTheHumidity)
{
    const Project project = servedProject();
    const RoomSlot none = FindRoomSlot(project, 0);
    EXPECT_EQ(std::make_pair(none.system, none.slot), std::make_pair(-1, -1));
    const RoomSlot last = FindRoomSlot(project, 1);
    EXPECT_EQ(std::make_pair(last.system, last.slot), std::make_pair(2, 1));

    const struct {
        int room;
        char mode;
        double humidity;
    } cases[] = {{0, 'o', 0.5}, {1, 'o', 0.45}, {2, 'o', 0.60}, {1, 't', 0.5}, {2, 't', 0.5}};
    for (const auto& c : cases)
        EXPECT_EQ(SheetIndoorHumidity(project, c.room, QLatin1Char(c.mode)), c.humidity) << c.room << c.mode;
    EXPECT_EQ(SheetIndoorHumidity(Project{project.Rooms, {}, {}}, 1, QLatin1Char('o')), 0.5);
}

class RoomLoadCatalogue : public testing::Test {
protected:
    TestCatalogue file_{{QString::fromUtf8(catalogueRows)}};
    Catalogue catalogue_{file_.path(), NumberFormat()};
};

// Walls facing west, north, east and south read east_west, north, east_west and south, then
// no_rad; every orientation reads its own column.
TEST_F(RoomLoadCatalogue, EachWallReadsTheColumnOfItsOrientation)
{
    TRoom room = referenceRoom();
    room.Walls = {WallRecord(5, 1, "З", 'n'), WallRecord(4, 1, "С", 'n'), WallRecord(5, 1, "В", 'n'),
                  WallRecord(4, 1, "Ю", 'n')};
    const WallRadiations sun = ReadWallRadiations(catalogue_, room, 55);
    EXPECT_EQ(sun.Own, (std::array<long double, 4>{300, 80, 300, 250}));
    EXPECT_EQ(sun.NoSun, 50);
    EXPECT_TRUE(catalogue_.MS_QOt.sql().startsWith(
        QStringLiteral("select east_west, north, east_west, south, no_rad from radiation_")));

    const struct {
        const char* orientation;
        long double radiation;
    } columns[] = {{"С", 80}, {"СВ", 150}, {"СЗ", 150}, {"В", 300}, {"З", 300}, {"ЮВ", 320}, {"ЮЗ", 320}, {"Ю", 250}};
    for (const auto& c : columns) {
        room.Walls[3].Orientation = QString::fromUtf8(c.orientation);
        EXPECT_EQ(ReadWallRadiations(catalogue_, room, 55).Own[3], c.radiation) << c.orientation;
    }
}

// The whole computation through the catalogue gives the reference values.
TEST_F(RoomLoadCatalogue, ComputesFromTheCatalogueRows)
{
    Project project;
    project.City = city();
    project.Rooms = {referenceRoom()};
    const RoomLoadTerms t = ComputeRoomLoadTerms(catalogue_, project, 0, 0.5, NumberFormat());
    EXPECT_EQ(t.MaxTotalShown, 2003);
    EXPECT_EQ(texts(t.Floor), texts({"5 x 4", "20", "0,4", "4", "32"}));
    EXPECT_EQ(t.SolarGlazing[1].B.text, QStringLiteral("300"));
}

// A wall orientation that is none of the eight stops the reading before any query is made
// with it; a missing room type or latitude is named in the error.
TEST_F(RoomLoadCatalogue, UnknownOrientationAndMissingRowsAreErrors)
{
    Project project;
    project.City = city();
    project.Rooms = {referenceRoom()};
    project.Rooms[0].Walls[2].Orientation = QStringLiteral("N'");
    try {
        ComputeRoomLoadTerms(catalogue_, project, 0, 0.5, NumberFormat());
        ADD_FAILURE() << "no error";
    } catch (const HeatGainError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("N'"))) << error.what();
        EXPECT_FALSE(catalogue_.MS_QOt.sql().contains(QStringLiteral("N'")));
    }

    const struct {
        int type;
        int latitude;
        const char* named;
    } missing[] = {{7, 55, "7"}, {1, 40, "40"}};
    for (const auto& m : missing) {
        project.Rooms[0] = referenceRoom();
        project.Rooms[0].RoomType = std::uint8_t(m.type);
        project.City.CityLat = m.latitude;
        try {
            ComputeRoomLoadTerms(catalogue_, project, 0, 0.5, NumberFormat());
            ADD_FAILURE() << "no error for " << m.named;
        } catch (const HeatGainError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(m.named))) << error.what();
        }
    }
}

// A document reads the same room type and the same walls for room after room: each key's rows
// are read from the catalogue once, and a key missing there is an error every time it is asked.
TEST_F(RoomLoadCatalogue, EachKeyIsReadFromTheCatalogueOnce)
{
    const TRoom room = referenceRoom();
    const RoomCoefs coefs = ReadRoomCoefs(catalogue_, room.RoomType);
    const WallRadiations sun = ReadWallRadiations(catalogue_, room, 55);
    catalogue_.ZaprosOt(QStringLiteral("select 1"));
    EXPECT_EQ(ReadRoomCoefs(catalogue_, room.RoomType).KQpp, coefs.KQpp);
    EXPECT_EQ(ReadWallRadiations(catalogue_, room, 55).Own, sun.Own);
    EXPECT_EQ(catalogue_.MS_QOt.sql(), QStringLiteral("select 1"));

    TRoom turned = room;
    turned.Walls[0].Orientation = QStringLiteral("Ю");
    EXPECT_EQ(ReadWallRadiations(catalogue_, turned, 55).Own[0], 250);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(ReadRoomCoefs(catalogue_, 7), HeatGainError);
        EXPECT_THROW(ReadWallRadiations(catalogue_, room, 40), HeatGainError);
    }
}

}  // namespace
