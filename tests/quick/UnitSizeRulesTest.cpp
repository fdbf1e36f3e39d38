/*
 * Checks the edition size rules as pure functions of a system built by SystemOf, a candidate index
 * and the edition's rules. RefuseAddingUnit and RefuseReplacingUnit return the refusal message or
 * nullopt, and each case states which one it expects. Both run through parameterised suites whose
 * cases are named by their name field. RefuseOutdoorSeries, ShowsOilTrapNote and IsOperable are
 * checked directly. Edition 2 is Pelora() and edition 3 is QtMax(), and each applies its
 * small-series rules only to its own small series.
 */
#include "QuickFixtures.h"
#include "quick/UnitSizeRules.h"
#include "quick/messages.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString Mini2 = QStringLiteral("PRV S4+ Mini");
const QString Mini3 = QStringLiteral("mini QT MAX III");

// units lists the indices of the units already in the system; refusal is the expected message, or
// nullopt when the change is allowed.
struct SizeCase {
    const char* name;
    const QuickEditionRules& rules;
    QString series;
    QString outdoor;
    std::vector<double> units;
    double candidate;
    std::optional<QString> refusal;
};

// Lets gtest print a failing parameter as its case name instead of raw bytes.
void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.name;
}

// Gives each instantiated test its case name; gtest accepts only letters, digits and underscores
// there, hence the underscores.
std::string caseName(const testing::TestParamInfo<SizeCase>& info)
{
    return info.param.name;
}

class AddingUnits : public testing::TestWithParam<SizeCase> {};

TEST_P(AddingUnits, FollowTheEditionsRules)
{
    const SizeCase& c = GetParam();
    EXPECT_EQ(RefuseAddingUnit(SystemOf(c.series, c.outdoor, c.units), c.candidate, c.rules), c.refusal);
}

// In the small series an index of 71 is still accepted beside a small unit, while 72 and 80 get
// the above-8-kW refusal. A single large unit already present refuses any further unit.
INSTANTIATE_TEST_SUITE_P(
    Quick, AddingUnits,
    testing::Values(
        SizeCase{"e2_large_single_unit_blocks_any", Pelora(), Mini2, "PRX100-C1", {80}, 22,
                 QuickMessages::BigUnitPresent},
        SizeCase{"e2_large_candidate_beside_small_unit", Pelora(), Mini2, "PRX100-C1", {56}, 80,
                 QuickMessages::NoUnitAbove8kW},
        SizeCase{"e2_small_candidate_beside_small_unit", Pelora(), Mini2, "PRX100-C1", {56}, 71, std::nullopt},
        SizeCase{"e2_large_candidate_beside_two", Pelora(), Mini2, "PRX100-C1", {22, 28}, 72,
                 QuickMessages::NoUnitAbove8kW},
        SizeCase{"e2_empty_small_system_takes_160", Pelora(), Mini2, "PRX100-C1", {}, 160, std::nullopt},
        SizeCase{"e2_exempt_model_takes_third_large", Pelora(), Mini2, "PRX220-C3", {80, 80}, 80, std::nullopt},
        SizeCase{"e2_exempt_model_refuses_20kw", Pelora(), Mini2, "PRX220-C3", {80, 80}, 200,
                 QuickMessages::NoUnitAbove20kW},
        SizeCase{"e2_other_series_refuses_1_5kw", Pelora(), "PRV S4", "PRV-224S4", {}, 18,
                 QuickMessages::NoUnitBelow1_5kW},
        SizeCase{"e2_other_series_takes_22", Pelora(), "PRV S4", "PRV-224S4", {}, 22, std::nullopt},
        SizeCase{"e2_no_series_takes_18", Pelora(), "", "", {}, 18, std::nullopt},
        SizeCase{"e3_large_single_unit_blocks_any", QtMax(), Mini3, "QTM3-100M", {80}, 22,
                 QuickMessages::BigUnitPresent},
        SizeCase{"e3_no_exempt_models", QtMax(), Mini3, "PRX220-C3", {22, 28}, 80, QuickMessages::NoUnitAbove8kW},
        SizeCase{"e3_takes_18", QtMax(), "QT MAX IV", "QTM4-224", {}, 18, std::nullopt},
        SizeCase{"e3_takes_250", QtMax(), "QT MAX IV", "QTM4-224", {}, 250, std::nullopt},
        SizeCase{"e3_pelora_small_series_is_no_small_series", QtMax(), Mini2, "PRX100-C1", {80}, 80, std::nullopt}),
    caseName);

class ReplacingUnits : public testing::TestWithParam<SizeCase> {};

TEST_P(ReplacingUnits, FollowTheEditionsRules)
{
    const SizeCase& c = GetParam();
    EXPECT_EQ(RefuseReplacingUnit(SystemOf(c.series, c.outdoor, c.units), c.candidate, c.rules), c.refusal);
}

// Replacing counts the unit being replaced: a large unit as the only unit passes, but the same one
// beside another unit is refused with the replace message.
INSTANTIATE_TEST_SUITE_P(
    Quick, ReplacingUnits,
    testing::Values(
        SizeCase{"e2_large_in_two_units", Pelora(), Mini2, "PRX100-C1", {22, 28}, 80,
                 QuickMessages::NoUnitAbove8kWReplace},
        SizeCase{"e2_large_as_only_unit", Pelora(), Mini2, "PRX100-C1", {22}, 80, std::nullopt},
        SizeCase{"e2_exempt_large_in_two_units", Pelora(), Mini2, "PRX260-C3", {22, 28}, 80, std::nullopt},
        SizeCase{"e2_20kw", Pelora(), Mini2, "PRX260-C3", {22}, 200, QuickMessages::NoUnitAbove20kW},
        SizeCase{"e2_1_5kw_other_series", Pelora(), "PRV S4", "PRV-224S4", {22}, 18,
                 QuickMessages::NoUnitBelow1_5kW},
        SizeCase{"e2_1_5kw_without_series", Pelora(), "", "", {22}, 18, QuickMessages::NoUnitBelow1_5kW},
        SizeCase{"e3_large_in_two_units", QtMax(), Mini3, "QTM3-100M", {22, 28}, 72,
                 QuickMessages::NoUnitAbove8kWReplace},
        SizeCase{"e3_takes_18", QtMax(), "", "", {22}, 18, std::nullopt},
        SizeCase{"e3_takes_250", QtMax(), "QT MAX IV", "QTM4-224", {22, 28}, 250, std::nullopt}),
    caseName);

TEST(OutdoorSeries, Edition2RefusesSeriesThatItsUnitsDoNotFit)
{
    const TSystema large = SystemOf("", "", {22, 200});
    // A unit of index 200 shuts out the edition-2 small series, and one of 18 shuts out the other
    // series. Edition 3 applies neither check here.
    EXPECT_EQ(RefuseOutdoorSeries(large, "PRV S4+ Mini", Pelora()), QuickMessages::SystemHasUnitsAbove20kW);
    EXPECT_EQ(RefuseOutdoorSeries(large, "PRV S4", Pelora()), std::nullopt);
    const TSystema small = SystemOf("", "", {18, 71});
    EXPECT_EQ(RefuseOutdoorSeries(small, "PRV S4", Pelora()), QuickMessages::SystemHasUnitsBelow1_5kW);
    EXPECT_EQ(RefuseOutdoorSeries(small, "PRV S4+ Mini", Pelora()), std::nullopt);
    // The message spells its word with a Latin C, and the check pins that exact spelling.
    EXPECT_TRUE(QuickMessages::SystemHasUnitsAbove20kW.contains(QStringLiteral("Cистема")));  // Latin C
    EXPECT_EQ(RefuseOutdoorSeries(large, "mini QT MAX III", QtMax()), std::nullopt);
    EXPECT_EQ(RefuseOutdoorSeries(small, "QT MAX IV", QtMax()), std::nullopt);
}

TEST(OilTrapNote, IsLeftOutForTheEditionsSmallSeriesAndModels)
{
    // Edition 2 leaves the note out for its small series and for the two listed Side models only.
    // Edition 3 leaves it out for its own small and compact series.
    EXPECT_FALSE(ShowsOilTrapNote("PRV S4+ Mini", "PRX100-C1", Pelora()));
    EXPECT_FALSE(ShowsOilTrapNote("PRV S5 Side", "PRX400-C5", Pelora()));
    EXPECT_FALSE(ShowsOilTrapNote("PRV S5 Side", "PRX450-C5", Pelora()));
    EXPECT_TRUE(ShowsOilTrapNote("PRV S5 Side", "PRX335-C5", Pelora()));
    EXPECT_TRUE(ShowsOilTrapNote("QT MAX compact", "QTMC-120", Pelora()));
    EXPECT_FALSE(ShowsOilTrapNote("mini QT MAX III", "QTM3-80M", QtMax()));
    EXPECT_FALSE(ShowsOilTrapNote("QT MAX compact", "QTMC-120", QtMax()));
    EXPECT_TRUE(ShowsOilTrapNote("QT MAX IV", "PRX400-C5", QtMax()));
}

TEST(Operability, TheEightKwRuleAllowsOneLargeUnitOutsideTheExemptModels)
{
    // Two units above the limit make a non-exempt small system inoperable. One large unit, or an
    // exempt outdoor model in edition 2, still passes. Edition 3 has no exempt model.
    EXPECT_FALSE(IsOperable(SystemOf(Mini2, "PRX100-C1", {80, 90}), Pelora()));
    EXPECT_TRUE(IsOperable(SystemOf(Mini2, "PRX220-C3", {80, 90}), Pelora()));
    EXPECT_TRUE(IsOperable(SystemOf(Mini2, "PRX100-C1", {22, 90}), Pelora()));
    EXPECT_TRUE(IsOperable(SystemOf(Mini2, "PRX100-C1", {90}), Pelora()));
    EXPECT_FALSE(IsOperable(SystemOf(Mini3, "QTM3-160M", {80, 90}), QtMax()));
    EXPECT_FALSE(IsOperable(SystemOf(Mini3, "PRX220-C3", {80, 90}), QtMax()));
    EXPECT_TRUE(IsOperable(SystemOf(Mini3, "QTM3-160M", {71, 90}), QtMax()));
}

TEST(Operability, LimitsAreInclusiveAndAnOutdoorUnitIsNeeded)
{
    // Both limits are inclusive: index sum 112 and two units pass when min equals max. Lowering
    // the maximum to 111.9, or moving a unit limit past 2, fails, and so does clearing the outdoor
    // model.
    TSystema system = SystemOf("PRV S4", "PRV-224S4", {56, 56});
    system.MinIndexSum = system.MaxIndexSum = 112;
    system.MinUnits = system.MaxUnits = 2;
    EXPECT_TRUE(IsOperable(system, Pelora()));
    system.MaxIndexSum = 111.9;
    EXPECT_FALSE(IsOperable(system, Pelora()));
    system.MaxIndexSum = 112;
    system.MaxUnits = 1;
    EXPECT_FALSE(IsOperable(system, Pelora()));
    system.MaxUnits = 2;
    system.MinUnits = 3;
    EXPECT_FALSE(IsOperable(system, Pelora()));
    system.MinUnits = 2;
    system.OutdoorModel = QString();
    EXPECT_FALSE(IsOperable(system, Pelora()));
}

}  // namespace
