/*
 * Checks the quick editions' capacity rating. It grades a capacity against a requirement, rates a
 * candidate unit on a system's outdoor unit with CzvKond, picks the planned load rows with
 * RasSysLowerLoad, checks operability with RasSys and computes the sensible capacity with Qshc.
 * Most tests build the system with systemOnOut and tablesWithOutdoor, so the outdoor unit gives
 * exactly load/10 kW and each expected wattage can be worked out by hand from the index sums.
 */
#include "QuickFixtures.h"
#include "quick/QuickCapacity.h"

#include <gtest/gtest.h>

namespace {

// An outdoor model "OUT" that gives load/10 kW at every planned load row (5 kW at 50 % …
// 13 kW at 130 %), whatever the conditions.
CatalogueTables tablesWithOutdoor()
{
    CatalogueTables tables;
    TOutdoorPerf perf;
    perf.Mod = QStringLiteral("OUT");
    for (std::size_t k = 0; k < perf.Rows.size(); ++k)
        perf.Rows[k][3] = (50 + 10 * Extended(k)) / 10;
    tables.OutdoorPerfs.push_back(perf);
    return tables;
}

// A system on "OUT" (loads 50 … 130 %, index sums up to 260) with units of the indices, each
// giving `kw` kW.
TSystema systemOnOut(const std::vector<double>& indices, double kw)
{
    TSystema system = SystemOf(QStringLiteral("PRV S4"), QStringLiteral("OUT"), indices);
    // With SystemOf's largest load of 130, the load is the index sum times 130/260: units of 80
    // and a candidate of 80 give 80 %.
    system.MaxIndexSum = 260;
    for (TBlocks& unit : system.Blocks)
        unit.Coefs[3] = kw;
    return system;
}

TCoefs candidateOf(double kw)
{
    // The index is 0 here because CzvKond takes the candidate's index as its own argument.
    return UnitOf(0, kw).Coefs;
}

// The 120 % is the divisor in the candidate's share, as worked in the short-capacity test.
const PlannedLoad at120{120, 7};

struct GradeCase {
    double q;
    std::int32_t required;
    std::int32_t status;
};

TEST(QuickCapacity, GradeAgainstRequirementFollowsItsBoundaries)
{
    // Each pair brackets a boundary. 2689 and 2690 against 2000 split codes 3 and 4, as do 3899
    // and 3900 against 3000. 1850 and 1799 give 2 and 1, and 7500 and 7501 against 3000 give 1 and
    // 5. A requirement of 0 gives 1.
    const GradeCase cases[] = {{2000, 2000, 3}, {2689, 2000, 3}, {2690, 2000, 4}, {1850, 2000, 2}, {1799, 2000, 1},
                               {3899, 3000, 3}, {3900, 3000, 4}, {7500, 3000, 1}, {7501, 3000, 5}, {5000, 0, 1}};
    for (const GradeCase& c : cases)
        EXPECT_EQ(GradeAgainstRequirement(c.q, c.required), c.status) << c.q << " against " << c.required;
    // A missing requirement grades 1, like a zero one.
    EXPECT_EQ(GradeAgainstRequirement(2000, std::nullopt), 1);
}

TEST(QuickCapacity, ALoadOnTheOutdoorLimitsCountsAsOutside)
{
    const CatalogueTables tables = tablesWithOutdoor();
    // 72 + 28 = 100 gives 100 · 130 / 260 = 50 %, and 232 + 28 = 260 gives 130 %. These equal
    // SystemOf's MinLoad and MaxLoad.
    for (double existing : {72.0, 232.0}) {  // with the candidate of 28: loads of exactly 50 % and 130 %
        const TSystema system = systemOnOut({existing}, 2.8);
        const auto required = CzvKond(system, tables, candidateOf(2.8), 28, -1, at120, 2000);
        ASSERT_TRUE(required);
        // The ratio stays 1 at a limit; only the status marks the load as outside.
        EXPECT_EQ(required->ratio, 1.0);
        EXPECT_EQ(required->status, 5);
        const auto none = CzvKond(system, tables, candidateOf(2.8), 28, -1, at120, std::nullopt);
        EXPECT_EQ(none->status, 1);
        const auto zero = CzvKond(system, tables, candidateOf(2.8), 28, -1, at120, 0);
        EXPECT_EQ(zero->status, 1);
    }
}

TEST(QuickCapacity, EnoughOutdoorCapacityComparesTheUnitsTogether)
{
    // Load (80 + 80) · 130 / 260 = 80 %: the outdoor unit gives 8000 W for 2 · 2800 W.
    const TSystema system = systemOnOut({80}, 2.8);
    const auto rating = CzvKond(system, tablesWithOutdoor(), candidateOf(2.8), 80, -1, at120, 5000);
    ASSERT_TRUE(rating);
    EXPECT_EQ(rating->ratio, 1.0);
    EXPECT_EQ(rating->status, 3);  // 5600 W against 5000 W
}

TEST(QuickCapacity, ShortOutdoorCapacityGivesTheCandidateItsShare)
{
    // 8000 W for 2 · 10000 W: ratio 0.4, the candidate's share 8000 · 80 · 130 / (120 · 260) W.
    const TSystema system = systemOnOut({80}, 10);
    const auto rating = CzvKond(system, tablesWithOutdoor(), candidateOf(10), 80, -1, at120, 2000);
    ASSERT_TRUE(rating);
    EXPECT_NEAR(rating->ratio, 0.4, 1e-12);
    EXPECT_EQ(rating->status, 3);  // 2666.7 W against 2000 W
    // 2666.7 W against 2700 W falls below the requirement and gives code 2.
    EXPECT_EQ(CzvKond(system, tablesWithOutdoor(), candidateOf(10), 80, -1, at120, 2700)->status, 2);
}

TEST(QuickCapacity, AReplacedUnitIsLeftOutOfTheLoadAndTheSum)
{
    // Replacing the 200 by 80: load 160 · 130 / 260 = 80 %, 8000 W for 2 · 2800 W.
    const TSystema system = systemOnOut({80, 200}, 2.8);
    // The argument 1 names the unit being replaced, and -1 elsewhere replaces none. 5600 W against
    // 5500 W gives code 3.
    const auto rating = CzvKond(system, tablesWithOutdoor(), candidateOf(2.8), 80, 1, at120, 5500);
    ASSERT_TRUE(rating);
    EXPECT_EQ(rating->ratio, 1.0);
    EXPECT_EQ(rating->status, 3);
}

TEST(QuickCapacity, WithoutOutdoorUnitThePlannedLoadDecides)
{
    // There is no series or outdoor model, and the tables are empty, so no outdoor performance row
    // can apply.
    TSystema system = SystemOf(QString(), QString(), {});
    const CatalogueTables tables;
    const auto at50 = CzvKond(system, tables, candidateOf(20), 28, -1, {50, 0}, std::nullopt);
    const auto at130 = CzvKond(system, tables, candidateOf(20), 28, -1, {130, 8}, std::nullopt);
    ASSERT_TRUE(at50 && at130);
    EXPECT_LT(at50->ratio, 1.0);
    EXPECT_LT(at130->ratio, 1.0);
    EXPECT_NE(at50->ratio, at130->ratio);
    // A small candidate is covered: its capacity with the others' is compared.
    system.Blocks.push_back(UnitOf(22, 0.5));
    const auto small = CzvKond(system, tables, candidateOf(0.5), 28, -1, at120, 1000);
    EXPECT_EQ(small->ratio, 1.0);
    EXPECT_EQ(small->status, 3);
}

TEST(QuickCapacity, AnOutdoorModelWithoutRowsCannotRate)
{
    const TSystema system = systemOnOut({80}, 2.8);
    // Empty tables hold no performance rows for "OUT", so the rating is an empty optional.
    EXPECT_FALSE(CzvKond(system, CatalogueTables{}, candidateOf(2.8), 80, -1, at120, 2000));
}

TEST(QuickCapacity, RasSysLowerLoadPicksTheRowsAroundTheLoad)
{
    struct Case {
        double load, minLoad;
        long long lower;
    };
    // Each case gives a load, a minimum load and the lower row expected. 50.05 and 30.05 stay on
    // rows 50 and 30, and 120.5 stays on 120.
    const Case cases[] = {{125, 50, 110}, {130, 50, 120}, {121, 50, 110}, {120.5, 50, 120}, {45, 50, 50},
                          {40, 30, 50},   {50.05, 50, 50}, {73, 50, 70},  {30.05, 30, 30}};
    for (const Case& c : cases)
        EXPECT_EQ(RasSysLowerLoad(c.load, c.minLoad), c.lower) << c.load;
}

TEST(QuickCapacity, RasSysStoresTheUnitsCapacitiesWhenTheSystemWorks)
{
    const CatalogueTables tables = tablesWithOutdoor();
    TSystema system = systemOnOut({80, 80}, 2.8);  // 80 %: 8000 W for 5600 W
    const OperabilityResult works = RasSys(system, tables, Pelora());
    EXPECT_TRUE(works.operable);
    ASSERT_TRUE(works.factor);
    EXPECT_EQ(*works.factor, 1.0);
    // A factor of 1 stores the full 2.8 kW as 2800 W, and the sensible part is Qshc in watts,
    // rounded.
    EXPECT_EQ(system.Blocks[0].Total, 2800);
    EXPECT_EQ(system.Blocks[0].Sensible, double(Round(Qshc(system.Blocks[0].Coefs, system) * 1000)));
    EXPECT_GT(system.Blocks[0].Sensible, 0);

    TSystema short_ = systemOnOut({80, 80}, 10);  // 8000 W for 20000 W
    const OperabilityResult scaled = RasSys(short_, tables, Pelora());
    EXPECT_NEAR(*scaled.factor, 0.4, 1e-12);
    // 10 kW scaled by 0.4 gives 4000 W.
    EXPECT_EQ(short_.Blocks[1].Total, 4000);

    TSystema idle = systemOnOut({80, 80}, 2.8);
    // Two units exceed MaxUnits of 1, so RasSys refuses and stores no capacities.
    idle.MaxUnits = 1;
    const OperabilityResult refused = RasSys(idle, tables, Pelora());
    EXPECT_FALSE(refused.operable);
    EXPECT_FALSE(refused.factor);
    EXPECT_EQ(idle.Blocks[0].Total, 0);
}

TEST(QuickCapacity, QshcFollowsTheSensibleHeatRatioOfTheCoil)
{
    TSystema system = SystemOf(QString(), QString(), {});
    const TCoefs set = candidateOf(2.8);
    const Extended sensible = Qshc(set, system);
    EXPECT_GT(sensible, 0);
    // The sensible part of the 2.8 kW coil lies strictly between 0 and its total.
    EXPECT_LT(sensible, 2.8L);
    system.IndoorTemp = 26;  // warmer room air over the same coil: more sensible heat
    EXPECT_GT(Qshc(set, system), sensible);
}

}  // namespace
