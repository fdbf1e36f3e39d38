// The four coefficient groups of every indoor unit describe one coil: capacity and dew point
// behave as a coil does over the conditions all editions rate units at, the third group is the
// saturated enthalpy at the second group's dew point, and the fourth is the dew point times the
// air-on enthalpy.
#include "Catalogues.h"

#include <cmath>

namespace {

// Enthalpy of saturated air at t °C and 101080 Pa, kJ/kg (the programs' moist-air formula).
double saturatedEnthalpy(double t)
{
    const double ps = std::pow(10.0, 2.125 + (156 + 8.12 * t) / (236 + t));
    const double x = 622 * ps / (101080 - ps);
    return x * (2.5 + 0.0018 * t) + 1.005 * t;
}

double group(const TIndoorModel& m, int first, double h, double t)
{
    const auto& c = m.Coefs;
    return double(c[first] * h * t + c[first + 1] * t * t + c[first + 2] * t + c[first + 3] + c[first + 4] * h
                  + c[first + 5] * h * h);
}

// Air-on enthalpy 35-65 kJ/kg covers room air of 20-28 °C at the humidities the editions allow;
// outdoor 20-43 °C covers the planner's cities and the quick editions' entry range.
const double Enthalpies[] = {35, 40, 45, 47.8, 50, 55, 60, 65};
const double OutdoorTemps[] = {20, 25, 30, 35, 40, 43};

// The third group may differ from the saturated enthalpy by this much, kJ/kg: a quadratic fit
// of the saturation curve over the dew points in use stays within it.
constexpr double SaturationTolerance = 0.1;

}  // namespace

TEST_P(BuiltCatalogueTest, IndoorCoefficientGroupsDescribeOneCoil)
{
    for (const TIndoorModel& m : open.tables().IndoorModels) {
        const std::string model = m.Mod.toStdString();
        for (double t : OutdoorTemps) {
            for (double h : Enthalpies) {
                SCOPED_TRACE(model + " at h " + std::to_string(h) + ", T " + std::to_string(t));
                const double capacity = group(m, 0, h, t);
                const double dewPoint = group(m, 6, h, t);
                EXPECT_GT(capacity, 0);
                EXPECT_GT(group(m, 0, h + 1, t), capacity);
                EXPECT_LT(group(m, 0, h, t + 1), capacity);
                EXPECT_TRUE(dewPoint > 5 && dewPoint < 18) << dewPoint;
                EXPECT_NEAR(group(m, 12, h, t), saturatedEnthalpy(dewPoint), SaturationTolerance);
                EXPECT_GT(group(m, 12, h, t), saturatedEnthalpy(3));  // no frost on the coil
                EXPECT_NEAR(group(m, 18, h, t), dewPoint * h, 1e-6 * dewPoint * h);
            }
        }
        // The operating point's quadratic keeps a positive leading term for any positive loads.
        EXPECT_GT(m.Coefs[17], 0) << model;
        EXPECT_LE(m.Coefs[11], 0) << model;
        EXPECT_GE(m.Coefs[23], 0) << model;
    }
}

TEST_P(BuiltCatalogueTest, IndoorUnitsHaveTheirNominalCapacityHeatingAndPrice)
{
    for (const TIndoorModel& m : open.tables().IndoorModels) {
        const double nominal = group(m, 0, 47.8, 35);
        EXPECT_NEAR(nominal, double(m.Ind) / 10, 0.02 * double(m.Ind) / 10) << m.Mod.toStdString();
        EXPECT_GT(m.Heating, nominal) << m.Mod.toStdString();
        EXPECT_GT(m.Price, 0) << m.Mod.toStdString();
    }
}

TEST_P(BuiltCatalogueTest, IndicesTheUnitSizeRulesTestArePresent)
{
    bool small = false, over8kW = false, over20kW = false;
    for (const TIndoorModel& m : open.tables().IndoorModels) {
        small = small || m.Ind <= 18;
        over8kW = over8kW || (m.Ind > 71 && m.Ind < 200);
        over20kW = over20kW || m.Ind >= 200;
    }
    EXPECT_TRUE(small);
    EXPECT_TRUE(over8kW);
    EXPECT_TRUE(over20kW);
}
