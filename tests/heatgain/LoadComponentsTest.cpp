/*
 * Tests the six load components of one room, built from type coefficients, city values and solar
 * radiation. Each test starts from the quiet fixture room, so it switches on only the walls,
 * windows or gains it checks. The components come through a helper that fixes the city and the
 * sun, and glaze puts a window on a wall numbered from 1. KoefAAA is then run against a small
 * catalogue: on success it stores the third component in the room, and on a missing type or
 * latitude it throws and leaves the room and coefficients as they were.
 */
#include "HeatGainFixtures.h"
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "heatgain/HeatGainError.h"
#include "heatgain/LoadComponents.h"

#include <gtest/gtest.h>

namespace {

std::array<double, 6> components(const TRoom& room, const TRoomTypeCoefs& coefs = {})
{
    return ComputeLoadComponents(room, coefs, moscow(), sunAt56());
}

// Walls are numbered from 1, as in the test comments, and the blinds flag is stored as 1 or 0.
void glaze(TRoom& room, int wall, double area, bool blinds = false)
{
    room.Walls[static_cast<std::size_t>(wall - 1)].GlazingArea = area;
    room.Walls[static_cast<std::size_t>(wall - 1)].Blinds = blinds ? 1 : 0;
}

TEST(LoadComponents, FloorAndCeilingAloneInAQuietRoom)
{
    TRoomTypeCoefs coefs;
    coefs.KQfl = 1.5;
    coefs.KQcel = 2;
    const std::array<double, 6> k = components(quietRoom(), coefs);
    EXPECT_DOUBLE_EQ(k[0], 20 * 3.5 / 4);
    EXPECT_DOUBLE_EQ(k[1], 20 * 3.5 / 2);
    EXPECT_DOUBLE_EQ(k[2], 20 * (9 * 1.5 + 8 * 2));
    EXPECT_DOUBLE_EQ(k[3], k[2]);
}

// An outer wall by its opaque area; a wall to an unconditioned neighbour by its whole area.
TEST(LoadComponents, WallsByKindAndNeighbour)
{
    TRoomTypeCoefs coefs;
    coefs.KQst = 1;
    coefs.KQsm = 2;
    TRoom room = quietRoom();
    room.Walls[0].Kind = QLatin1Char('n');
    glaze(room, 1, 3);
    std::array<double, 6> k = components(room, coefs);
    // Wall 1 is 5 m × 3 m = 15 m², and less its 3 m² of glazing leaves 12. With CityDdhp 5000 the
    // divisor is 1 + 0.0002 × 5000 = 2, which gives 6 in both components.
    EXPECT_DOUBLE_EQ(k[0], (15 - 3) * 1.0 / (1 + 0.0002 * 5000));  // 6
    EXPECT_DOUBLE_EQ(k[1], 6);
    room.Walls[1].NeighbourCooled = 0;  // 4 m × 3 m to an unconditioned room
    // Wall 2 adds its whole 12 m² × KQsm 2 = 24: a quarter goes to the first component and half to
    // the second, on top of wall 1's 6.
    k = components(room, coefs);
    EXPECT_DOUBLE_EQ(k[0], 6 + 12 * 2.0 / 4);
    EXPECT_DOUBLE_EQ(k[1], 6 + 12 * 2.0 / 2);
}

struct SunCase {
    const char* name;
    double glazing1;
    bool blinds1;
    double glazing3;
    double sun;  // what the windows add to the fixed total load, W
};

// gtest prints a parameter through PrintTo, so a failure shows the case name and not raw bytes.
void PrintTo(const SunCase& c, std::ostream* os)
{
    *os << c.name;
}

class Sun : public testing::TestWithParam<SunCase> {};

// Walls 1 ("З") and 3 ("В") share the column east_west (300 W/m², 50 diffuse); the blinds
// factor is 0.5. Every window reaching the largest solar gain adds its peak term.
TEST_P(Sun, DiffuseOnEveryWindowAndPeakOnTheLargest)
{
    const SunCase& c = GetParam();
    TRoomTypeCoefs coefs;
    coefs.KQw2 = 0.5;
    TRoom room = quietRoom();
    glaze(room, 1, c.glazing1, c.blinds1);
    glaze(room, 3, c.glazing3);
    // Each m² of glazing gets 50 diffuse, and each m² of a window that peaks gets 250 more, 300 in
    // all. With blinds, wall 1's 2 m² count as 2 × 0.5 = 1, equal to wall 3, so both windows peak.
    EXPECT_DOUBLE_EQ(components(room, coefs)[2], c.sun);
}

INSTANTIATE_TEST_SUITE_P(
    LoadComponents, Sun,
    testing::Values(SunCase{"NoGlazing", 0, false, 0, 0},
                    SunCase{"EqualWindowsBothPeak", 2, false, 2, (2 + 2) * 50 + 2 * 250 + 2 * 250},
                    SunCase{"LargerWindowAlonePeaks", 2, false, 1, 3 * 50 + 2 * 250},
                    SunCase{"BlindsMakeThemEqual", 2, true, 1, (2 * 0.5 + 1) * 50 + 2 * 0.5 * 250 + 1 * 250}),
    [](const testing::TestParamInfo<SunCase>& info) { return std::string(info.param.name); });

TEST(LoadComponents, BlindsDoNotChangeTheWindowTransmission)
{
    TRoomTypeCoefs coefs;
    coefs.KQw2 = 0.5;
    coefs.KQw3 = 1.2;
    TRoom room = quietRoom();
    glaze(room, 1, 2);
    const double open = components(room, coefs)[0];
    glaze(room, 1, 2, true);
    EXPECT_DOUBLE_EQ(components(room, coefs)[0], open);
    // 2 m² × KQw3 1.2, divided by 0.00005 × 5000 + 0.2 = 0.45, gives about 5.33 with or without
    // blinds.
    EXPECT_DOUBLE_EQ(open, 2 * 1.2 / (0.00005 * 5000 + 0.2));
}

TEST(LoadComponents, PeopleGainsAndAir)
{
    TRoomTypeCoefs coefs;
    coefs.KQpp = 120;
    coefs.KQpex = 70;
    TRoom room = quietRoom();
    room.People = 3;
    room.EquipmentGain = 400;
    room.LightingGain = 240;
    room.FreshAir = 180;
    const std::array<double, 6> k = components(room, coefs);
    // Equipment 400, lighting 240 and 3 people at KQpp 120 make up the third component. The fourth
    // is 150 lower, which matches the people counted at KQpex 70 instead.
    EXPECT_DOUBLE_EQ(k[2], 400 + 240 + 3 * 120);
    EXPECT_DOUBLE_EQ(k[2] - k[3], 3 * (120 - 70));
    // Built from moscow()'s CityEnt 54 and CityTem 28.5; EXPECT_NEAR allows for rounding in 54 −
    // 48.45.
    EXPECT_NEAR(k[4], 54 - 1.7 * 28.5, 1e-12);
    // 180 of fresh air divided by 3.6 gives 50.
    EXPECT_DOUBLE_EQ(k[5], 50);
}

TEST(LoadComponents, AnUnknownOrientationIsAnError)
{
    TRoom room = quietRoom();
    room.Walls[2].Orientation = QStringLiteral("X");
    // An orientation such as "X" throws HeatGainError instead of producing a component.
    EXPECT_THROW(components(room), HeatGainError);
}

TEST(LoadComponents, ADivisionByZeroIsAnErrorNotANumber)
{
    TRoom room = quietRoom();
    room.Walls[0].Kind = QLatin1Char('n');
    CityValues city = moscow();
    city.CityDdhp = 0;  // KQst 0 and no degree-days: 0/0
    EXPECT_THROW(ComputeLoadComponents(room, {}, city, sunAt56()), HeatGainError);
}

// The room_ row holds the same coefficients that are built by hand below, and the radiation_ row
// at latitude 56 holds the same values as sunAt56. KoefAAA's stored component must therefore match
// components().
const char* const catalogueRows =
    "INSERT INTO room_ (Num, Type, KQst, KQsm, KQfl, KQcel, KQw2, KQw3, KQpp, KQpex) VALUES "
    "(1, 'Офис', 1, 2, 1.5, 2, 0.5, 1.2, 120, 70);"
    "INSERT INTO radiation_ (lat, north, n_east_west, east_west, s_east_west, south, no_rad) VALUES "
    "(56, 100, 150, 300, 250, 200, 50);";

// KoefAAA reads the type's coefficients and the sun of the city's latitude.
TEST(LoadComponents, KoefAAAReadsTheCatalogueAndStoresTheComponents)
{
    const TestCatalogue file({QString::fromUtf8(catalogueRows)});
    Catalogue catalogue(file.path(), NumberFormat());
    TRooms rooms{quietRoom()};
    rooms[0].RoomType = 1;
    glaze(rooms[0], 1, 2);
    TRoomTypeCoefs coefs;
    KoefAAA(catalogue, moscow(), rooms, 0, coefs);
    TRoomTypeCoefs expected;
    expected.KQst = 1, expected.KQsm = 2, expected.KQfl = 1.5, expected.KQcel = 2;
    expected.KQw2 = 0.5, expected.KQw3 = 1.2, expected.KQpp = 120, expected.KQpex = 70;
    EXPECT_EQ(rooms[0].LoadK3, components(rooms[0], expected)[2]);
    EXPECT_EQ(coefs.KQpp, 120);
}

struct FailureCase {
    const char* name;
    int roomType;
    int latitude;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class KoefAAAFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(KoefAAAFailure, LeavesTheRoomAndCoefficientsAsTheyWere)
{
    const TestCatalogue file({QString::fromUtf8(catalogueRows)});
    Catalogue catalogue(file.path(), NumberFormat());
    TRooms rooms{quietRoom()};
    rooms[0].RoomType = static_cast<std::uint8_t>(GetParam().roomType);
    // 1234 and 99 are markers: any write before the throw would change them and fail the checks
    // below.
    rooms[0].LoadK3 = 1234;
    CityValues city = moscow();
    city.CityLat = GetParam().latitude;
    TRoomTypeCoefs coefs;
    coefs.KQpp = 99;
    const TRooms before = rooms;
    EXPECT_THROW(KoefAAA(catalogue, city, rooms, 0, coefs), HeatGainError);
    EXPECT_EQ(rooms, before);
    EXPECT_EQ(coefs.KQpp, 99);
}

// Type 7 has no room_ row, and latitude 40 has no radiation_ row.
INSTANTIATE_TEST_SUITE_P(LoadComponents, KoefAAAFailure,
                         testing::Values(FailureCase{"MissingType", 7, 56}, FailureCase{"MissingLatitude", 1, 40}),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
