/*
 * Drives ZapMass, ChCity, TeploPrit, ApplyRoomDefaults and ComputeDesignGains against a small
 * catalogue built from the SQL rows below. The tests check what a grid row's city, type, number,
 * name and area do to the project's first room, to the project's city values and to the shared
 * type coefficients. The fixture builds the catalogue, then puts the project in Moscow with one
 * office whose first wall is outer. Most tests store an area of 20 m² and pass a row with another
 * area, so the room is rebuilt and its gains computed. Failure cases check that a thrown
 * HeatGainError leaves everything untouched, and the defaults cases pin the rounding rules per
 * type.
 */
#include "HeatGainFixtures.h"
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "heatgain/HeatGainError.h"
#include "heatgain/RoomHeatGain.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Types: 1 office (the by-area/by-volume rule), 2 shop, 3 without floor per person, 4 without
// a plan ratio, 8 the type that keeps its full gains. Cities: Moscow with its sun, Sochi, and
// a city whose latitude has no sun row.
const char* const catalogueRows = R"sql(
INSERT INTO room_ (Num, Type, h, Tr, KL1, KSw, KQeq, KQl, Kgven1, Kgven2, Kgven3, Knp,
                   KQst, KQsm, KQfl, KQcel, KQw2, KQw3, KQpp, KQpex) VALUES
  (1, 'Офис', 3, 24, 1.5, 0.3, 20, 12, 2, 4, 10, 6, 1, 2, 1, 1, 0.6, 1.2, 120, 70),
  (2, 'Магазин', 3.5, 22, 1.5, 0.3, 20, 12, 2, 4, 10, 6, 1, 2, 1, 1, 0.6, 1.2, 120, 70),
  (3, 'Без людей', 3, 24, 1.5, 0.3, 20, 12, 2, 4, 10, 0, 1, 2, 1, 1, 0.6, 1.2, 120, 70),
  (4, 'Без плана', 3, 24, 0, 0.3, 20, 12, 2, 4, 10, 6, 1, 2, 1, 1, 0.6, 1.2, 120, 70),
  (8, 'Серверная', 3, 22, 1.5, 0.3, 20, 12, 2, 4, 10, 6, 1, 2, 1, 1, 0.6, 1.2, 120, 70);
INSERT INTO City_ (Ind, CityName, lat, ent, tem, ddhp) VALUES
  (1, 'Москва', 56, 54, 28.5, 5000),
  (2, 'Сочи', 44, 60, 31.27, 1500),
  (3, 'Нигде', 10, 60, 30, 0);
INSERT INTO radiation_ (lat, north, n_east_west, east_west, s_east_west, south, no_rad) VALUES
  (56, 100, 150, 300, 250, 200, 50),
  (44, 110, 160, 320, 270, 230, 60);
)sql";

class RoomHeatGain : public testing::Test {
protected:
    // Starts with one office room whose outdoor temperature equals Moscow's 28.5 from the city
    // rows.
    RoomHeatGain()
        : file_({QString::fromUtf8(catalogueRows)}), catalogue_(file_.path(), numbers_)
    {
        project_.City.CityIndex = 1;
        project_.City = moscow();
        TRoom room = quietRoom();
        room.RoomType = 1;
        room.Walls[0].Kind = QLatin1Char('n');
        room.OutdoorTemp = 28.5;
        project_.Rooms = {room};
    }

    // Always recalculates room index 0. The city defaults to Moscow, the fixture's own city, so
    // only tests that pass another name exercise a city change.
    ZapMassOutcome zapMass(const RoomGridRow& row, const QString& city = QStringLiteral("Москва"))
    {
        return ZapMass(catalogue_, project_, 0, row, city, coefs_, numbers_);
    }

    TRoom& room() { return project_.Rooms[0]; }

    // Members are initialised in declaration order, so numbers_ and file_ exist before catalogue_
    // is built from the file's path with that number format. Reordering these fields would break
    // the constructor.
    NumberFormat numbers_{QLatin1Char(',')};
    TestCatalogue file_;
    Catalogue catalogue_;
    Project project_;
    TRoomTypeCoefs coefs_;
};

// Number and area are passed as text, as a grid cell holds them; an empty type or area is a blank
// cell.
RoomGridRow officeRow(const char* area = "20", const char* type = "Офис")
{
    return {QStringLiteral("7"), QStringLiteral("Кабинет директора"), QString::fromUtf8(type), QString::fromUtf8(area)};
}

// CityIndex is first set to Sochi's 2 so that a lookup of Moscow would show. An empty city text
// must leave both the index and the room untouched and report neither a type nor gains.
TEST_F(RoomHeatGain, AnEmptyCityChangesNothing)
{
    project_.City.CityIndex = 2;
    const TRoom before = room();
    const ZapMassOutcome outcome = zapMass(officeRow(), QString());
    EXPECT_EQ(room(), before);
    EXPECT_EQ(project_.City.CityIndex, 2);
    EXPECT_FALSE(outcome.TypeApplied || outcome.GainsComputed);
}

// A room without a type only follows the city: its outdoor temperature to 0.01.
TEST_F(RoomHeatGain, WithoutATypeOnlyTheCityIsFollowed)
{
    const TRoom before = room();
    zapMass(officeRow("20", ""), QStringLiteral("Сочи"));
    EXPECT_EQ(project_.City.CityIndex, 2);
    EXPECT_EQ(room().OutdoorTemp, 31.27);
    room().OutdoorTemp = before.OutdoorTemp;
    EXPECT_EQ(room(), before);
}

// With a blank area, the shop row's height 3.5 and temperature 22 are taken and its coefficients
// land in coefs_ (Kgven3 10). People and gains stay 0 because neither defaults nor gains are
// computed.
TEST_F(RoomHeatGain, ANewTypeWithoutAreaGivesHeightAndTemperatureOnly)
{
    room().RoomType = 0;
    room().Area = 0;
    room().Walls[0].Length = 0;
    const ZapMassOutcome outcome = zapMass(officeRow("", "Магазин"));
    EXPECT_TRUE(outcome.TypeApplied);
    EXPECT_FALSE(outcome.DefaultsApplied);
    EXPECT_FALSE(outcome.GainsComputed);
    EXPECT_EQ(room().RoomType, 2);
    EXPECT_EQ(room().Height, 3.5);
    EXPECT_EQ(room().RoomTemp, 22);
    EXPECT_EQ(room().People, 0);
    EXPECT_EQ(room().TotalGain, 0);
    EXPECT_EQ(coefs_.Kgven3, 10);
}

// A changed type keeps the area and, with the area unchanged, the walls.
TEST_F(RoomHeatGain, ANewTypeOfARoomWithWallsAppliesItsDefaults)
{
    // The row's area equals the stored 20, so wall 0 keeps its 5 m while the shop's defaults fill
    // in glazing and people. Glazing is height 3.5 × length 5 × KSw 0.3 = 5.25 m².
    room().Area = 20;
    const ZapMassOutcome outcome = zapMass(officeRow("20", "Магазин"));
    EXPECT_TRUE(outcome.DefaultsApplied);
    EXPECT_TRUE(outcome.GainsComputed);
    EXPECT_EQ(room().Area, 20);
    EXPECT_EQ(room().Walls[0].Length, 5);
    EXPECT_EQ(room().Walls[0].GlazingArea, 3.5 * 5 * 0.3);  // outer wall
    EXPECT_EQ(room().Walls[1].GlazingArea, 0);              // wall to a neighbour keeps its own
    EXPECT_EQ(room().People, 3);  // 20 m² at 6 m² a person
}

// 20 m² with KL1 1.5: √30 = 5.477 → 5.5 m; 20 / 5.5 = 3.636 → 3.6 m.
TEST_F(RoomHeatGain, ANewAreaRebuildsTheWalls)
{
    // The row's area 12 differs from the stored 20, which triggers the rebuild. The row's number
    // and name are copied into the room too.
    room().Area = 20;
    const ZapMassOutcome outcome = zapMass(officeRow("12"));
    EXPECT_TRUE(outcome.GainsComputed);
    EXPECT_EQ(room().Walls[0].Length, 5.5);
    EXPECT_EQ(room().Walls[1].Length, 3.6);
    EXPECT_EQ(room().Walls[2].Length, 5.5);
    EXPECT_EQ(room().Walls[3].Length, 3.6);
    EXPECT_EQ(room().Number, 7);
    EXPECT_EQ(room().Name.text(), QStringLiteral("Кабинет директора"));
}

// With the row's area equal to the stored one, a hand-entered count of 9 people and wall 0's 5 m
// survive the recalculation.
TEST_F(RoomHeatGain, AnUnchangedAreaKeepsTheWallsAndEntries)
{
    room().Area = 20;
    room().People = 9;
    zapMass(officeRow("20"));
    EXPECT_EQ(room().Walls[0].Length, 5);
    EXPECT_EQ(room().People, 9);
}

// The stored totals must be the rounded values of a fresh ComputeDesignGains on the same room.
// LoadK6 is the fresh air divided by 3.6.
TEST_F(RoomHeatGain, TheGainsFollowTheComponents)
{
    room().Area = 20;
    zapMass(officeRow("12"));
    const DesignGains gains = ComputeDesignGains(room());
    EXPECT_EQ(room().TotalGain, Round(gains.Total));
    EXPECT_EQ(room().SensibleGain, Round(gains.Sensible));
    EXPECT_GT(room().TotalGain, room().SensibleGain);
    EXPECT_EQ(room().LoadK6, room().FreshAir / 3.6);
}

// Every type but 8 takes 0.7 of the computed gains, before rounding.
TEST_F(RoomHeatGain, OnlyTypeEightKeepsItsFullGains)
{
    room().Area = 20;
    zapMass(officeRow("12"));
    // full differs from room() only in RoomType, so the 0.7 ratio isolates the type-8 rule. The
    // comparison uses the unrounded long double sums.
    TRoom full = room();
    full.RoomType = 8;
    const DesignGains reduced = ComputeDesignGains(room());
    const DesignGains whole = ComputeDesignGains(full);
    EXPECT_NEAR(static_cast<double>(reduced.Total), static_cast<double>(0.7L * whole.Total), 1e-9);
    EXPECT_NEAR(static_cast<double>(reduced.Sensible), static_cast<double>(0.7L * whole.Sensible), 1e-9);
}

// Lowering the room temperature from 24 to 20 °C must raise the total gain, while LoadK1 and
// LoadK3 keep the values ZapMass left.
TEST_F(RoomHeatGain, TeploPritRecomputesOnlyTheGains)
{
    room().Area = 20;
    zapMass(officeRow("12"));
    const TRoom before = room();
    room().RoomTemp = 20;
    TeploPrit(project_.Rooms, 0);
    EXPECT_GT(room().TotalGain, before.TotalGain);
    EXPECT_EQ(room().LoadK1, before.LoadK1);
    EXPECT_EQ(room().LoadK3, before.LoadK3);
}

// Describes one way ZapMass can fail. latitude is written into the project's city; the default 56
// has a radiation row, and 10 is used only for the city without one.
struct FailureCase {
    const char* name;
    const char* city;
    const char* type;
    const char* number;
    const char* area;
    int latitude = 56;
};

// Lets gtest show each case by its name in test output.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class ZapMassFailure : public RoomHeatGain, public testing::WithParamInterface<FailureCase> {};

// A failed recalculation leaves the room, the city and the coefficients as they were, even
// when the city step had already moved the project to another city.
TEST_P(ZapMassFailure, LeavesEverythingAsItWas)
{
    // CityIndex 0 matches no city row, so any city step would visibly change it. KQpp 99 differs
    // from every row's 120, which reveals whether the coefficients were overwritten.
    const FailureCase& c = GetParam();
    room().Area = 20;
    project_.City.CityIndex = 0;
    project_.City.CityLat = c.latitude;
    coefs_.KQpp = 99;
    const TRoom before = room();
    const CityValues city = project_.City;
    const RoomGridRow row{QString::fromUtf8(c.number), QStringLiteral("Склад"), QString::fromUtf8(c.type),
                          QString::fromUtf8(c.area)};
    EXPECT_THROW(zapMass(row, QString::fromUtf8(c.city)), HeatGainError);
    EXPECT_EQ(room(), before);
    EXPECT_EQ(project_.City, city);
    EXPECT_EQ(coefs_.KQpp, 99);
}

// Each case breaks one input: a city or type absent from the catalogue, type 3's Knp of 0, type
// 4's KL1 of 0, a number or an area that does not parse, and a city whose latitude 10 has no
// radiation row.
INSTANTIATE_TEST_SUITE_P(
    RoomHeatGain, ZapMassFailure,
    testing::Values(FailureCase{"UnknownCity", "Атлантида", "Офис", "1", "12"},
                    FailureCase{"UnknownType", "Москва", "Нет такого", "1", "12"},
                    FailureCase{"NoFloorPerPerson", "Москва", "Без людей", "1", "12"},
                    FailureCase{"NoPlanRatio", "Москва", "Без плана", "1", "12"},
                    FailureCase{"NumberNotAnInteger", "Москва", "Офис", "1a", "12"},
                    FailureCase{"AreaNotANumber", "Москва", "Офис", "1", "двенадцать"},
                    FailureCase{"NoSunForTheLatitude", "Нигде", "Офис", "1", "12", 10}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The first room follows the new city in ZapMass (to 0.01); the others get the city's
// temperature to 0.1 first.
TEST_F(RoomHeatGain, ANewCityRecalculatesEveryRoom)
{
    // Room index 1 is a copy of room 0, and ChCity gets one grid row per room.
    room().Area = 20;
    project_.Rooms.push_back(room());
    ChCity(catalogue_, project_, QStringLiteral("Сочи"), {officeRow("12"), officeRow("12")}, coefs_, numbers_);
    EXPECT_EQ(project_.City.CityIndex, 2);
    EXPECT_EQ(project_.City.CityLat, 44);
    EXPECT_EQ(project_.City.CityTem, 31.27);
    EXPECT_EQ(project_.Rooms[0].OutdoorTemp, 31.27);
    EXPECT_EQ(project_.Rooms[1].OutdoorTemp, 31.3);
    // LoadK5 is Sochi's ent 60 minus 1.7 × its unrounded 31.27, not room 1's 31.3.
    EXPECT_EQ(project_.Rooms[1].LoadK5, 60 - 1.7 * 31.27);
}

// With no rooms, the index stays 1 while ent and ddhp are still read from Sochi's row.
TEST_F(RoomHeatGain, ANewCityWithoutRoomsKeepsTheCityIndex)
{
    project_.Rooms.clear();
    ChCity(catalogue_, project_, QStringLiteral("Сочи"), {}, coefs_, numbers_);
    EXPECT_EQ(project_.City.CityIndex, 1);
    EXPECT_EQ(project_.City.CityEnt, 60);
    EXPECT_EQ(project_.City.CityDdhp, 1500);
}

// Holds the inputs for ApplyRoomDefaults and the equipment, people and fresh air it must produce.
struct DefaultsCase {
    const char* name;
    std::uint8_t type;
    double area;
    double KQeq;
    double Knp;
    double Kgven1;
    double equipment;
    std::int32_t people;
    std::int32_t freshAir;
};

void PrintTo(const DefaultsCase& c, std::ostream* os)
{
    *os << c.name;
}

class RoomDefaults : public testing::TestWithParam<DefaultsCase> {};

// Height 3; fresh air by volume 3·area·Kgven1, by area 4 per m², by people 10 each.
TEST_P(RoomDefaults, FollowTheAreaAndType)
{
    const DefaultsCase& c = GetParam();
    TRoom room = quietRoom();
    room.RoomType = c.type;
    room.Area = c.area;
    TRoomTypeCoefs coefs;
    coefs.KQeq = c.KQeq;
    // KQl 3 on 20 m² gives the 60 W of lighting that every case checks.
    coefs.KQl = 3;
    coefs.Knp = c.Knp;
    coefs.Kgven1 = c.Kgven1;
    coefs.Kgven2 = 4;
    coefs.Kgven3 = 10;
    ApplyRoomDefaults(room, coefs);
    EXPECT_EQ(room.EquipmentGain, c.equipment);
    EXPECT_EQ(room.People, c.people);
    EXPECT_EQ(room.FreshAir, c.freshAir);
    EXPECT_EQ(room.LightingGain, 60);  // 20 · 3 / 60 = 1 step of 60 W
}

// Equipment is area × KQeq taken in 200 W steps with halves going to even, so 500 → 400 and 700 →
// 800. People 20 / 50 = 0.4 still gives 1. Type 2 takes the largest of volume 3·20·Kgven1, area
// 4·20 = 80 and people at 10 each: 120 with Kgven1 2, and a tie at 80 with 4/3. The 20 m² office
// takes 80 by area.
INSTANTIATE_TEST_SUITE_P(
    RoomHeatGain, RoomDefaults,
    testing::Values(
        DefaultsCase{"EquipmentHalfGoesToEvenTwo", 2, 20, 25, 6, 2, 400, 3, 120},
        DefaultsCase{"EquipmentHalfGoesToEvenFour", 2, 20, 35, 6, 2, 800, 3, 120},
        DefaultsCase{"FewerThanHalfAPersonIsOne", 2, 20, 20, 50, 2, 400, 1, 120},
        DefaultsCase{"OfficeOfTwentyByArea", 1, 20, 20, 6, 2, 400, 3, 80},
        DefaultsCase{"EqualLargestCandidates", 2, 20, 20, 6, 4.0 / 3.0, 400, 3, 80}),
    [](const testing::TestParamInfo<DefaultsCase>& info) { return std::string(info.param.name); });

// Just over 20 m² moves an office from the by-area rule (4 · 20.1 = 80.4) to the by-volume one.
TEST(RoomHeatGainDefaults, AnOfficeAboveTwentyIsVentilatedByVolume)
{
    TRoom room = quietRoom();
    room.RoomType = 1;
    room.Area = 20.1;
    TRoomTypeCoefs coefs;
    coefs.Knp = 6;
    coefs.Kgven1 = 2;
    coefs.Kgven2 = 4;
    coefs.Kgven3 = 10;
    ApplyRoomDefaults(room, coefs);
    EXPECT_EQ(room.FreshAir, 120);  // 3 · 20.1 · 2 = 120.6 → 120
}

}  // namespace
