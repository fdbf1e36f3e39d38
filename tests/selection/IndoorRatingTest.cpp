#include "selection/IndoorRating.h"

#include "heatgain/MoistAir.h"
#include "heatgain/RoomOperatingPoint.h"
#include "heatgain/UnitPolynomials.h"
#include "selection/RatingGrades.h"
#include "selection/SelectionError.h"

#include "SelectionFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The same office with a large latent load: its air stays above 80 % even 2 K warmer.
TRoom humidRoom()
{
    TRoom room = officeRoom();
    room.LoadK3 = 9000;
    return room;
}

// A project with one system whose first slot is in `room` and holds `units`.
Project slotProject(const TRoom& room, std::vector<TBlocks> units = {})
{
    Project project;
    project.Rooms = {room};
    TSystema system;
    system.Name = QStringLiteral("Система1");
    system.OutdoorModel = QStringLiteral("QTM4-224");
    system.MinLoad = 50;
    system.MaxLoad = 130;
    TNum slot;
    slot.Blocks = std::move(units);
    for (const TBlocks& unit : slot.Blocks)
        system.IndexSum += unit.Ind;
    system.Slots = {slot};
    project.Systems = {system};
    return project;
}

constexpr RatingConditions AtPlannedLoad120{false, 7};
constexpr RatingConditions WithOutdoorUnit{true, -1};

// ---- Choice of the coil ----

TEST(ChooseCoil, TheLowestDewPointWinsAndATieKeepsTheEarlierSet)
{
    const TCoefs warm = wallUnit(28, -2.0), usual = wallUnit(28), usualBig = wallUnit(71), cold = wallUnit(28, -4.0);
    struct Case {
        std::vector<const TCoefs*> sets;
        std::size_t chosen;
    };
    const Case cases[] = {
        {{&usual}, 0},
        {{&usual, &usualBig}, 0},  // equal dew points: the earlier set
        {{&usualBig, &usual}, 0},
        {{&warm, &usual, &cold}, 2},
        {{&cold, &warm, &cold}, 0},
        {{&warm, &usual, &usualBig}, 1},
    };
    for (const Case& c : cases) {
        const CoilChoice choice = ChooseCoil(c.sets, 24, 35);
        EXPECT_EQ(choice.index, c.chosen);
        EXPECT_EQ(choice.dewPoint, ApparatusDewPointPoly(*c.sets[c.chosen], EnthalpyFromHumidity(24, 0.5L), 35));
    }
}

TEST(Bl_Fi100, PicksThePlacedUnitWithTheColdestCoil)
{
    const Project project = slotProject(officeRoom(), {placed(28), placed(36, -3.5), placed(22, -3.5), placed(45)});
    EXPECT_EQ(Bl_Fi100(project, 0, 0, 24), 1);
}

TEST(Bl_Fi100, ASlotWithoutUnitsCannotBeRated)
{
    const Project project = slotProject(officeRoom());
    EXPECT_THROW(Bl_Fi100(project, 0, 0, 24), SelectionError);
}

// ---- Operating point and capacities of a candidate ----

TEST(Ir_Fi100, AnEmptySlotSettlesAtTheCandidatesOwnOperatingPoint)
{
    const Project project = slotProject(officeRoom());
    const TCoefs candidate = wallUnit(36);
    EXPECT_EQ(Ir_Fi100(project, candidate, 0, 0), RoomOperatingPoint(officeRoom(), candidate, 24).Enthalpy);
}

TEST(Ir_Fi100, TheColdestCoilOfCandidateAndPlacedUnitsSetsTheRoom)
{
    const TCoefs candidate = wallUnit(36);
    const TBlocks colder = placed(22, -3.5);
    const Project withColder = slotProject(officeRoom(), {placed(28), colder});
    EXPECT_EQ(Ir_Fi100(withColder, candidate, 0, 0), RoomOperatingPoint(officeRoom(), colder.Coefs, 24).Enthalpy);
    // A placed unit as cold as the candidate leaves the candidate in charge.
    const Project withEqual = slotProject(officeRoom(), {placed(71)});
    EXPECT_EQ(Ir_Fi100(withEqual, candidate, 0, 0), RoomOperatingPoint(officeRoom(), candidate, 24).Enthalpy);
}

// At the unit's own operating point (no frost) the two capacity formulas agree with the solver.
TEST(Qtc, TotalAndSensibleCapacityAgreeWithTheOperatingPoint)
{
    const Project project = slotProject(officeRoom());
    for (double ind : {15.0, 36.0, 71.0}) {
        const TCoefs set = wallUnit(ind);
        const OperatingPoint point = RoomOperatingPoint(officeRoom(), set, 24);
        EXPECT_NEAR(static_cast<double>(Qtc(project, set, 0, 0, point.Enthalpy)), 1000 * point.Total, 1e-9);
        EXPECT_NEAR(static_cast<double>(Qshc(project, set, 0, point.Enthalpy)), point.Sensible, 1e-12);
        EXPECT_EQ(Qshc_nIT(project, set, 0, point.Enthalpy), Qshc(project, set, 0, point.Enthalpy));
    }
}

// ---- Grading ----

TEST(GradeBySize, SmallSlotsHaveAFixedMarginLargeOnesAShareOfTheGain)
{
    struct Case {
        Extended slot, gain;
        std::int32_t status;
    };
    const Case cases[] = {
        {2900, 2300, 3}, {2900, 2210, 4}, {2900, 2200, 4}, {2900, 2211, 3},
        {4000, 3500, 3}, {4000, 3000, 4}, {4000, 1500, 5}, {3900, 3000, 4},
        {3000, 1199, 5}, {2999, 500, 4},
        // No status by the rules: a room without gain under a small slot, exactly 2.5 times the gain.
        {2500, 0, 4}, {2500, -100, 4}, {5000, 2000, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GradeBySize(c.slot, c.gain), c.status) << double(c.slot) << " W for " << double(c.gain) << " W";
}

TEST(GradeByMargin, UpToThirtyPercentAboveTheLoadIsOptimal)
{
    const Extended load = 2779.13;
    EXPECT_EQ(GradeByMargin(load + 1, load), 3);
    EXPECT_EQ(GradeByMargin(1.3L * load, load), 3);
    EXPECT_EQ(GradeByMargin(1.3L * load + 0.001L, load), 4);
}

// ---- Rating with the reference outdoor unit ----

struct ReferenceCase {
    const char* name;
    TRoom room;
    std::int32_t gain;
    double ind;
    double dew;
    std::int32_t status;
};

void PrintTo(const ReferenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class RatingWithReference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(RatingWithReference, GradesTheCandidateForTheRoom)
{
    const ReferenceCase& c = GetParam();
    TRoom room = c.room;
    room.TotalGain = c.gain;
    const Project project = slotProject(room);
    const CandidateRating rating =
        CzvKond(project, {}, wallUnit(c.ind, c.dew), 0, 0, -1, c.ind, AtPlannedLoad120);
    EXPECT_EQ(rating.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    CzvKond, RatingWithReference,
    testing::Values(ReferenceCase{"Optimal", officeRoom(), 2700, 36, -2.7, 3},
                    ReferenceCase{"WithMargin", officeRoom(), 2700, 45, -2.7, 4},
                    ReferenceCase{"FarTooLarge", officeRoom(), 1000, 71, -2.7, 5},
                    ReferenceCase{"HoldsOnlyWarmer", officeRoom(), 5000, 45, -2.7, 2},
                    ReferenceCase{"Insufficient", officeRoom(), 2700, 15, -2.7, 1},
                    // 2 K warmer the unit would hold the room, but not with its share of the reference unit.
                    ReferenceCase{"ShareInsufficientWarmer", officeRoom(), 2700, 28, -2.7, 1},
                    ReferenceCase{"RoomWithoutGain", officeRoom(), 0, 28, -2.7, 4},
                    ReferenceCase{"CoilTooCold", officeRoom(), 2700, 56, -20, 5},
                    ReferenceCase{"AirTooHumid", humidRoom(), 2700, 56, -2.7, 5}),
    [](const testing::TestParamInfo<ReferenceCase>& info) { return std::string(info.param.name); });

TEST(CzvKond, TheReferenceUnitLimitsTheFactorAtEveryPlannedLoad)
{
    const Project project = slotProject(officeRoom(), {placed(28)});
    for (std::int32_t item = 0; item < 9; ++item) {
        const CandidateRating rating = CzvKond(project, {}, wallUnit(36), 0, 0, -1, 36, {false, item});
        EXPECT_GT(rating.factor, 0.5) << item;
        EXPECT_LT(rating.factor, 1) << item;
    }
}

// Declared with a larger index, the same coil asks less of the reference unit per index and
// keeps its full capacity.
TEST(CzvKond, ACandidateWithinTheReferenceShareKeepsItsFullCapacity)
{
    const Project project = slotProject(officeRoom());
    EXPECT_LT(CzvKond(project, {}, wallUnit(36), 0, 0, -1, 36, AtPlannedLoad120).factor, 1);
    EXPECT_EQ(CzvKond(project, {}, wallUnit(36), 0, 0, -1, 60, AtPlannedLoad120).factor, 1);
}

// Within the reference share the slot's capacity is that of the candidate and its neighbours.
TEST(CzvKond, WithinTheReferenceShareThePlacedUnitsAddTheirCapacity)
{
    TRoom room = officeRoom();
    room.TotalGain = 3000;
    const TCoefs candidate = wallUnit(15);  // 1.4 kW, declared below with index 25
    const Project alone = slotProject(room);
    const Project beside = slotProject(room, {placed(22)});
    const CandidateRating aloneRating = CzvKond(alone, {}, candidate, 0, 0, -1, 25, AtPlannedLoad120);
    const CandidateRating besideRating = CzvKond(beside, {}, candidate, 0, 0, -1, 25, AtPlannedLoad120);
    EXPECT_EQ(aloneRating.factor, 1);
    EXPECT_EQ(aloneRating.status, 1);
    EXPECT_EQ(besideRating.factor, 1);
    EXPECT_EQ(besideRating.status, 3);
}

TEST(CzvKond, WithoutAPlannedLoadTheReferenceUnitCannotRate)
{
    const Project project = slotProject(officeRoom());
    for (std::int32_t item : {-1, 9})
        EXPECT_THROW(CzvKond(project, {}, wallUnit(36), 0, 0, -1, 36, {false, item}), SelectionError) << item;
}

// ---- Rating with the system's own outdoor unit ----

struct OutdoorCase {
    const char* name;
    TRoom room;
    double ind;
    double dew;
    std::int32_t status;
};

void PrintTo(const OutdoorCase& c, std::ostream* os)
{
    *os << c.name;
}

class RatingWithOutdoorUnit : public testing::TestWithParam<OutdoorCase> {};

// An outdoor unit sized for the candidate (planned load 100 %) delivers all it asks.
TEST_P(RatingWithOutdoorUnit, GradesTheCandidateAgainstTheLoadAtTheOperatingPoint)
{
    const OutdoorCase& c = GetParam();
    Project project = slotProject(c.room);
    project.Systems[0].MaxIndexSum = 1.3 * c.ind;
    const CandidateRating rating =
        CzvKond(project, tablesWith(outdoorRows()), wallUnit(c.ind, c.dew), 0, 0, -1, c.ind, WithOutdoorUnit);
    EXPECT_EQ(rating.status, c.status);
    EXPECT_EQ(rating.factor, 1);
}

INSTANTIATE_TEST_SUITE_P(
    CzvKond, RatingWithOutdoorUnit,
    testing::Values(OutdoorCase{"Optimal", officeRoom(), 36, -2.7, 3},
                    OutdoorCase{"WithMargin", officeRoom(), 45, -2.7, 4},
                    OutdoorCase{"HoldsOnlyWarmer", officeRoom(), 28, -2.7, 2},
                    OutdoorCase{"Insufficient", officeRoom(), 15, -2.7, 1},
                    OutdoorCase{"CoilTooCold", officeRoom(), 56, -20, 1},
                    OutdoorCase{"AirTooHumid", humidRoom(), 56, -2.7, 1}),
    [](const testing::TestParamInfo<OutdoorCase>& info) { return std::string(info.param.name); });

// With MaxLoad = MaxIndexSum = 130 the planned load is the index sum.
TEST(CzvKond, APlannedLoadAtOrBeyondTheOutdoorLimitsIsUnsuitable)
{
    struct Case {
        double placedInd, candidateInd;
        bool unsuitable;
    };
    const Case cases[] = {{22, 28, true}, {20, 28, true}, {22, 29, false}, {100, 29, false}, {100, 30, true},
                          {100, 36, true}};
    for (const Case& c : cases) {
        Project project = slotProject(officeRoom(), {placed(c.placedInd)});
        project.Systems[0].MaxIndexSum = 130;
        const CandidateRating rating = CzvKond(project, tablesWith(outdoorRows()), wallUnit(c.candidateInd), 0, 0,
                                               -1, c.candidateInd, WithOutdoorUnit);
        const double load = c.placedInd + c.candidateInd;
        EXPECT_EQ(rating.status == 5, c.unsuitable) << load;
        if (c.unsuitable) {
            EXPECT_EQ(rating.factor, 1) << load;
        }
    }
}

// Two slots whose units ask more than the stepped rows deliver: factor × indoor capacity is
// what the outdoor unit delivers, so factors at two planned loads compare as the deliveries.
double factorAtLoad(double load)
{
    Project project = slotProject(officeRoom(), {placed(71)});
    project.Systems[0].MaxLoad = 130;
    project.Systems[0].MaxIndexSum = (71 + 45) * 130 / load;
    return CzvKond(project, tablesWith(steppedRows()), wallUnit(45), 0, 0, -1, 45, WithOutdoorUnit).factor;
}

TEST(CzvKond, TheOutdoorCapacityIsInterpolatedBetweenTheRowsAroundThePlannedLoad)
{
    // 118.3 %: the rows for 110 % (7 kW) and 120 % (8 kW), weight 0.83 on the upper one.
    EXPECT_NEAR(factorAtLoad(118.3) / factorAtLoad(110), 7.83 / 7, 1e-9);
    EXPECT_NEAR(factorAtLoad(110) / factorAtLoad(60), 7.0 / 2, 1e-9);
}

// The stepped rows deliver 8.2 kW at a planned load of 122 %, less than the units ask: the
// indoor capacity is that delivery divided by the factor.
TEST(CzvKond, OtherSlotsCountWithTheirUnitsAtTheirStoredEnthalpy)
{
    Project alone = slotProject(officeRoom(), {placed(71)});
    Project shared = alone;
    TRoom warmer = officeRoom();
    warmer.OutdoorTemp = 32;
    shared.Rooms.push_back(warmer);
    TNum other;
    other.Room = 1;
    other.RoomEnthalpy = 52;
    other.Blocks = {placed(56), placed(22)};
    shared.Systems[0].Slots.push_back(other);
    shared.Systems[0].Slots.push_back(TNum{});  // a slot without units takes no part
    shared.Systems[0].IndexSum += 56 + 22;
    for (Project* p : {&alone, &shared})
        p->Systems[0].MaxIndexSum = (p->Systems[0].IndexSum + 45) * 130 / 122;

    const CatalogueTables tables = tablesWith(steppedRows());
    const TCoefs candidate = wallUnit(45);
    const double delivered = 1000 * (8 + 0.2 * (9 - 8));
    const double aloneSum = delivered / CzvKond(alone, tables, candidate, 0, 0, -1, 45, WithOutdoorUnit).factor;
    const double sharedSum = delivered / CzvKond(shared, tables, candidate, 0, 0, -1, 45, WithOutdoorUnit).factor;
    const Extended otherCapacity = 1000 * (CoolingCapacityPoly(other.Blocks[0].Coefs, 52, 32)
                                           + CoolingCapacityPoly(other.Blocks[1].Coefs, 52, 32));
    EXPECT_NEAR(sharedSum - aloneSum, static_cast<double>(otherCapacity), 1e-6);
}

// The 28 holds the office only 2 K warmer. At 60 % the stepped rows deliver 2 kW, too little
// there as well; the factor given is that at the room's temperature.
TEST(CzvKond, AShortOutdoorUnitAlsoLimitsTheWarmerTest)
{
    const TCoefs candidate = wallUnit(28);
    const CatalogueTables tables = tablesWith(steppedRows());
    Project project = slotProject(officeRoom());
    project.Systems[0].MaxIndexSum = 28.0 * 130 / 100;
    EXPECT_EQ(CzvKond(project, tables, candidate, 0, 0, -1, 28, WithOutdoorUnit).status, 2);
    project.Systems[0].MaxIndexSum = 28.0 * 130 / 60;
    const CandidateRating rating = CzvKond(project, tables, candidate, 0, 0, -1, 28, WithOutdoorUnit);
    EXPECT_EQ(rating.status, 1);
    EXPECT_NEAR(rating.factor * 1000 * RoomOperatingPoint(officeRoom(), candidate, 24).Total, 2000, 1e-9);
}

TEST(CzvKond, AnOutdoorUnitThatDeliversEnoughKeepsTheFactorAtOne)
{
    Project project = slotProject(officeRoom(), {placed(28)});
    project.Systems[0].MaxIndexSum = 80;
    const CandidateRating rating =
        CzvKond(project, tablesWith(outdoorRows()), wallUnit(36), 0, 0, -1, 36, WithOutdoorUnit);
    EXPECT_EQ(rating.factor, 1);
}

// ---- Replacing a unit ----

// The replaced unit (a colder coil that would set the room) takes no part in the rating: the
// candidate rates as in the slot without it, in both modes.
TEST(CzvKond, AReplacedUnitTakesNoPartInTheRating)
{
    const TCoefs candidate = wallUnit(36);
    Project replacing = slotProject(officeRoom(), {placed(22), placed(71, -3.5)});
    Project adding = slotProject(officeRoom(), {placed(22)});
    for (Project* p : {&replacing, &adding})
        p->Systems[0].MaxIndexSum = 70;
    const CatalogueTables tables = tablesWith(outdoorRows());
    for (const RatingConditions& conditions : {AtPlannedLoad120, WithOutdoorUnit}) {
        const CandidateRating replaced = CzvKond(replacing, tables, candidate, 0, 0, 1, 36, conditions);
        const CandidateRating added = CzvKond(adding, tables, candidate, 0, 0, -1, 36, conditions);
        EXPECT_EQ(replaced.status, added.status);
        EXPECT_EQ(replaced.factor, added.factor);
        EXPECT_NE(replaced.status, 5);
    }
    // Added beside it, the index sum is beyond the outdoor unit's limit.
    EXPECT_EQ(CzvKond(replacing, tables, candidate, 0, 0, -1, 36, WithOutdoorUnit).status, 5);
}

// ---- Faults of the data ----

TEST(CzvKond, DivisionsByZeroRaiseAnErrorNamingTheSystem)
{
    const TCoefs candidate = wallUnit(36);
    const CatalogueTables tables = tablesWith(outdoorRows());
    Project project = slotProject(officeRoom());
    // An index of 0 with the reference unit, an outdoor unit without index limit.
    try {
        CzvKond(project, tables, candidate, 0, 0, -1, 0, AtPlannedLoad120);
        ADD_FAILURE() << "no error for an index of 0";
    } catch (const SelectionError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Система1")));
    }
    project.Systems[0].MaxIndexSum = 0;
    EXPECT_THROW(CzvKond(project, tables, candidate, 0, 0, -1, 36, WithOutdoorUnit), SelectionError);
}

TEST(CzvKond, AnOutdoorModelWithoutRowsCannotRate)
{
    Project project = slotProject(officeRoom());
    project.Systems[0].MaxIndexSum = 45;
    EXPECT_THROW(CzvKond(project, tablesWith(outdoorRows(1, QStringLiteral("QTM4-280"))), wallUnit(36), 0, 0, -1, 36,
                         WithOutdoorUnit),
                 SelectionError);
    // A planned load above 130 % within the unit's limits has no rows.
    project.Systems[0].MaxLoad = 150;
    project.Systems[0].MaxIndexSum = 40;
    EXPECT_THROW(CzvKond(project, tablesWith(outdoorRows()), wallUnit(36), 0, 0, -1, 36, WithOutdoorUnit),
                 SelectionError);
}

TEST(OutdoorRowForLoad, FindsTheFirstEntryOfTheModelAndTheRowOfTheLoad)
{
    std::vector<TOutdoorPerf> perfs{steppedRows(QStringLiteral("QTM4-2240")), steppedRows(),
                                    outdoorRows()};
    const QString model = QStringLiteral("QTM4-224");
    EXPECT_EQ(&OutdoorRowForLoad(perfs, model, 50), &perfs[1].Rows[0]);
    EXPECT_EQ(&OutdoorRowForLoad(perfs, model, 120), &perfs[1].Rows[7]);
    EXPECT_EQ(&OutdoorRowForLoad(perfs, model, 130), &perfs[1].Rows[8]);
    for (int load : {40, 55, 140})
        EXPECT_THROW(OutdoorRowForLoad(perfs, model, load), SelectionError) << load;
    for (const char* other : {"QTM4-22", "qtm4-224", ""})
        EXPECT_THROW(OutdoorRowForLoad(perfs, QString::fromUtf8(other), 100), SelectionError) << other;
}

TEST(ReferenceOutdoorRows, CapacityGrowsWithThePlannedLoadAtUsualRoomAir)
{
    Extended previous = 0;
    for (const auto& row : ReferenceOutdoorRows) {
        const Extended capacity = CoolingCapacityPoly(row, 47, 35);
        EXPECT_GT(capacity, previous);
        previous = capacity;
    }
    EXPECT_EQ(ReferenceOutdoorRows[0][3], -649.745065820307L);
    EXPECT_EQ(ReferenceOutdoorRows[8][5], -1.17749020000652L);
}

}  // namespace
