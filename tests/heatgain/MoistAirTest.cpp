/*
 * Checks the moist-air functions against quoted reference values within set tolerances. It also
 * checks that humidity from enthalpy inverts enthalpy from humidity, and it checks the density
 * formula directly.
 */
#include "heatgain/MoistAir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The value is held as a callable, so each case is computed when its test runs and not when the
// parameter list is built.
struct AirCase {
    const char* name;
    std::function<Extended()> value;
    double expected;
    double tolerance;
};

void PrintTo(const AirCase& c, std::ostream* os)
{
    *os << c.name;
}

class MoistAirValues : public testing::TestWithParam<AirCase> {};

TEST_P(MoistAirValues, MatchTheQuotedValues)
{
    // Extended values are cast to double for EXPECT_NEAR. Each tolerance is half a unit of the
    // last quoted digit, for example 2337.5 ± 0.05.
    EXPECT_NEAR(static_cast<double>(GetParam().value()), GetParam().expected, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    MoistAir, MoistAirValues,
    testing::Values(
        AirCase{"ps20", [] { return SaturationPressure(20); }, 2337.5, 0.05},
        AirCase{"ps24", [] { return SaturationPressure(24); }, 2982.2, 0.05},
        AirCase{"ps3", [] { return SaturationPressure(3); }, 758.0, 0.05},
        AirCase{"h24half", [] { return EnthalpyFromHumidity(24, 0.5L); }, 47.805, 0.0005},
        AirCase{"h20half", [] { return EnthalpyFromHumidity(20, 0.5L); }, 38.552, 0.0005},
        AirCase{"h3saturated", [] { return EnthalpyFromHumidity(3, 1); }, 14.789, 0.0005},
        AirCase{"h17saturated", [] { return EnthalpyFromHumidity(17, 1); }, 47.844, 0.0005},
        AirCase{"h30saturated", [] { return EnthalpyFromHumidity(30, 1); }, 99.686, 0.0005},
        AirCase{"x24half", [] { return MoistureContent(24, 0.5L); }, 9.313, 0.0005},
        AirCase{"rho24", [] { return Extended(AirDensityFromEnthalpy(24, 47.805L)); }, 1.16956, 0.000005},
        AirCase{"rho30half", [] { return Extended(AirDensityFromEnthalpy(30, EnthalpyFromHumidity(30, 0.5L))); },
                1.13917, 0.000005}),
    [](const testing::TestParamInfo<AirCase>& info) { return std::string(info.param.name); });

TEST(MoistAir, HumidityFromEnthalpyInvertsEnthalpyFromHumidity)
{
    // The round trip covers −10 to 35.5 °C and relative humidity from 0.1 to 1, and each case must
    // come back within 1e-15.
    for (Extended t : {-10.0L, 3.0L, 17.0L, 24.0L, 35.5L}) {
        for (Extended phi : {0.1L, 0.5L, 0.83L, 1.0L})
            EXPECT_NEAR(static_cast<double>(HumidityFromEnthalpy(t, EnthalpyFromHumidity(t, phi))),
                        static_cast<double>(phi), 1e-15)
                << "t " << static_cast<double>(t);
    }
}

// The density is the dry-air part with 273 as the offset of the absolute temperature.
TEST(MoistAir, AirDensityIsTheDryAirPart)
{
    const Extended h = EnthalpyFromHumidity(30, 0.5L);
    const Extended x = MoistureContent(30, 0.5L);
    // 303 is 30 + 273, and x is the moisture content at the same temperature and humidity.
    EXPECT_NEAR(AirDensityFromEnthalpy(30, h), static_cast<double>(219293.06L / (303 * (622 + x))), 1e-15);
}

}  // namespace
