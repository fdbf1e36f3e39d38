/*
 * Checks RoomOperatingPoint, which finds the air-on enthalpy at which a room's heat balance meets
 * a unit's coil, against its own restatement of that balance. officeRoom supplies one room. unit
 * builds coefficient sets whose polynomials are linear in h. balance and imbalance rebuild the
 * room and coil sides, so a returned enthalpy can be checked by putting it back in. The cases are
 * a wet coil with a real root, frosting, a dry coil, a balance with no real root, room type 8,
 * room temperature, failing inputs that must leave the outputs untouched, and the project overload
 * that looks up a slot's room.
 */
#include "heatgain/HeatGainError.h"
#include "heatgain/MoistAir.h"
#include "heatgain/RoomOperatingPoint.h"
#include "heatgain/UnitPolynomials.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// LoadK1 to LoadK6 feed balance(): K1 and K2 scale the outdoor and room temperatures, K3 and K4
// are added to the total and sensible sides, K5 offsets the outdoor enthalpy, and K6 times air
// density gives G.
TRoom officeRoom()
{
    TRoom room;
    room.RoomType = 1;
    room.OutdoorTemp = 35;
    room.LoadK1 = 50;
    room.LoadK2 = 50;
    room.LoadK3 = 3000;
    room.LoadK4 = 2500;
    room.LoadK5 = 0.5;
    room.LoadK6 = 100 / 3.6;
    return room;
}

// A unit whose dew point and dew-point enthalpy grow linearly with the air-on enthalpy;
// group 4 is group 2 times h.
TCoefs unit(double dewPoint, double dewPointSlope, double dewEnthalpy, double dewEnthalpySlope)
{
    // Index k of a group holds term k of the order c0·h·T, c1·T², c2·T, c3, c4·h, c5·h². So
    // capacity here is 2 − 0.02·T + 0.05·h, which at T = 35 and h = 47.24 is about 3.66 kW.
    TCoefs c{};
    c[2] = -0.02L, c[3] = 2, c[4] = 0.05L;        // capacity, kW
    c[9] = dewPoint, c[10] = dewPointSlope;        // dew point, °C
    c[15] = dewEnthalpy, c[16] = dewEnthalpySlope;  // enthalpy at the dew point
    c[22] = dewPoint, c[23] = dewPointSlope;       // dew point × h
    return c;
}

const TCoefs wetCoil = unit(2, 0.2, 11.78, 0.44);
// Its dew-point enthalpy is 0.3·h, low enough to fall below the saturated enthalpy at 3 °C, as the
// frost test asserts before relying on it.
const TCoefs frostingCoil = unit(-4, 0.2, 0, 0.3);
// Dew point 12 + 0.1·h; the dry-coil test shows that its result comes from the sensible balance,
// not from a root of imbalance.
const TCoefs dryCoil = unit(12, 0.1, 50, 0.1);
TCoefs withCurvedDewEnthalpy(TCoefs c, Extended c17)
{
    c[17] = c17;
    return c;
}
// A 0.05·h² term in the dew-point enthalpy bends the balance into a parabola that, per the vertex
// test, has no real root.
const TCoefs noRealRoot = withCurvedDewEnthalpy(wetCoil, 0.05L);

constexpr double tr = 24;

struct Balance {
    Extended to, hOut, G, D, S;
};

// hOut is the outdoor enthalpy 1.7·to + K5, G the fresh-air rate, D the temperature-driven term
// and S the sensible side. For the office room, D = 50·35 − 50·24 = 550 and S = 550 + 2500 + 11·G.
Balance balance(const TRoom& room, Extended roomTemp = tr)
{
    Balance b;
    b.to = room.OutdoorTemp;
    b.hOut = 1.7L * b.to + room.LoadK5;
    b.G = room.LoadK6 * AirDensityFromEnthalpy(b.to, b.hOut);
    b.D = room.LoadK1 * b.to - room.LoadK2 * roomTemp;
    b.S = b.D + room.LoadK4 + b.G * (b.to - roomTemp);
    return b;
}

// Room side minus coil side of the balance at air-on enthalpy h.
Extended imbalance(const TRoom& room, const TCoefs& c, Extended h)
{
    const Balance b = balance(room);
    const Extended total = b.D + room.LoadK3 + b.G * (b.hOut - h);
    // Zero when S over the total equals 1.005·(tr − dew point) over (h − dew-point enthalpy). With
    // groups that are linear or quadratic in h, the whole expression is a quadratic in h.
    return b.S * (h - GroupPoly(c.data() + 12, h, b.to)) - 1.005L * (tr - GroupPoly(c.data() + 6, h, b.to)) * total;
}

TEST(RoomOperatingPoint, AWetCoilBalancesTheRoomAtFullCapacity)
{
    const TRoom room = officeRoom();
    const OperatingPoint point = RoomOperatingPoint(room, wetCoil, tr);
    // Putting the result back must close the balance to within 1e-6, and 47.2436 pins down which
    // root is chosen.
    EXPECT_NEAR(static_cast<double>(imbalance(room, wetCoil, point.Enthalpy)), 0, 1e-6);
    EXPECT_NEAR(point.Enthalpy, 47.2436, 1e-4);
    EXPECT_DOUBLE_EQ(point.Total, static_cast<double>(CoolingCapacityPoly(wetCoil, point.Enthalpy, 35)));
    EXPECT_NEAR(point.Humidity, static_cast<double>(HumidityFromEnthalpy(tr, point.Enthalpy)), 1e-15);
    const Balance b = balance(room);
    // The 0.7 factor applies because RoomType is 1; the room-type-8 test shows the same load
    // without it.
    EXPECT_NEAR(point.Load, static_cast<double>(0.7L * (b.G * (b.hOut - point.Enthalpy) + b.D + 3000)), 1e-9);
    const Extended tadp = ApparatusDewPointPoly(wetCoil, point.Enthalpy, 35);
    // Sensible is the total scaled by 1.005·(tr − dew point) over h minus the saturated enthalpy
    // at the dew point (humidity argument 1).
    EXPECT_NEAR(point.Sensible,
                static_cast<double>((tr - tadp) * 1.005L * point.Total / (point.Enthalpy - EnthalpyFromHumidity(tadp, 1))),
                1e-12);
}

// Below the saturated enthalpy at 3 °C the capacities shrink by (h − hs3) / (h − hadp).
TEST(RoomOperatingPoint, ACoilBelowTheFrostLimitLosesCapacity)
{
    const OperatingPoint point = RoomOperatingPoint(officeRoom(), frostingCoil, tr);
    // GroupPoly at offset 12 gives the dew-point enthalpy; the assertion confirms this coil is in
    // the frosting case before the factor is checked.
    const Extended hadp = GroupPoly(frostingCoil.data() + 12, point.Enthalpy, 35);
    const Extended hs3 = EnthalpyFromHumidity(3, 1);
    ASSERT_LT(hadp, hs3);
    const Extended factor = (point.Enthalpy - hs3) / (point.Enthalpy - hadp);
    EXPECT_LT(factor, 1);
    EXPECT_NEAR(point.Total, static_cast<double>(CoolingCapacityPoly(frostingCoil, point.Enthalpy, 35) * factor), 1e-12);
}

// A dry coil: the room enthalpy follows from the sensible balance, written as it stands.
TEST(RoomOperatingPoint, ADryCoilTakesTheEnthalpyOfTheSensibleBalance)
{
    const TRoom room = officeRoom();
    const OperatingPoint point = RoomOperatingPoint(room, dryCoil, tr);
    const Balance b = balance(room);
    // With the office numbers this is 0.7·35 + 0.5 + 24 − 500/G, that is 49 − 500/G.
    EXPECT_NEAR(point.Enthalpy, static_cast<double>(0.7L * 35 + 0.5L + tr - (3000 - 2500) / b.G), 1e-9);
    // The dry result is not a root of the wet balance, so imbalance stays nonzero there.
    EXPECT_NE(imbalance(room, dryCoil, point.Enthalpy), 0);
}

// Without a real root the vertex of the balance parabola is taken.
TEST(RoomOperatingPoint, WithoutARealRootTheVertexIsTaken)
{
    const TRoom room = officeRoom();
    const OperatingPoint point = RoomOperatingPoint(room, noRealRoot, tr);
    // Equal values one unit either side mean point.Enthalpy lies on the parabola's axis; the
    // tolerance scales with the value itself.
    const Extended rise = imbalance(room, noRealRoot, point.Enthalpy + 1);
    EXPECT_NEAR(static_cast<double>(rise - imbalance(room, noRealRoot, point.Enthalpy - 1)), 0,
                1e-9 * std::fabs(static_cast<double>(rise)));
    EXPECT_NEAR(point.Enthalpy, 10.4658, 1e-4);
}

TEST(RoomOperatingPoint, RoomTypeEightCarriesTheFullLoad)
{
    TRoom office = officeRoom();
    TRoom full = office;
    full.RoomType = 8;
    for (const TCoefs& set : {wetCoil, dryCoil, frostingCoil, noRealRoot}) {
        const OperatingPoint reduced = RoomOperatingPoint(office, set, tr);
        const OperatingPoint point = RoomOperatingPoint(full, set, tr);
        EXPECT_EQ(point.Enthalpy, reduced.Enthalpy);
        EXPECT_EQ(point.Humidity, reduced.Humidity);
        EXPECT_EQ(point.Total, reduced.Total);
        EXPECT_EQ(point.Sensible, reduced.Sensible);
        // Only Load differs: type 1 takes 0.7 of what type 8 carries.
        EXPECT_NEAR(reduced.Load, 0.7 * point.Load, 1e-9);
    }
}

TEST(RoomOperatingPoint, AWarmerRoomChangesEveryResult)
{
    const OperatingPoint at24 = RoomOperatingPoint(officeRoom(), wetCoil, 24);
    // The room temperature enters every output, so moving it from 24 to 26 °C changes all five.
    const OperatingPoint at26 = RoomOperatingPoint(officeRoom(), wetCoil, 26);
    EXPECT_NE(at24.Enthalpy, at26.Enthalpy);
    EXPECT_NE(at24.Load, at26.Load);
    EXPECT_NE(at24.Humidity, at26.Humidity);
    EXPECT_NE(at24.Total, at26.Total);
    EXPECT_NE(at24.Sensible, at26.Sensible);
}

struct FailureCase {
    const char* name;
    TRoom room;
    TCoefs set;
};

// GoogleTest prints a parameter through this function, so a failure shows the case name instead of
// raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

TRoom withoutFreshAir()
{
    TRoom room = officeRoom();
    // LoadK6 = 0 makes G zero in balance(), and G is the divisor in the dry-coil enthalpy; K3 and
    // K4 are swapped from the office values.
    room.LoadK6 = 0;
    room.LoadK3 = 2500;
    room.LoadK4 = 3000;
    return room;
}

TRoom atAbsoluteZero()
{
    TRoom room = officeRoom();
    room.OutdoorTemp = -273;
    return room;
}

class OperatingPointFailure : public testing::TestWithParam<FailureCase> {};

// Each case would divide by zero or produce no number: an error, and no result is written.
TEST_P(OperatingPointFailure, RaisesAndWritesNothing)
{
    Project project;
    project.Rooms = {GetParam().room};
    project.Systems.emplace_back();
    project.Systems[0].Slots.emplace_back();
    // −1 marks each output, so any write made before the throw shows up as a changed value.
    double h = -1, load = -1, humidity = -1, total = -1, sensible = -1;
    EXPECT_THROW(RoomOperatingPoint(project, 0, 0, GetParam().set, tr, h, load, humidity, total, sensible),
                 HeatGainError);
    EXPECT_EQ(h, -1);
    EXPECT_EQ(load, -1);
    EXPECT_EQ(humidity, -1);
    EXPECT_EQ(total, -1);
    EXPECT_EQ(sensible, -1);
}

TCoefs withoutSquareTerms(TCoefs c)
{
    // Indices 11, 17 and 23 are the h² terms of groups 2, 3 and 4; of these, only c[23] is nonzero
    // in wetCoil.
    c[11] = c[17] = c[23] = 0;
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    RoomOperatingPoint, OperatingPointFailure,
    testing::Values(FailureCase{"NoQuadraticTerm", officeRoom(), withoutSquareTerms(wetCoil)},
                    FailureCase{"DryCoilWithoutFreshAir", withoutFreshAir(), withCurvedDewEnthalpy(wetCoil, 0.0005L)},
                    FailureCase{"NoNumber", atAbsoluteZero(), wetCoil}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(RoomOperatingPoint, ASlotIsRatedInItsRoom)
{
    Project project;
    project.Rooms = {TRoom{}, officeRoom()};
    project.Systems.emplace_back();
    project.Systems[0].Slots.emplace_back();
    // Room 0 is blank, so matching results show that the slot's Room index chooses which room is
    // rated.
    project.Systems[0].Slots[0].Room = 1;
    double h = 0, load = 0, humidity = 0, total = 0, sensible = 0;
    RoomOperatingPoint(project, 0, 0, wetCoil, tr, h, load, humidity, total, sensible);
    const OperatingPoint point = RoomOperatingPoint(officeRoom(), wetCoil, tr);
    EXPECT_EQ(h, point.Enthalpy);
    EXPECT_EQ(load, point.Load);
    EXPECT_EQ(humidity, point.Humidity);
    EXPECT_EQ(total, point.Total);
    EXPECT_EQ(sensible, point.Sensible);
}

}  // namespace
