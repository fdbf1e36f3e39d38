/*
 * Tests ListCandidates, which rates each catalogue indoor model for slot 0 of system 0 and returns
 * listed rows of text cells along with a status per rated model. A five-model catalogue against a
 * 2 kW office exercises catalogue order, the suitable-only and type filters, replacing a placed
 * unit, and failed ratings. Expected capacity cells are rebuilt through CzvKond,
 * RoomOperatingPoint and Qshc, so cells can be compared as exact strings. The helpers fix the
 * slot, a comma decimal separator and, by default, the reference outdoor unit at planned-load item
 * 7.
 */
#include "selection/CandidateList.h"

#include "heatgain/RoomOperatingPoint.h"
#include "heatgain/UnitPolynomials.h"

#include "SelectionFixtures.h"

#include <gtest/gtest.h>

namespace {

// Coefficients come from wallUnit at the model's own index and dew point. The dew point defaults
// to -2.7, so only models given another value have a colder or warmer coil.
TIndoorModel model(const char* mod, const char* tip, double ind, double price, double dew = -2.7)
{
    TIndoorModel m;
    m.Mod = QString::fromUtf8(mod);
    m.Tip = QString::fromUtf8(tip);
    m.Ind = ind;
    m.Coefs = wallUnit(ind, dew);
    m.Price = price;
    return m;
}

const char* const Wall = "настенный (HWAY)";
const char* const Cassette = "кассетный";

// In the office below (2 kW of gain) with the reference unit at 120 %: the 15 and the 22 are
// insufficient (1), the 36s have a margin (4), the 71 is far too large (5).
CatalogueTables catalogue()
{
    CatalogueTables tables;
    tables.IndoorModels = {
        model("QTW-15Y", Wall, 15, 440),
        model("QTW-36Y", Wall, 36, 570.5),
        model("QTC-36", Cassette, 36, 900, -3.0),
        model("QTC6-22", "кассетный 600х600", 22, 700),
        model("QTW-71Y", Wall, 71, 780),
    };
    return tables;
}

// One system holding a single slot in room 0, a 2000 W office. The units are the blocks already
// placed in that slot: empty when adding, one block when a test replaces it.
Project slotProject(std::vector<TBlocks> units = {})
{
    Project project;
    project.Rooms = {officeRoom(2000)};
    TSystema system;
    system.Name = QStringLiteral("Система1");
    TNum slot;
    slot.Blocks = std::move(units);
    system.Slots = {slot};
    project.Systems = {system};
    return project;
}

// With a comma separator, the price 570.5 appears as "570,5" in the cells.
const NumberFormat Numbers(QLatin1Char(','));
constexpr RatingConditions AtPlannedLoad120{false, 7};

CandidateListing list(const Project& project, const CatalogueTables& tables, std::int32_t unit,
                      const CandidateFilter& filter, const RatingConditions& conditions = AtPlannedLoad120)
{
    // Always rates slot 0 of system 0. `unit` is the index of the replaced block, or -1 when
    // adding a unit.
    return ListCandidates(project, tables, 0, 0, unit, filter, conditions, Numbers);
}

std::vector<std::size_t> listedModels(const CandidateListing& listing)
{
    std::vector<std::size_t> models;
    for (const CandidateRow& row : listing.rows)
        models.push_back(row.model);
    return models;
}

// The capacity column at air-on enthalpy h: whole watts of the scaled total and sensible capacity.
QString capacityAt(const TCoefs& coefs, double h, double factor)
{
    const Project project = slotProject();
    // The outdoor temperature is fixed at 35. Both polynomial results are multiplied by 1000 and
    // by the factor, then rounded to whole numbers.
    const Extended total = 1000 * CoolingCapacityPoly(coefs, h, 35);
    return QString::number(Round(total * factor)) + QStringLiteral("/")
           + QString::number(Round(Qshc(project, coefs, 0, h) * factor * 1000));
}

TEST(ListCandidates, ListsEveryUnitInCatalogueOrderRatedForTheSlot)
{
    const CatalogueTables tables = catalogue();
    const Project project = slotProject();
    const CandidateListing listing = list(project, tables, -1, {});
    EXPECT_FALSE(listing.failed);
    EXPECT_EQ(listedModels(listing), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    // Statuses follow the catalogue: the 15 and the 22 are insufficient, the 36s have a margin,
    // and the 71 is far too large.
    EXPECT_EQ(listing.ModelStatus, (std::vector<std::int32_t>{1, 4, 4, 1, 5}));

    const CandidateRow& row = listing.rows[1];
    const TIndoorModel& m = tables.IndoorModels[1];
    // A factor below 1 shows that the reference unit limits the 36. The cell is then the unit's
    // own operating point at 24, with total and sensible each scaled by that factor before
    // rounding.
    const CandidateRating rating = CzvKond(project, tables, m.Coefs, 0, 0, -1, 36, AtPlannedLoad120);
    ASSERT_LT(rating.factor, 1);
    const OperatingPoint point = RoomOperatingPoint(officeRoom(2000), m.Coefs, 24);
    const QString capacity = QString::number(Round(1000 * point.Total * rating.factor)) + QStringLiteral("/")
                             + QString::number(Round(1000 * point.Sensible * rating.factor));
    // Cells in order: marker, type, model, index, capacity, price, status.
    const std::array<QString, 7> cells = {QStringLiteral("i"),      QString::fromUtf8(Wall), QStringLiteral("QTW-36Y"),
                                          QStringLiteral("36"),     capacity,                QStringLiteral("570,5"),
                                          QStringLiteral("4")};
    EXPECT_EQ(row.cells, cells);
    EXPECT_EQ(row.status, 4);
}

TEST(ListCandidates, SuitableOnlyHidesUnsuitableUnitsButRatesThemAll)
{
    const CandidateListing listing = list(slotProject(), catalogue(), -1, {QStringLiteral("все"), true});
    // Model 4, with status 5, is hidden from the rows, but ModelStatus still holds all five
    // ratings.
    EXPECT_EQ(listedModels(listing), (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(listing.ModelStatus, (std::vector<std::int32_t>{1, 4, 4, 1, 5}));
}

TEST(ListCandidates, WithoutASuitableUnitTheListIsEmpty)
{
    CatalogueTables tables;
    tables.IndoorModels = {model("QTW-71Y", Wall, 71, 780),
                           model("QTD-90", "канальный высоконапорный", 90, 1650)};
    const CandidateListing listing = list(slotProject(), tables, -1, {QStringLiteral("все"), true});
    EXPECT_FALSE(listing.failed);
    EXPECT_TRUE(listing.rows.empty());
    // Both models are far too large (5), so the suitable-only filter leaves no rows and the
    // listing still does not count as failed.
    EXPECT_EQ(listing.ModelStatus, (std::vector<std::int32_t>{5, 5}));
}

TEST(ListCandidates, TheTypeFilterComparesTheWholeType)
{
    struct Case {
        const char* type;
        std::vector<std::size_t> models;
    };
    const Case cases[] = {
        {"кассетный", {2}},
        {"кассетный 600х600", {3}},
        {"настенный (HWAY)", {0, 1, 4}},
        {"напольный", {}},
        {"все", {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        // The filter is {type, suitableOnly}. "все" matches every type, and "кассетный" does not
        // match "кассетный 600х600". ModelStatus has only as many entries as models listed, so
        // models of another type are not rated.
        const CandidateListing listing = list(slotProject(), catalogue(), -1, {QString::fromUtf8(c.type), false});
        EXPECT_FALSE(listing.failed);
        EXPECT_EQ(listedModels(listing), c.models) << c.type;
        EXPECT_EQ(listing.ModelStatus.size(), c.models.size()) << c.type;
    }
}

// The replaced unit (the coldest coil) is left out of the rating but still sets the room
// air at which the capacities are shown.
TEST(ListCandidates, ReplacingRatesWithoutTheUnitButShowsCapacitiesWithIt)
{
    const CatalogueTables tables = catalogue();
    const TCoefs colder = wallUnit(28, -3.5);
    const CandidateListing replacing = list(slotProject({placed(colder, 28)}), tables, 0, {});
    const CandidateListing adding = list(slotProject(), tables, -1, {});
    // The replaced block is left out of the rating, so the statuses equal those for adding to the
    // empty slot.
    EXPECT_EQ(replacing.ModelStatus, adding.ModelStatus);

    const double h = RoomOperatingPoint(officeRoom(2000), colder, 24).Enthalpy;
    const Project project = slotProject();
    for (std::size_t r = 0; r < replacing.rows.size(); ++r) {
        const TIndoorModel& m = tables.IndoorModels[replacing.rows[r].model];
        // The factor is taken as for adding (-1), because the replaced unit takes no part in the
        // rating.
        const double factor = CzvKond(project, tables, m.Coefs, 0, 0, -1, m.Ind, AtPlannedLoad120).factor;
        EXPECT_EQ(replacing.rows[r].cells[4], capacityAt(m.Coefs, h, factor)) << r;
        EXPECT_NE(replacing.rows[r].cells[4], adding.rows[r].cells[4]) << r;
    }
}

// The replaced unit's coil cannot be solved for the room (no quadratic term). It sets the
// room only beside candidates warmer than it: the listing stops at the first of them.
TEST(ListCandidates, AFailedRatingStopsTheListingAndKeepsTheRowsBefore)
{
    TCoefs broken = wallUnit(28, -3.5);
    // Of the three candidates, only model 0 (dew -4.0) has a coil colder than the broken one
    // (-3.5). The 22 at -2.7 is warmer, so the listing stops there, and model 2 is never listed.
    broken[17] = broken[23] = 0;
    CatalogueTables tables;
    tables.IndoorModels = {model("QTW-36Y", Wall, 36, 570, -4.0), model("QTW-22Y", Wall, 22, 480),
                           model("QTW-28Y", Wall, 28, 520, -4.0)};
    const CandidateListing listing = list(slotProject({placed(broken, 28)}), tables, 0, {});
    EXPECT_TRUE(listing.failed);
    EXPECT_EQ(listedModels(listing), (std::vector<std::size_t>{0}));
    // ModelStatus still has one entry per catalogue model although only one row was listed.
    EXPECT_EQ(listing.ModelStatus.size(), 3u);
}

TEST(ListCandidates, AFailedFirstRatingListsNothing)
{
    Project project = slotProject();
    project.Systems[0].OutdoorModel = QStringLiteral("QTM4-224");
    project.Systems[0].MaxLoad = 130;
    project.Systems[0].MinLoad = 50;
    project.Systems[0].MaxIndexSum = 20;  // the first candidate plans 97.5 %; the catalogue has no rows
    // {true, -1} rates with the system's own outdoor unit rather than the reference one.
    const CandidateListing listing = list(project, catalogue(), -1, {}, {true, -1});
    EXPECT_TRUE(listing.failed);
    EXPECT_TRUE(listing.rows.empty());
}

}  // namespace
