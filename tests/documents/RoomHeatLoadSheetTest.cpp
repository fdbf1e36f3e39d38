// The heat-load sheet of one room: the room, the design air states and the calculation table.
// Room 101 of the demo project, worked out by hand: catalogue office type (KQst 1, KQsm 1,5,
// ceiling and floor 0,5, blinds 0,6, KQw3 1, 120/70 W a person), sun at latitude 55 (south 250,
// west 300, no_rad 50), city 28 °C, 54 kJ/kg, 4551 degree-days: Kglass = 1/0,42755 = 2,339,
// Kwall = 1/1,9102 = 0,5235. The room: 18,5 m², 3 m, 24 °C inside, 32 °C outside, one person,
// 60 m³/h, 300 W equipment, 200 W lighting; its slot's humidity is 45 %.
#include "ReportFixtures.h"
#include "documents/ReportFrame.h"
#include "documents/RoomHeatLoadSheet.h"
#include "heatgain/HeatGainError.h"
#include "platform/docx/WordDocument.h"

namespace {

using RoomHeatLoadSheetTest = ReportTest;

// The three tables of the sheet written last: room, design parameters, calculation.
struct Sheet {
    WordTable room;
    WordTable parameters;
    WordTable calculation;
};

Sheet writeSheet(ReportContext& context, int& TableCount, int room, char mode)
{
    const int before = TableCount;
    OtTeploPr(context, TableCount, room, QLatin1Char(mode));
    EXPECT_EQ(TableCount, before + 4);
    WordTables tables = context.document.Tables();
    return {tables.Item(TableCount - 2), tables.Item(TableCount - 1), tables.Item(TableCount)};
}

#define GLAZING_SUN "Остекление (солнечная\rрадиация)", "", "", "", "Удельная\rтепловая\rнагрузка, Вт/м2", "", \
                    "Коэфф.\rотражения", "", ""
#define GLAZING_TRANSFER "Остекление\r(теплопередача)", "", "", "", "Коэф.тепло-\rпроводности,\rВт/(м2*С)", "", \
                         "Разность\rтемператур, С", "", ""
#define WALL_FACTORS "Коэф.тепло-\rпроводности,\rВт/(м2*С)"
#define WALL_DIFFERENCE "Разность\rтемператур, С"

// Only wall 1 is glazed, so it keeps its sun: 2,4·250·0,6 = 360, transfer 2,4·8/0,42755 = 44,9.
// Outer walls 12,6·8/1,9102 = 52,8 and 12·8/1,9102 = 50,3; adjacent walls 15·1,5·4,5 = 101,25
// and (cooled) 12·1,5·4,5 = 81; ceiling 18,5·0,5·5 = 46,25, floor 18,5·0,5·4 = 37.
// h_in at 45 % 45,404, h_out 60,8: fresh air 1,135496·15,3956·60/3,6 = 291,36 W, sensible 151,40.
// Total 287,53 + 404,91 + 500 + 291,36 + 120 = 1603,79; sensible 287,53 + 404,91 + 500 + 151,40
// + 70 = 1413,83; design 0,7 of each: 1122,66 and 989,68.
const std::vector<QStringList> DemoRoomCalculation = {
    TextRow({"Расчет", "Расчет", "Расчет", "Расчет", "Расчет", "Расчет", "Расчет", "Расчет", "Результат"}),
    TextRow({"Источник", "Расположение,\rразмеры", "A\rПлощадь, м2", "A\rПлощадь, м2", "B", "B", "C", "C", "A * B * C"}),
    TextRow({"Остекление (солнечная\rрадиация)", "Ю", "2,4", "2,4", "Удельная\rтепловая\rнагрузка, Вт/м2", "250",
         "Коэфф.\rотражения", "0,6", "360"}),
    TextRow({GLAZING_SUN}),
    TextRow({GLAZING_SUN}),
    TextRow({GLAZING_SUN}),
    TextRow({"Остекление\r(теплопередача)", "Ю", "2,4", "2,4", WALL_FACTORS, "2,3", WALL_DIFFERENCE, "8", "45"}),
    TextRow({GLAZING_TRANSFER}),
    TextRow({GLAZING_TRANSFER}),
    TextRow({GLAZING_TRANSFER}),
    TextRow({"Стены наружные", "Ю(5x3 - 2,4)", "12,6", "12,6", WALL_FACTORS, "0,52", WALL_DIFFERENCE, "8", "53"}),
    TextRow({"Стены наружные", "З(4x3 - 0)", "12", "12", WALL_FACTORS, "0,52", WALL_DIFFERENCE, "8", "50"}),
    TextRow({"Стены наружные", "", "", "", WALL_FACTORS, "", WALL_DIFFERENCE, "", ""}),
    TextRow({"Стены наружные", "", "", "", WALL_FACTORS, "", WALL_DIFFERENCE, "", ""}),
    TextRow({"Смежные стены", "", "", "", WALL_FACTORS, "", WALL_DIFFERENCE, "", ""}),
    TextRow({"Смежные стены", "", "", "", WALL_FACTORS, "", WALL_DIFFERENCE, "", ""}),
    TextRow({"Смежные стены", "3-я стена: 5x3", "15", "15", WALL_FACTORS, "1,5", WALL_DIFFERENCE, "4,5", "101"}),
    TextRow({"Смежные стены", "4-ая стена: 4x3", "12", "12", WALL_FACTORS, "1,5", WALL_DIFFERENCE, "4,5", "81"}),
    TextRow({"Потолок", "5 x 4", "18,5", "18,5", WALL_FACTORS, "0,5", WALL_DIFFERENCE, "5", "46"}),
    TextRow({"Пол", "5 x 4", "18,5", "18,5", WALL_FACTORS, "0,5", WALL_DIFFERENCE, "4", "37"}),
    TextRow({"Приток наружного воздуха", "Приток наружного воздуха", "Расход\rвоздуха,\rм3/ч", "60",
         "Коэф.\rучитывающий\rплот.воздуха", "0,315", "Разность\rэнтальпий,\rкДж/кг", "15,4", "291"}),
    TextRow({"Люди", "Люди", "Кол-во", "1", "Tеплопритоки на 1 человека, Вт", "Tеплопритоки на 1 человека, Вт",
         "Tеплопритоки на 1 человека, Вт", "120", "120"}),
    TextRow({"Освещение", "Освещение", "Теплопритоки, Вт", "Теплопритоки, Вт", "Теплопритоки, Вт", "Теплопритоки, Вт",
         "Теплопритоки, Вт", "Теплопритоки, Вт", "200"}),
    TextRow({"Электрооборудование", "Электрооборудование", "Теплопритоки, Вт", "Теплопритоки, Вт", "Теплопритоки, Вт",
         "Теплопритоки, Вт", "Теплопритоки, Вт", "Теплопритоки, Вт", "300"}),
};

QStringList loadRow(const char* label, const char* value)
{
    QStringList texts;
    for (int i = 0; i < 6; ++i)
        texts << QString::fromUtf8(label);
    return texts << QString::fromUtf8(value) << QStringLiteral("Подпись эксперта:") << QStringLiteral("Подпись эксперта:");
}

const char* const DesignTotalLabel =
    "Расчетная полная тепловая нагрузка, Вт:\r(с учетом неоднородности тепловой нагрузки и инерции стен)";
const char* const DesignSensibleLabel =
    "Расчетная явная тепловая нагрузка, Вт:\r(с учетом неоднородности тепловой нагрузки и инерции стен)";

// The four load rows 25 to 28 of a sheet.
std::vector<QStringList> loadRows(const WordTable& table)
{
    return RowRangeTexts(table, 25, 28);
}

// The load rows as expected: maximum total and sensible, design total and sensible.
std::vector<QStringList> expectedLoadRows(const char* maxTotal, const char* maxSensible, const char* designTotal,
                                          const char* designSensible)
{
    return {loadRow("Максимальная полная тепловая нагрузка, Вт:", maxTotal),
            loadRow("Максимальная явная тепловая нагрузка, Вт:", maxSensible),
            loadRow(DesignTotalLabel, designTotal), loadRow(DesignSensibleLabel, designSensible)};
}

TEST_F(RoomHeatLoadSheetTest, DemoRoomCellByCell)
{
    const Project project = DemoPlannerProject();
    int TableCount = 0;
    const Sheet sheet = writeSheet(context(project), TableCount, 0, 'o');

    EXPECT_EQ(RowTexts(sheet.room, 1), TextRow({"Номер помещения:", "101", "", "Площадь помещения:", "18,5 м2"}));
    EXPECT_EQ(RowTexts(sheet.room, 2), TextRow({"Наименование:", "Кабинет 1", "", "объем помещения:", "55,5 м3"}));

    const std::vector<QStringList> parameters = {
        TextRow({"Параметры", "Параметры", "Значения"}),
        TextRow({"Внутреннего\rвоздуха", "Температура, С", "24"}),
        TextRow({"Внутреннего\rвоздуха", "Относительная влажность, %", "45"}),
        TextRow({"Внутреннего\rвоздуха", "Энтальпия, кДж/кг", "45,4"}),
        TextRow({"Наружного\rвоздуха", "Температура, С", "32"}),
        TextRow({"Наружного\rвоздуха", "Относительная влажность, %", "38"}),
        TextRow({"Наружного\rвоздуха", "Энтальпия, кДж/кг", "60,8"}),
    };
    ASSERT_EQ(sheet.parameters.RowCount(), 7);
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(RowTexts(sheet.parameters, r), parameters[std::size_t(r - 1)]) << "row " << r;

    ASSERT_EQ(sheet.calculation.RowCount(), 28);
    ASSERT_EQ(sheet.calculation.ColumnCount(), 9);
    for (int r = 1; r <= 24; ++r)
        EXPECT_EQ(RowTexts(sheet.calculation, r), DemoRoomCalculation[std::size_t(r - 1)]) << "row " << r;
    EXPECT_EQ(loadRows(sheet.calculation), expectedLoadRows("1604", "1414", "1123", "990"));

    expectPythonCheck(QStringLiteral("check_room_heat_load_sheet.py"), save(), {QStringLiteral("1")});
}

// The heat-gain tab's sheet (mode 't') works at 50 % whatever the slot says: h_in 47,805, fresh
// air 1,135496·12,9953·60/3,6 = 245,93 W, total 1558,37 (design 1090,86); the sensible rows stay.
// Two sheets: the second in a section of its own, both portrait.
TEST_F(RoomHeatLoadSheetTest, HeatGainTabSheetWorksAtFiftyPercent)
{
    const Project project = DemoPlannerProject();
    ReportContext& report = context(project);
    int TableCount = 0;
    const Sheet reports = writeSheet(report, TableCount, 0, 'o');
    const Sheet heatGainTab = writeSheet(report, TableCount, 0, 't');
    EXPECT_EQ(TableCount, 8);

    EXPECT_EQ(RowTexts(heatGainTab.parameters, 3)[2], QStringLiteral("50"));
    EXPECT_EQ(RowTexts(heatGainTab.parameters, 4)[2], QStringLiteral("47,8"));
    EXPECT_EQ(RowTexts(heatGainTab.calculation, 21).mid(7), TextRow({"13", "246"}));
    EXPECT_EQ(loadRows(heatGainTab.calculation), expectedLoadRows("1558", "1414", "1091", "990"));
    EXPECT_EQ(RowTexts(reports.calculation, 26), RowTexts(heatGainTab.calculation, 26));

    expectPythonCheck(QStringLiteral("check_room_heat_load_sheet.py"), save(), {QStringLiteral("2")});
}

// Four outer walls without glazing fill rows 11 to 14 only; a room of type 8 is designed for its
// full load (rows 27 and 28 repeat 25 and 26). Walls 4·3·8/1,9102 = 50,26 and 5·3·8/1,9102 =
// 62,82 each.
TEST_F(RoomHeatLoadSheetTest, FourOuterWallsWithoutGlazingInARoomOfTypeEight)
{
    Project project = DemoPlannerProject();
    TRoom& room = project.Rooms[4];
    ASSERT_EQ(room.RoomType, 8);
    const char* orientations[] = {"Ю", "З", "С", "В"};
    for (std::size_t k = 0; k < 4; ++k) {
        room.Walls[k].Kind = QLatin1Char('n');
        room.Walls[k].GlazingArea = 0;
        room.Walls[k].Orientation = QString::fromUtf8(orientations[k]);
    }
    int TableCount = 0;
    const Sheet sheet = writeSheet(context(project), TableCount, 4, 'o');
    for (int r : {3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 17, 18}) {
        const QStringList texts = RowTexts(sheet.calculation, r);
        EXPECT_EQ(QStringList({texts[1], texts[2], texts[5], texts[7], texts[8]}), TextRow({"", "", "", "", ""}))
            << "row " << r;
    }
    EXPECT_EQ(RowTexts(sheet.calculation, 11)[1], QStringLiteral("Ю(5x3 - 0)"));
    EXPECT_EQ(RowTexts(sheet.calculation, 11)[8], QStringLiteral("63"));
    EXPECT_EQ(RowTexts(sheet.calculation, 12)[8], QStringLiteral("50"));
    EXPECT_EQ(RowTexts(sheet.calculation, 13)[1], QStringLiteral("С(5x3 - 0)"));
    EXPECT_EQ(RowTexts(sheet.calculation, 14)[1], QStringLiteral("В(4x3 - 0)"));
    EXPECT_EQ(RowTexts(sheet.calculation, 27)[6], RowTexts(sheet.calculation, 25)[6]);
    EXPECT_EQ(RowTexts(sheet.calculation, 28)[6], RowTexts(sheet.calculation, 26)[6]);
}

// 20,5 m² at 2,8 m: the volume 57,4 m³ to a tenth; with a point as the decimal separator the
// numbers follow it.
TEST_F(RoomHeatLoadSheetTest, AreaAndVolumeWithTheirUnits)
{
    Project project = DemoPlannerProject();
    project.Rooms[0].Area = 20.5;
    project.Rooms[0].Height = 2.8;
    int TableCount = 0;
    const Sheet comma = writeSheet(context(project), TableCount, 0, 'o');
    EXPECT_EQ(comma.room.Cell(1, 5).Text(), QStringLiteral("20,5 м2"));
    EXPECT_EQ(comma.room.Cell(2, 5).Text(), QStringLiteral("57,4 м3"));

    ReportContext& point = context(project);
    point.numbers = NumberFormat(QLatin1Char('.'));
    const Sheet pointSheet = writeSheet(point, TableCount, 0, 'o');
    EXPECT_EQ(pointSheet.room.Cell(2, 5).Text(), QStringLiteral("57.4 м3"));
    EXPECT_EQ(RowTexts(pointSheet.calculation, 11)[1], QStringLiteral("Ю(5x2.8 - 2.4)"));
    expectPythonCheck(QStringLiteral("check_room_heat_load_sheet.py"), save(), {QStringLiteral("2")});
}

// A room type without a room_ row: the sheet stops with an error naming the type before it
// writes anything, so the document keeps only what came before.
TEST_F(RoomHeatLoadSheetTest, MissingRoomTypeWritesNothing)
{
    Project project = DemoPlannerProject();
    project.Rooms[1].RoomType = 7;
    ReportContext& report = context(project);
    int TableCount = 0;
    writeSheet(report, TableCount, 0, 'o');
    try {
        OtTeploPr(report, TableCount, 1, QLatin1Char('o'));
        ADD_FAILURE() << "no error";
    } catch (const HeatGainError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("7"))) << error.what();
    }
    EXPECT_EQ(TableCount, 4);
    EXPECT_EQ(document().Tables().Count(), 4);
    EXPECT_EQ(document().body().sections.size(), 1u);
}

// Every room's sheet fills one page, the first as the others, also when a longer project name
// makes each sheet nearly a page long: three rooms through the heat-gain tab's report make three
// pages, and after the cover letter's page in the reports document three more. (Counted by
// LibreOffice; skipped where it is not installed.)
TEST_F(RoomHeatLoadSheetTest, EverySheetTakesOnePage)
{
    if (!LibreOfficeWriterInstalled())
        GTEST_SKIP() << "LibreOffice Writer with the Liberation fonts is not installed";
    Project project = DemoPlannerProject();
    project.Rooms.resize(3);
    const ReportContext& c = context(project);
    for (const QString& name : {QStringLiteral("Офис"), QStringLiteral("Офис на Ленина ").repeated(4)}) {
        ReportHeaderTexts header = c.header;
        header.project = name;
        WordApplication word(QStringLiteral(VRF_DOCX_TEMPLATE));
        ReportContext sheets{word.Documents().Add(), project, c.catalogue, c.edition, c.numbers, header, c.logo};
        WriteRoomSheetsDocument(sheets, [](int) {});
        const QString sheetsPath = folder_.filePath(QStringLiteral("sheets.docx"));
        sheets.document.SaveAs(sheetsPath);
        EXPECT_EQ(LibreOfficePageCount(sheetsPath), 3) << name.toStdString();

        ReportContext inReports{word.Documents().Add(), project, c.catalogue, c.edition, c.numbers, header, c.logo};
        ReportBoxes boxes;
        boxes.roomSheets = true;
        WriteReportDocument(inReports, boxes, [](int) {});
        const QString reportsPath = folder_.filePath(QStringLiteral("reports.docx"));
        inReports.document.SaveAs(reportsPath);
        EXPECT_EQ(LibreOfficePageCount(reportsPath), 4) << name.toStdString();
    }
}

}  // namespace
