// The heat-gain summary: every room's components recomputed and shown in kW side by side.
// The demo catalogue's office type: KQst 1, KQsm 1,5, ceiling and floor 0,5, blinds 0,6,
// KQw3 1, 120 W and 70 W a person; the sun at latitude 55: south 250, west and east 300,
// north 80, no_rad 50; the city 28 °C, 54 kJ/kg, 4551 degree-days (glazing denominator
// 0,2 + 0,22755 = 0,42755, outer walls 1 + 0,9102 = 1,9102).
#include "ReportFixtures.h"
#include "documents/HeatGainSummary.h"
#include "heatgain/HeatGainError.h"
#include "platform/docx/WordDocument.h"

namespace {

using HeatGainSummaryTest = ReportTest;

WordTable writeSummary(ReportContext& context)
{
    int TableCount = 0;
    return WriteReportTable(OtSvTeplo, context, TableCount);
}

// A room that gains nothing but what a test gives it: no area, people or fresh air, walls to
// cooled rooms only, as warm outside as inside.
TRoom quietRoom(int number)
{
    TRoom room = DemoPlannerProject().Rooms[0];
    room.Number = number;
    room.Area = 0;
    room.OutdoorTemp = room.RoomTemp;
    room.People = 0;
    room.FreshAir = 0;
    room.EquipmentGain = 0;
    room.LightingGain = 0;
    for (TWall& wall : room.Walls) {
        wall.GlazingArea = 0;
        wall.Kind = QLatin1Char('s');
        wall.NeighbourCooled = 1;
    }
    return room;
}

// The demo rooms (humidity 45 % to 49 % from their slots), worked out per room:
//   glazing: only wall 1 is glazed (room 103 also wall 2): 101 has 2,4·250·0,6 + 2,4·8/0,42755
//     = 360 + 44,91 = 404,91 W; in 103 wall 1's 3·150 + 56,13 = 506,13 beats wall 2's
//     1,5·300 + 28,07 = 478,07, which is recounted 1,5·50 + 28,07: 609,20 W together.
//   envelope of 101: outer walls (12,6 + 12)·8/1,9102 = 103,03, the wall to the room not cooled
//     15·1,5·4,5 = 101,25, ceiling and floor 18,5·0,5·(5 + 4) = 83,25: 287,53 W.
//   fresh air: h_out = 1,7·32 + 54 − 1,7·28 = 60,8 (38 %), density 1,135496; 101 at 45 %
//     (h_in 45,404): 1,135496·15,3956·60/3,6 = 291,36 W, sensible 1,135496·8·60/3,6 = 151,40 W.
//   column 18 of 101: 0,12 + 0,2 + 0,4 + 0,3 + 0,29 + 0,29 = 1,6; column 19: 0,07 + 0,2 + 0,4 +
//     0,3 + 0,29 + 0,15 = 1,41.
TEST_F(HeatGainSummaryTest, DemoProjectRowByRow)
{
    const Project project = DemoPlannerProject();
    const WordTable table = writeSummary(context(project));
    ASSERT_EQ(table.RowCount(), 5 + 4);
    ASSERT_EQ(table.ColumnCount(), 19);

    EXPECT_EQ(RowTexts(table, 1),
              TextRow({"№", "Наименование\rпомещения", "Площадь", "Условия в\rпомещении", "Условия в\rпомещении",
                   "Внешние\rусловия", "Внешние\rусловия", "Люди", "Люди", "Люди", "Освещ.", "Солн.\rрадиа.", "Обор.",
                   "Ограж-\rдения", "Вентиляция", "Вентиляция", "Вентиляция", "Итого", "Итого"}));
    EXPECT_EQ(RowTexts(table, 2),
              TextRow({"№", "Наименование\rпомещения", "Площадь", "Темп.", "Влаж.", "Темп.", "Влаж.", "Кол-во", "Полн.",
                   "Явные", "Полн.", "Полн.", "Полн.", "Полн.", "Расход", "Полн.", "Явные", "Полн.", "Явные"}));
    EXPECT_EQ(RowTexts(table, 3), TextRow({"", "", "м2", "oC", "%", "oC", "%", "", "кВт", "кВт", "кВт", "кВт", "кВт", "кВт",
                                       "м3/ч", "кВт", "кВт", "кВт", "кВт"}));

    const std::vector<QStringList> rooms = {
        TextRow({"101", "Кабинет 1", "18,5", "24", "45", "32", "38", "1", "0,12", "0,07", "0,2", "0,4", "0,3", "0,29", "60",
             "0,29", "0,15", "1,6", "1,41"}),
        TextRow({"102", "Кабинет 2", "20", "24", "46", "32", "38", "2", "0,24", "0,14", "0,2", "0,46", "0,35", "0,29", "90",
             "0,42", "0,23", "1,96", "1,67"}),
        TextRow({"103", "Кабинет 3", "12", "24", "47", "32", "38", "3", "0,36", "0,21", "0,2", "0,61", "0,4", "0,25", "120",
             "0,55", "0,3", "2,37", "1,97"}),
        TextRow({"104", "Кабинет 4", "24", "24", "48", "32", "38", "1", "0,12", "0,07", "0,2", "0,56", "0,45", "0,31", "150",
             "0,66", "0,38", "2,3", "1,97"}),
        TextRow({"105", "Кабинет 5", "30", "24", "49", "32", "38", "2", "0,24", "0,14", "0,2", "0,61", "0,5", "0,33", "180",
             "0,77", "0,45", "2,65", "2,23"}),
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(RowTexts(table, 4 + i), rooms[std::size_t(i)]) << "room " << i;
    EXPECT_EQ(RowTexts(table, 9), TextRow({"", "Итого", "104,5", "", "", "", "", "9", "1,08", "0,63", "1", "2,64", "2",
                                       "1,47", "600", "2,69", "1,51", "10,88", "9,25"}));

    expectPythonCheck(QStringLiteral("check_heat_gain_summary.py"), save(), {QStringLiteral("5")});
}

// Without rooms: the three heading rows and a totals row of zeros.
TEST_F(HeatGainSummaryTest, ProjectWithoutRooms)
{
    Project project = DemoPlannerProject();
    project.Rooms.clear();
    const WordTable table = writeSummary(context(project));
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(RowTexts(table, 4), TextRow({"", "Итого", "0", "", "", "", "", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                       "0", "0", "0"}));
    expectPythonCheck(QStringLiteral("check_heat_gain_summary.py"), save(), {QStringLiteral("0")});
}

// kW to the hundredth with halves to even (245 W 0,24, 255 W 0,26, 1250 W 1,25, 1200 W 1,2);
// column 18 adds the shown values, so 0,24 + 0,24 makes 0,48 where 490 W would show 0,49; the
// totals row adds the shown values of the rows too.
TEST_F(HeatGainSummaryTest, KilowattsRoundHalvesToEvenAndSumsAddWhatIsShown)
{
    const struct {
        double lighting;
        double equipment;
        const char* lightingText;
        const char* equipmentText;
        const char* totalText;
    } cases[] = {
        {245, 255, "0,24", "0,26", "0,5"},
        {245, 245, "0,24", "0,24", "0,48"},
        {1250, 1200, "1,25", "1,2", "2,45"},
    };
    Project project = DemoPlannerProject();
    project.Systems.clear();
    project.Rooms.clear();
    for (const auto& c : cases) {
        TRoom room = quietRoom(int(project.Rooms.size()) + 1);
        room.LightingGain = c.lighting;
        room.EquipmentGain = c.equipment;
        project.Rooms.push_back(room);
    }
    const WordTable table = writeSummary(context(project));
    for (int i = 0; i < 3; ++i) {
        const QStringList texts = RowTexts(table, 4 + i);
        EXPECT_EQ(texts[10], QString::fromUtf8(cases[i].lightingText)) << i;
        EXPECT_EQ(texts[12], QString::fromUtf8(cases[i].equipmentText)) << i;
        EXPECT_EQ(texts[17], QString::fromUtf8(cases[i].totalText)) << i;
        EXPECT_EQ(texts[18], QString::fromUtf8(cases[i].totalText)) << i;
        EXPECT_EQ(texts[13], QStringLiteral("0")) << "no envelope";
        EXPECT_EQ(texts[4], QStringLiteral("50")) << "a room in no system";
    }
    const QStringList totals = RowTexts(table, 7);
    EXPECT_EQ(totals[10], QStringLiteral("1,73"));
    EXPECT_EQ(totals[12], QStringLiteral("1,7"));
    EXPECT_EQ(totals[17], QStringLiteral("3,43"));
}

// The humidity column shows the slot's humidity to a whole per cent, the fresh air uses it
// unrounded: 45,6 % and 46 % both show 46, with h_in 45,6921 and 45,8839 kJ/kg. With 360 m³/h
// at 24 °C and 32 °C: 1,135496·(60,8 − h_in)·100 = 1715,50 and 1693,72 W; sensible
// 1,135496·8·100 = 908,40 W.
TEST_F(HeatGainSummaryTest, SlotHumidityIsShownRoundedAndUsedUnrounded)
{
    Project project = DemoPlannerProject();
    project.Rooms.resize(2);
    for (TRoom& room : project.Rooms) {
        room = quietRoom(room.Number);
        room.OutdoorTemp = 32;
        room.FreshAir = 360;
    }
    project.Systems.resize(1);
    project.Systems[0].Slots[0].SlotHumidity = 0.456;
    project.Systems[0].Slots[1].SlotHumidity = 0.46;
    const WordTable table = writeSummary(context(project));
    EXPECT_EQ(RowTexts(table, 4)[4], QStringLiteral("46"));
    EXPECT_EQ(RowTexts(table, 5)[4], QStringLiteral("46"));
    EXPECT_EQ(RowTexts(table, 4)[15], QStringLiteral("1,72"));
    EXPECT_EQ(RowTexts(table, 5)[15], QStringLiteral("1,69"));
    EXPECT_EQ(RowTexts(table, 4)[16], QStringLiteral("0,91"));
}

// Cooler outside than inside (20 °C against 24 °C): the outer walls, the glazing's transfer and
// the fresh air take heat away and show their sign. Room 101: outer walls
// (12,6 + 12)·(−4)/1,9102 = −51,51, the wall to the room not cooled 15·1,5·((20 − 48)/4 + 8,5)
// = 33,75, ceiling and floor 18,5·0,5·(2 + 1) = 27,75: 9,99 W, shown 0,01; fresh air
// h_out = 1,7·20 + 54 − 47,6 = 40,4 below h_in 45,404, density 1,18799:
// 1,18799·(−5,004)·60/3,6 = −99,09 W, sensible 1,18799·(−4)·60/3,6 = −79,20 W.
TEST_F(HeatGainSummaryTest, CoolerOutsideGivesNegativeGains)
{
    Project project = DemoPlannerProject();
    project.Rooms.resize(1);
    project.Rooms[0].OutdoorTemp = 20;
    const WordTable table = writeSummary(context(project));
    const QStringList texts = RowTexts(table, 4);
    EXPECT_EQ(texts[13], QStringLiteral("0,01"));
    EXPECT_EQ(texts[15], QStringLiteral("-0,1"));
    EXPECT_EQ(texts[16], QStringLiteral("-0,08"));
}

// A room type without a room_ row stops the report with an error naming the type.
TEST_F(HeatGainSummaryTest, MissingRoomTypeIsAnError)
{
    Project project = DemoPlannerProject();
    project.Rooms[3].RoomType = 7;
    int TableCount = 0;
    EXPECT_THROW(OtSvTeplo(context(project), TableCount), HeatGainError);
}

}  // namespace
