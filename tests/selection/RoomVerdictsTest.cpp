/*
 * Checks how CzvPom evaluates each slot of a one-system project against catalogue tables, and how
 * OtbrSysTexts turns a slot into panel texts. The helpers build projects in which slot j serves
 * room j and the planned load is 100 %, so the outdoor unit limits capacity only where a test
 * changes MaxIndexSum or the rows. Verdict cases run CzvPom once and compare Verdict, Light and
 * VerdictText. Capacity cases recompute the expected operating point with RoomOperatingPoint and
 * the polynomials and compare within 1e-9. Fault cases expect SelectionError and an unchanged
 * system, and panel cases feed a hand-filled slot to OtbrSysTexts with a comma decimal separator.
 */
#include "selection/RoomVerdicts.h"

#include "heatgain/RoomOperatingPoint.h"
#include "heatgain/UnitPolynomials.h"
#include "selection/IndoorRating.h"
#include "selection/RatingGrades.h"
#include "selection/SelectionError.h"
#include "selection/messages.h"

#include "SelectionFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Texts = SelectionMessages;

// The office with a latent load: `k3` 7000 W keeps its air above 80 % at 24 °C only, 9000 W
// also at 26 °C.
TRoom latentRoom(double k3, double k5)
{
    // Starts from officeRoom, so only the two loads differ from the plain office cases.
    TRoom room = officeRoom();
    room.LoadK3 = k3;
    room.LoadK5 = k5;
    return room;
}

const QString& OutdoorModel = DefaultOutdoorModel;

// A project with one system: slot j in room j holds units[j]. The planned load is 100 %
// (MaxIndexSum = the index sum) unless a test changes it.
Project systemProject(const std::vector<TRoom>& rooms, const std::vector<std::vector<TBlocks>>& units)
{
    Project project;
    project.Rooms = rooms;
    TSystema system;
    system.Name = QStringLiteral("Система1");
    system.OutdoorModel = OutdoorModel;
    // Room is set to j, so rooms must hold at least as many entries as units has lists.
    for (std::size_t j = 0; j < units.size(); ++j) {
        TNum slot;
        slot.Room = static_cast<std::int32_t>(j);
        slot.Blocks = units[j];
        // IndexSum adds every unit's Ind, so units of index 15 and 22 give 37.
        for (const TBlocks& unit : slot.Blocks)
            system.IndexSum += unit.Ind;
        system.Slots.push_back(slot);
    }
    // With MaxIndexSum equal to IndexSum the planned load is 100 %. withMaxIndexSum below raises
    // MaxIndexSum to lower it, e.g. one unit of 36 with MaxIndexSum 100 plans 36 %.
    system.MaxLoad = 100;
    system.MaxIndexSum = system.IndexSum;
    project.Systems = {system};
    return project;
}

// ---- Verdicts ----

struct VerdictCase {
    const char* name;
    TRoom room;
    std::vector<TBlocks> units;
    // Verdict and Light differ: the WithMargin case expects verdict 4 with light 3.
    std::int32_t verdict;
    std::int32_t light;
    QString text;
};

// Prints only the name, so a failing case is reported by name rather than as raw bytes.
void PrintTo(const VerdictCase& c, std::ostream* os)
{
    *os << c.name;
}

class SlotVerdict : public testing::TestWithParam<VerdictCase> {};

// The outdoor unit delivers all the units ask: the verdict follows the room alone.
TEST_P(SlotVerdict, FollowsTheRoomAtItsTemperatureAndTwoKelvinWarmer)
{
    const VerdictCase& c = GetParam();
    Project project = systemProject({c.room}, {c.units});
    CzvPom(project, tablesWith(outdoorRows()), 0);
    // The project has a single slot, in room 0.
    const TNum& slot = project.Systems[0].Slots[0];
    EXPECT_EQ(slot.Verdict, c.verdict);
    EXPECT_EQ(slot.Light, c.light);
    EXPECT_EQ(slot.VerdictText, c.text);
}

// Verdicts: 3 optimal, 4 with margin, 2 when the room is met only 2 K warmer, 1 when not even
// then. The HumidAndShort case expects ShortC2, matching the order ShortfallText applies.
INSTANTIATE_TEST_SUITE_P(
    CzvPom, SlotVerdict,
    testing::Values(VerdictCase{"Optimal", officeRoom(), {placed(36)}, 3, 3, Texts::Optimal},
                    VerdictCase{"WithMargin", officeRoom(), {placed(45)}, 4, 3, Texts::WithMargin},
                    VerdictCase{"TwoUnitsOptimal", officeRoom(), {placed(15), placed(22)}, 3, 3, Texts::Optimal},
                    VerdictCase{"ShortOnlyAtRoomTemperature", officeRoom(), {placed(28)}, 2, 2, Texts::ShortC2},
                    VerdictCase{"HumidOnlyAtRoomTemperature", latentRoom(7000, 20), {placed(56)}, 2, 2,
                                Texts::HumidH2},
                    VerdictCase{"HumidAndShortAtRoomTemperature", latentRoom(7000, 20), {placed(36)}, 2, 2,
                                Texts::ShortC2},
                    VerdictCase{"CoilTooColdOnlyAtRoomTemperature", officeRoom(), {placed(56, -15)}, 2, 2,
                                Texts::ColdE2},
                    VerdictCase{"Insufficient", officeRoom(), {placed(15)}, 1, 1, Texts::ShortC1},
                    VerdictCase{"TooHumid", latentRoom(9000, 0.5), {placed(56)}, 1, 1, Texts::HumidH1},
                    VerdictCase{"CoilTooCold", officeRoom(), {placed(56, -20)}, 1, 1, Texts::ColdE1}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

TEST(ShortfallText, TheLastReasonThatHoldsDecides)
{
    // The three texts are in the order humid, cold, short of load.
    const ShortfallTexts texts{Texts::HumidH2, Texts::ColdE2, Texts::ShortC2};
    const QString previous = QStringLiteral("прежний текст");
    struct Case {
        bool humid, cold, shortOfLoad;
        const QString& text;
    };
    // Reasons are applied in that order and the last one that holds wins, so humid and cold
    // together give ColdE2. When none holds, the previous text comes back unchanged.
    const Case cases[] = {
        {true, false, false, Texts::HumidH2},  {false, true, false, Texts::ColdE2},
        {false, false, true, Texts::ShortC2},  {true, false, true, Texts::ShortC2},
        {true, true, false, Texts::ColdE2},    {true, true, true, Texts::ShortC2},
        {false, false, false, previous},
    };
    // The streamed flags identify the failing row of the table.
    for (const Case& c : cases)
        EXPECT_EQ(ShortfallText(c.humid, c.cold, c.shortOfLoad, texts, previous), c.text)
            << c.humid << c.cold << c.shortOfLoad;
}

// ---- Capacities ----

// The coldest coil sets the room; the other unit runs at that state.
TEST(CzvPom, UnitsRunAtTheOperatingPointOfTheColdestCoil)
{
    const TRoom room = officeRoom();
    // Both units share one slot; the test's comment names the second one, placed(22, -3.5), as the
    // coldest coil.
    Project project = systemProject({room}, {{placed(28), placed(22, -3.5)}});
    CzvPom(project, tablesWith(outdoorRows()), 0);
    const TNum& slot = project.Systems[0].Slots[0];
    // The expected room state comes from the second unit's coefficients at 24 °C.
    const OperatingPoint point = RoomOperatingPoint(room, slot.Blocks[1].Coefs, 24);
    EXPECT_EQ(slot.RoomEnthalpy, point.Enthalpy);
    EXPECT_EQ(slot.SlotLoad, point.Load);
    EXPECT_EQ(slot.SlotHumidity, point.Humidity);
    // The operating point is in kW and the slot values are in W, hence the factor 1000.
    EXPECT_NEAR(slot.Blocks[1].Total, 1000 * point.Total, 1e-9);
    EXPECT_NEAR(slot.Blocks[1].Sensible, 1000 * point.Sensible, 1e-9);
    const TBlocks& other = slot.Blocks[0];
    // The other unit is evaluated at the shared room enthalpy, not at its own operating point.
    EXPECT_NEAR(other.Total, static_cast<double>(1000 * CoolingCapacityPoly(other.Coefs, point.Enthalpy, 35)), 1e-9);
    EXPECT_NEAR(other.Sensible, static_cast<double>(1000 * Qshc_nIT(project, other.Coefs, 0, point.Enthalpy)), 1e-9);
    // Slot totals are the sums over the slot's units.
    EXPECT_NEAR(slot.SlotTotal, other.Total + slot.Blocks[1].Total, 1e-9);
    EXPECT_NEAR(slot.SlotSensible, other.Sensible + slot.Blocks[1].Sensible, 1e-9);
}

// Two rooms ask 7.8 kW of an outdoor unit that delivers 6 kW at 100 %: every capacity is
// scaled by the same factor, and together they are what the outdoor unit delivers.
TEST(CzvPom, AShortOutdoorUnitScalesEveryCapacityByOneFactor)
{
    const TRoom room = officeRoom();
    Project project = systemProject({room, room}, {{placed(45)}, {placed(36)}});
    CzvPom(project, tablesWith(steppedRows()), 0);
    const auto& evaluated = project.Systems[0].Slots;
    const OperatingPoint first = RoomOperatingPoint(room, wallUnit(45), 24);
    const OperatingPoint second = RoomOperatingPoint(room, wallUnit(36), 24);
    // One factor for all units: for 7.8 kW asked it is 6000 / 7800, about 0.769.
    const double factor = 6000 / (1000 * (first.Total + second.Total));
    EXPECT_NEAR(evaluated[0].SlotTotal, 1000 * first.Total * factor, 1e-9);
    EXPECT_NEAR(evaluated[0].SlotSensible, 1000 * first.Sensible * factor, 1e-9);
    EXPECT_NEAR(evaluated[1].Blocks[0].Total, 1000 * second.Total * factor, 1e-9);
    EXPECT_NEAR(evaluated[1].Blocks[0].Sensible, 1000 * second.Sensible * factor, 1e-9);
    // After scaling, the slots together deliver exactly the outdoor unit's 6000 W.
    EXPECT_NEAR(evaluated[0].SlotTotal + evaluated[1].SlotTotal, 6000, 1e-9);
}

// The 28 holds the office only 2 K warmer (verdict 2 with an outdoor unit that delivers
// enough). At 60 % the stepped rows deliver 2 kW, too little there as well.
TEST(CzvPom, AShortOutdoorUnitAlsoLimitsTheWarmerTest)
{
    Project project = systemProject({officeRoom()}, {{placed(28)}});
    // MaxIndexSum 28 × 100 / 60 ≈ 46.67 makes the planned load 28 / 46.67 × 100 = 60 %.
    project.Systems[0].MaxIndexSum = 28.0 * 100 / 60;
    CzvPom(project, tablesWith(steppedRows()), 0);
    const TNum& slot = project.Systems[0].Slots[0];
    EXPECT_NEAR(slot.SlotTotal, 2000, 1e-9);
    // Capped at 2000 W, the slot falls from verdict 2 to 1, so the warmer check uses the capped
    // capacity.
    EXPECT_EQ(slot.Verdict, 1);
    EXPECT_EQ(slot.VerdictText, Texts::ShortC1);
}

// Each run starts again from the operating point: a second run changes nothing.
TEST(CzvPom, ASecondRunDoesNotCompoundTheCorrection)
{
    Project project = systemProject({officeRoom(), latentRoom(7000, 20)}, {{placed(45)}, {placed(36), placed(22)}});
    const CatalogueTables tables = tablesWith(steppedRows());
    CzvPom(project, tables, 0);
    // Copies the whole system, so the comparison below covers every slot and field.
    const TSystema once = project.Systems[0];
    CzvPom(project, tables, 0);
    EXPECT_EQ(project.Systems[0], once);
}

// With stepped rows and a single unit that asks more, the slot gets exactly what the outdoor
// unit delivers at the planned load (here the unit's index, MaxLoad = MaxIndexSum = 100).
TEST(CzvPom, PlannedLoadsBeyondTheRowsAreHeldAtTheirEnds)
{
    struct Case {
        double load;
        double delivered;  // W
    };
    // Loads below 50 are held at 1000 W, loads at or above 130 at 9000 W, and 118.3 falls between
    // the rows at 7830 W.
    const Case cases[] = {{45, 1000}, {40, 1000}, {49.9, 1000}, {50, 1000}, {118.3, 7830},
                          {130, 9000}, {134, 9000}, {139.9, 9000}};
    for (const Case& c : cases) {
        Project project = systemProject({officeRoom()}, {{placed(c.load)}});
        // With both set to 100, the planned load equals the unit's index.
        project.Systems[0].MaxLoad = project.Systems[0].MaxIndexSum = 100;
        CzvPom(project, tablesWith(steppedRows()), 0);
        EXPECT_NEAR(project.Systems[0].Slots[0].SlotTotal, c.delivered, 1e-9) << c.load;
    }
}

// A slot without units has no capacity, whatever its units gave before they were deleted.
TEST(CzvPom, AnEmptyFirstSlotIsMarkedAndItsRoomGivesTheOutdoorTemperature)
{
    TRoom first = officeRoom();
    // Only the first room has 30 °C; the delivery check below uses 30, so the outdoor temperature
    // comes from room 0 even though its slot is empty.
    first.OutdoorTemp = 30;
    Project project = systemProject({first, officeRoom()}, {{}, {placed(71)}});
    TNum& empty = project.Systems[0].Slots[0];
    // Stale values show that SlotTotal and SlotSensible are reset to zero while SlotLoad is left
    // as it was.
    empty.SlotTotal = 1234;
    empty.SlotSensible = 987;
    empty.SlotLoad = 2345;
    const TNum before = empty;
    // A small outdoor unit: 4.8 kW at 100 %, less than the 7 kW unit asks.
    const TOutdoorPerf perf = outdoorRows(0.2L);
    CzvPom(project, tablesWith(perf), 0);

    const auto& evaluated = project.Systems[0].Slots;
    EXPECT_EQ(evaluated[0].Verdict, 1);
    EXPECT_EQ(evaluated[0].Light, 1);
    EXPECT_EQ(evaluated[0].VerdictText, Texts::NoUnit);
    EXPECT_EQ(evaluated[0].SlotTotal, 0);
    EXPECT_EQ(evaluated[0].SlotSensible, 0);
    EXPECT_EQ(evaluated[0].SlotLoad, before.SlotLoad);
    // Expected delivery: row 5 of the same table, at slot 1's room enthalpy and room 0's 30 °C.
    const Extended delivered = 1000 * CoolingCapacityPoly(perf.Rows[5], evaluated[1].RoomEnthalpy, 30);
    EXPECT_NEAR(evaluated[1].SlotTotal, static_cast<double>(delivered), 1e-9);
}

// ---- Faults: nothing is stored ----

struct FaultCase {
    const char* name;
    Project project;
    CatalogueTables tables;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

// Both slots are empty: the NoUnitAtAll case.
Project withoutUnits()
{
    return systemProject({officeRoom(), officeRoom()}, {{}, {}});
}

// The one unit has index 36: the planned load is 3600 / maxIndexSum %.
Project withMaxIndexSum(double maxIndexSum)
{
    // MaxIndexSum 0 gives no limit, 100 plans 36 %, 25 plans 144 %, and 36 plans 100 %, which
    // fails only because the tables are empty.
    Project project = systemProject({officeRoom(), officeRoom()}, {{}, {placed(36)}});
    project.Systems[0].MaxIndexSum = maxIndexSum;
    return project;
}

Project withoutCapacity()
{
    TBlocks unit = placed(36);
    // Zeroing the first six coefficients gives a unit with no capacity.
    for (std::size_t k = 0; k < 6; ++k)
        unit.Coefs[k] = 0;
    return systemProject({officeRoom()}, {{unit}});
}

class CzvPomFault : public testing::TestWithParam<FaultCase> {};

TEST_P(CzvPomFault, RaisesAndLeavesTheSystemAsItWas)
{
    // Copied because CzvPom writes into the project and the parameter is shared.
    Project project = GetParam().project;
    const TSystema before = project.Systems[0];
    EXPECT_THROW(CzvPom(project, GetParam().tables, 0), SelectionError);
    // A throw must leave no partial results in the system.
    EXPECT_EQ(project.Systems[0], before);
}

INSTANTIATE_TEST_SUITE_P(
    CzvPom, CzvPomFault,
    testing::Values(FaultCase{"NoUnitAtAll", withoutUnits(), tablesWith(outdoorRows())},
                    FaultCase{"NoSlot", systemProject({}, {}), tablesWith(outdoorRows())},
                    FaultCase{"NoCapacity", withoutCapacity(), tablesWith(outdoorRows())},
                    FaultCase{"NoIndexLimit", withMaxIndexSum(0), tablesWith(outdoorRows())},
                    FaultCase{"PlannedLoadBelowTheRows", withMaxIndexSum(100), tablesWith(outdoorRows())},
                    FaultCase{"PlannedLoadAboveTheRows", withMaxIndexSum(25), tablesWith(outdoorRows())},
                    FaultCase{"NoOutdoorRows", withMaxIndexSum(36), CatalogueTables{}}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// ---- The information panel ----

const NumberFormat Numbers(QLatin1Char(','));

// A slot as an evaluation leaves it.
Project panelProject(std::int32_t light, std::vector<TBlocks> units = {placed(36)})
{
    TRoom room = officeRoom();
    room.RoomTemp = 24.5;
    room.TotalGain = 2345;
    Project project = systemProject({room}, {units});
    TNum& slot = project.Systems[0].Slots[0];
    // 2779.49 W shows as "2,78" kW and 3465 W as "3,46". The humidity 0.4751 shows as "48" %, and
    // RoomTemp 24.5 with 2 K more gives "26,5".
    slot.SlotLoad = 2779.49;
    slot.SlotTotal = 3465;
    slot.SlotHumidity = 0.4751;
    slot.Light = light;
    slot.VerdictText = QStringLiteral("вердикт");
    return project;
}

TEST(OtbrSysTexts, ATickedSlotShowsItsEvaluation)
{
    struct Case {
        std::int32_t light;
        QString picture, edit16, edit30;
    };
    // Light 3 shows plain values; 2 marks humidity "~" and gives a temperature range; 1 drops
    // humidity and shows ">26,5"; 0 shows the neutral picture with plain values.
    const Case cases[] = {
        {3, QStringLiteral("svetof_z.bmp"), QStringLiteral("48"), QStringLiteral("24,5")},
        {2, QStringLiteral("svetof_zhl.bmp"), QStringLiteral("~48"), QStringLiteral("24,5 - 26,5")},
        {1, QStringLiteral("svetof_k.bmp"), QString(), QStringLiteral(">26,5")},
        {0, QStringLiteral("svetof_.bmp"), QStringLiteral("48"), QStringLiteral("24,5")},
    };
    for (const Case& c : cases) {
        // System 0, slot 0, ticked.
        const SlotPanelTexts panel = OtbrSysTexts(panelProject(c.light), 0, 0, true, Numbers);
        EXPECT_EQ(panel.Edit12, QStringLiteral("2,78")) << c.light;
        EXPECT_EQ(panel.Edit14, QStringLiteral("3,46")) << c.light;  // 346.5 rounds to even
        EXPECT_EQ(panel.Edit17, QStringLiteral("50"));
        EXPECT_EQ(panel.Edit29, QStringLiteral("24,5"));
        EXPECT_EQ(panel.Edit5, QStringLiteral("24,5"));
        EXPECT_EQ(panel.Edit4, QStringLiteral("35"));
        EXPECT_EQ(panel.light, c.picture);
        EXPECT_EQ(panel.Edit16, c.edit16) << c.light;
        EXPECT_EQ(panel.Edit30, c.edit30) << c.light;
        EXPECT_TRUE(panel.memoSet);
        EXPECT_EQ(panel.memo, QStringLiteral("вердикт"));
    }
}

// Not ticked: the room's gain, no obtained values, the neutral picture, the light's texts.
TEST(OtbrSysTexts, AnUntickedSlotShowsTheRoomWithTheNeutralLight)
{
    // When unticked, Edit12 shows the room's TotalGain of 2345 W, yet Edit30 still follows the
    // light.
    const SlotPanelTexts red = OtbrSysTexts(panelProject(1), 0, 0, false, Numbers);
    EXPECT_EQ(red.Edit12, QStringLiteral("2,34"));  // 234.5 rounds to even
    EXPECT_TRUE(red.Edit14.isEmpty());
    EXPECT_TRUE(red.Edit16.isEmpty());
    EXPECT_EQ(red.Edit30, QStringLiteral(">26,5"));
    EXPECT_EQ(red.light, QStringLiteral("svetof_.bmp"));
    EXPECT_EQ(red.memo, QStringLiteral("вердикт"));

    // The "~" mark follows the light even when the slot is not ticked.
    const SlotPanelTexts yellow = OtbrSysTexts(panelProject(2), 0, 0, false, Numbers);
    EXPECT_EQ(yellow.Edit16, QStringLiteral("~48"));
    EXPECT_EQ(yellow.light, QStringLiteral("svetof_.bmp"));
}

TEST(OtbrSysTexts, ASlotWithoutUnitsShowsTheRoomEvenWhenTicked)
{
    // Without units the room's gain is shown even when ticked, but the picture still follows the
    // light, unlike the unticked case.
    const SlotPanelTexts panel = OtbrSysTexts(panelProject(1, {}), 0, 0, true, Numbers);
    EXPECT_EQ(panel.Edit12, QStringLiteral("2,34"));
    EXPECT_TRUE(panel.Edit14.isEmpty());
    EXPECT_EQ(panel.light, QStringLiteral("svetof_k.bmp"));
}

TEST(OtbrSysTexts, WithoutASlotThePanelIsEmpty)
{
    Project withoutSlots = panelProject(3);
    withoutSlots.Systems[0].Slots.clear();
    struct Case {
        const Project& project;
        std::int32_t system, slot;
    };
    const Project project = panelProject(3);
    // Slot -1, a system without slots, and system -1 must all give an empty panel.
    const Case cases[] = {{project, 0, -1}, {withoutSlots, 0, 0}, {project, -1, -1}};
    for (const Case& c : cases) {
        for (bool ticked : {true, false}) {
            const SlotPanelTexts panel = OtbrSysTexts(c.project, c.system, c.slot, ticked, Numbers);
            for (const QString* edit : {&panel.Edit12, &panel.Edit14, &panel.Edit29, &panel.Edit30, &panel.Edit16,
                                        &panel.Edit5, &panel.Edit4})
                EXPECT_TRUE(edit->isEmpty());
            // Edit17 keeps "50" and the picture stays neutral even without a slot.
            EXPECT_EQ(panel.Edit17, QStringLiteral("50"));
            EXPECT_EQ(panel.light, QStringLiteral("svetof_.bmp"));
            EXPECT_FALSE(panel.memoSet);
        }
    }
}

}  // namespace
