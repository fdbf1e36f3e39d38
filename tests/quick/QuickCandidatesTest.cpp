#include "QuickFixtures.h"
#include "quick/QuickCandidates.h"

#include <gtest/gtest.h>

namespace {

// One wall unit of 2.8 kW whose coil's dew point is 10 °C.
CatalogueTables oneModel()
{
    CatalogueTables tables;
    TIndoorModel model;
    model.Mod = QStringLiteral("PW-28A");
    model.Tip = QStringLiteral("Настенный");
    model.Ind = 28;
    const TBlocks unit = UnitOf(28, 2.8);
    std::copy(unit.Coefs.begin(), unit.Coefs.end(), model.Coefs.begin());
    tables.IndoorModels.push_back(model);
    return tables;
}

// The capacity cell "total/sensible" as two numbers.
std::pair<long long, long long> capacities(const CandidateRow& row)
{
    const QStringList parts = row.cells[4].split(QLatin1Char('/'));
    return {parts.value(0).toLongLong(), parts.value(1).toLongLong()};
}

// In dry room air the sensible capacity of the coil computes above its total: the list shows
// the total for both. In humid air the sensible capacity stays below the total and is shown.
TEST(QuickCandidates, ASensibleCapacityAboveTheTotalShowsTheTotal)
{
    struct Case {
        int humidityPct;
        bool dry;
    };
    for (const Case c : {Case{20, true}, Case{50, false}}) {
        TSystema system = SystemOf(QString(), QString(), {});
        system.IndoorTemp = 27;
        system.HumidityPct = c.humidityPct;
        UpdateIndoorEnthalpy(system);
        const CandidateListing listing =
            ListQuickCandidates(system, oneModel(), -1, {}, PlannedLoad{}, std::nullopt, NumberFormat());
        ASSERT_EQ(listing.rows.size(), 1u);
        const auto [total, sensible] = capacities(listing.rows[0]);
        EXPECT_GT(total, 0);
        if (c.dry)
            EXPECT_EQ(sensible, total);
        else
            EXPECT_LT(sensible, total);
        EXPECT_GT(sensible, total / 2) << c.humidityPct;
    }
}

}  // namespace
