/*
 * Tests the extra refrigerant charge worked out from a computed pipe scheme.
 * SumPipeLengthsByDiameter adds each entered pipe length to one of eight liquid size classes, each
 * with its kilograms per metre, and AdditionalCharge sums length times rate. PipeLengthsComplete
 * tells whether every length on a unit's way and the main line are entered. Each system is
 * computed with ComputePipeScheme against the standard test catalogue before it is summed.
 */
#include "PipingFixtures.h"
#include "piping/PipingError.h"
#include "piping/RefrigerantCharge.h"

#include <gtest/gtest.h>

namespace {

class RefrigerantChargeTest : public ::testing::Test {
protected:
    // The three-unit default layout with every length entered: 7.5 m of 6.4 mm, 7 m of 9.5 mm
    // and a main line of 10 m of 15.9 mm liquid pipe.
    TSystema computedThreeUnits()
    {
        // By the "DL_ind" rules, indices 28 and 56 are within 56 and take 6.4 mm, so rows 0 and 1
        // give 3.5 + 4 = 7.5 m.
        TSystema s = schemeSystem({28, 56, 71});
        s.VLengths[0][0] = 2;
        s.HLengths[0][1] = 3.5;
        s.HLengths[1][1] = 4;
        s.HLengths[2][1] = 5;
        s.MainLength = 10;
        ComputePipeScheme(s, db_.catalogue(), state_);
        return s;
    }

    PipingCatalogue db_;
    PipingState state_;
};

TEST_F(RefrigerantChargeTest, LengthsByLiquidClass)
{
    const TSystema s = computedThreeUnits();
    TChargeTable table;
    SumPipeLengthsByDiameter(s, table);
    const std::array<double, 8> lengths{7.5, 7, 0, 10, 0, 0, 0, 0};
    const std::array<double, 8> kg{0.022, 0.057, 0.11, 0.17, 0.26, 0.36, 0.52, 0.68};
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_DOUBLE_EQ(table[k].Length, lengths[k]) << k;
        EXPECT_EQ(table[k].KgPerMetre, kg[k]) << k;
    }
    // 7.5 × 0.022 + 7 × 0.057 + 10 × 0.17 = 0.165 + 0.399 + 1.7 = 2.264 kg.
    EXPECT_DOUBLE_EQ(AdditionalCharge(table), 7.5 * 0.022 + 7 * 0.057 + 10 * 0.17);
}

TEST_F(RefrigerantChargeTest, OneUnitMainLineTakesTheOutdoorUnitsSize)
{
    TSystema s = schemeSystem({28});
    s.HLengths[0][0] = 6;
    s.MainLength = 4;
    // With one unit the unit pipe of 6 m goes to 6.4 mm and the main line of 4 m to 15.9 mm; both
    // entered make the scheme complete.
    ComputePipeScheme(s, db_.catalogue(), state_);
    TChargeTable table;
    SumPipeLengthsByDiameter(s, table);
    EXPECT_EQ(table[0].Length, 6);  // 6.4 mm
    EXPECT_EQ(table[3].Length, 4);  // 15.9 mm
    EXPECT_TRUE(PipeLengthsComplete(s));
}

TEST_F(RefrigerantChargeTest, SizeInNoClassIsAnErrorAndLeavesTheTable)
{
    TSystema s = computedThreeUnits();
    // 10 mm lies in no class. The throw leaves the 99 already in the table, and a pipe of length 0
    // is passed over without its size being checked.
    s.HLiquidDia[2][1] = 10;
    TChargeTable table{};
    table[0].Length = 99;
    EXPECT_THROW(SumPipeLengthsByDiameter(s, table), PipingError);
    EXPECT_EQ(table[0].Length, 99);
    s.HLengths[2][1] = 0;  // without a length the size does not matter
    EXPECT_NO_THROW(SumPipeLengthsByDiameter(s, table));
}

TEST_F(RefrigerantChargeTest, CompletenessLooksAtEverySegmentOnTheWayAndTheMainLine)
{
    struct Case {
        const char* what;
        std::function<void(TSystema&)> change;
        bool complete;
    };
    const Case cases[] = {
        {"all entered", [](TSystema&) {}, true},
        {"off every path", [](TSystema& s) { s.HLengths[1][0] = 0; s.VLengths[1][0] = 0; }, true},
        {"vertical on the way", [](TSystema& s) { s.VLengths[0][0] = 0; }, false},
        {"a unit pipe", [](TSystema& s) { s.HLengths[0][1] = 0; }, false},
        {"main line", [](TSystema& s) { s.MainLength = 0; }, false},
    };
    // Computed once; each case changes its own copy.
    const TSystema computed = computedThreeUnits();
    for (const Case& c : cases) {
        TSystema s = computed;
        c.change(s);
        EXPECT_EQ(PipeLengthsComplete(s), c.complete) << c.what;
    }
    // A system without units has no segments to check, so only the main line decides.
    TSystema empty;
    EXPECT_FALSE(PipeLengthsComplete(empty));
    empty.MainLength = 1;
    EXPECT_TRUE(PipeLengthsComplete(empty));
}

}  // namespace
