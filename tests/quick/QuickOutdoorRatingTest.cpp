#include "QuickFixtures.h"
#include "quick/QuickOutdoorRating.h"

#include <gtest/gtest.h>

namespace {

// A VRVoutS row of 45 columns with the limits the rating reads.
OutdoorRow outdoorRow(const QString& model, int maxUnits, int minUnits, double maxIndexSum, double minIndexSum)
{
    OutdoorRow row(45);
    row[0] = model;
    row[5] = maxUnits;
    row[6] = minUnits;
    row[7] = 130.0;
    row[8] = 50.0;
    row[9] = maxIndexSum;
    row[10] = minIndexSum;
    return row;
}

// Performance rows giving load/10 kW for each model.
CatalogueTables tablesFor(std::initializer_list<const char*> models)
{
    CatalogueTables tables;
    for (const char* model : models) {
        TOutdoorPerf perf;
        perf.Mod = QString::fromUtf8(model);
        for (std::size_t k = 0; k < perf.Rows.size(); ++k)
            perf.Rows[k][3] = (50 + 10 * Extended(k)) / 10;
        tables.OutdoorPerfs.push_back(perf);
    }
    return tables;
}

const NumberFormat numbers;

TEST(QuickOutdoorRating, ASystemWithoutUnitsShowsOnlyTheLoad)
{
    const TSystema system = SystemOf(QString(), QString(), {});
    const std::vector<OutdoorRow> rows{outdoorRow("A", 8, 1, 200, 80), outdoorRow("B", 8, 1, 200, 0)};
    const QuickOutdoorRatings ratings = RateQuickOutdoorUnits(system, tablesFor({"A", "B"}), rows, 120, numbers);
    ASSERT_EQ(ratings.rows.size(), 2u);
    EXPECT_EQ(ratings.rows[0].load, "0");
    EXPECT_EQ(ratings.rows[1].load, "1");  // an index sum equal to the model's smallest
    for (const QuickOutdoorRow& row : ratings.rows) {
        EXPECT_EQ(row.code, 1);
        EXPECT_TRUE(row.capacity.isEmpty());
    }
    EXPECT_EQ(ratings.bestRow, 0);
}

TEST(QuickOutdoorRating, RowsAreJudgedByLimitsAndSize)
{
    TSystema system = SystemOf(QString(), QString(), {80, 80});  // P = 160
    for (TBlocks& unit : system.Blocks)
        unit.Coefs[3] = 100;  // the units ask more than any outdoor unit gives
    const std::vector<OutdoorRow> rows{
        outdoorRow("SMALL", 8, 1, 150, 60),   // P above its largest index sum
        outdoorRow("FEW", 1, 1, 260, 100),    // too many units
        outdoorRow("TIGHT", 8, 1, 170, 60),   // X = 170 · 120 / 130 = 156.9: 0.95 P ≤ X < 1.1 P
        outdoorRow("ROOMY", 8, 1, 260, 100),  // X = 240: large
        outdoorRow("EXACT", 8, 1, 260, 160)}; // P equals its smallest index sum
    const QuickOutdoorRatings ratings =
        RateQuickOutdoorUnits(system, tablesFor({"TIGHT", "ROOMY", "EXACT"}), rows, 120, numbers);
    EXPECT_EQ(ratings.rows[0].code, 5);
    EXPECT_TRUE(ratings.rows[0].capacity.isEmpty());
    EXPECT_EQ(ratings.rows[1].code, 5);
    EXPECT_EQ(ratings.rows[2].code, 3);
    EXPECT_EQ(ratings.rows[2].load, "122");  // Trunc(160 · 130 / 170)
    EXPECT_EQ(ratings.rows[2].capacity, "12,2");
    EXPECT_EQ(ratings.rows[3].code, 4);
    EXPECT_EQ(ratings.rows[3].capacity, "8");
    EXPECT_EQ(ratings.rows[4].load, "81");
    EXPECT_EQ(ratings.bestRow, 2);
}

// The outdoor unit gives 8000 W at the load of 80 %: shown while the units ask more, else what
// the units deliver.
TEST(QuickOutdoorRating, TheCapacityShownIsCappedByWhatTheUnitsDeliver)
{
    TSystema system = SystemOf(QString(), QString(), {80, 80});
    const std::vector<OutdoorRow> rows{outdoorRow("ROOMY", 8, 1, 260, 100)};
    const CatalogueTables tables = tablesFor({"ROOMY"});
    for (TBlocks& unit : system.Blocks)
        unit.Coefs[3] = 2.52;
    EXPECT_EQ(RateQuickOutdoorUnits(system, tables, rows, 120, numbers).rows[0].capacity, "5");
    for (TBlocks& unit : system.Blocks)
        unit.Coefs[3] = 5;
    EXPECT_EQ(RateQuickOutdoorUnits(system, tables, rows, 120, numbers).rows[0].capacity, "8");
    system.OutdoorTemp = 0;  // conditions not given
    EXPECT_TRUE(RateQuickOutdoorUnits(system, tables, rows, 120, numbers).rows[0].capacity.isEmpty());
}

TEST(QuickOutdoorRating, AtTheHighestPlannedLoadOnlyLargerRowsBecomeBest)
{
    const TSystema system = SystemOf(QString(), QString(), {50, 50});  // P = 100
    const std::vector<OutdoorRow> rows{outdoorRow("BIG", 8, 1, 125, 40), outdoorRow("NEAR", 8, 1, 98, 40)};
    const CatalogueTables tables = tablesFor({"BIG", "NEAR"});
    EXPECT_EQ(RateQuickOutdoorUnits(system, tables, rows, 130, numbers).bestRow, 0);
    EXPECT_EQ(RateQuickOutdoorUnits(system, tables, rows, 120, numbers).bestRow, 1);
}

// The size code at the exact bounds: with the planned load 100 % and a largest load of 130 %, a
// model of largest index sum 1.04, 1.235 and 1.43 times the system's sum takes exactly 0.8, 0.95
// and 1.1 times it at the planned load. Each bound belongs to the larger code.
struct SizeBoundCase {
    double indexSum;
    double maxIndexSum;
    std::int32_t code;
};

class QuickOutdoorSizeBounds : public testing::TestWithParam<SizeBoundCase> {};

TEST_P(QuickOutdoorSizeBounds, EachBoundBelongsToTheLargerCode)
{
    const SizeBoundCase& c = GetParam();
    const double half = c.indexSum / 2;
    const TSystema system = SystemOf(QString(), QString(), {half, half});
    const std::vector<OutdoorRow> rows{outdoorRow("M", 8, 1, c.maxIndexSum, 0)};
    EXPECT_EQ(RateQuickOutdoorUnits(system, tablesFor({"M"}), rows, 100, numbers).rows[0].code, c.code);
}

INSTANTIATE_TEST_SUITE_P(Sums, QuickOutdoorSizeBounds,
                         testing::Values(SizeBoundCase{100, 103.9, 1}, SizeBoundCase{100, 104, 2},
                                         SizeBoundCase{100, 123.5, 3}, SizeBoundCase{100, 142.9, 3},
                                         SizeBoundCase{100, 143, 4}, SizeBoundCase{200, 208, 2},
                                         SizeBoundCase{200, 247, 3}, SizeBoundCase{200, 286, 4}));

}  // namespace
