// The systems specification: the planner's table of systems, rooms and units, and the quick
// editions' table of systems and units with their places.
#include "ReportFixtures.h"
#include "documents/SystemsSpecification.h"
#include "platform/docx/WordDocument.h"

namespace {

using SystemsSpecificationTest = ReportTest;

// The specification's parts, a table for each system with rows.
std::vector<WordTable> writeSpecification(ReportContext& context)
{
    int TableCount = 0;
    return WriteReportParts(OtSpez, context, TableCount);
}

// The data rows of the parts as a reader takes them: column 1 reads the name of the system that
// heads it.
std::vector<QStringList> dataRows(const std::vector<WordTable>& parts)
{
    std::vector<QStringList> rows;
    for (const WordTable& part : parts) {
        for (QStringList row : RowRangeTexts(part, 3, part.RowCount())) {
            row[0] = part.Cell(2, 1).Text();
            rows.push_back(row);
        }
    }
    return rows;
}

// Each part names its system in column 1 of the headings' second row, repeated on every page the
// part runs onto, over the one empty cell that column 1 of its data rows is merged into.
void expectNamesHeadTheirParts(const std::vector<WordTable>& parts, const QStringList& names)
{
    ASSERT_EQ(int(parts.size()), names.size());
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const WordTable& part = parts[p];
        EXPECT_EQ(part.Cell(2, 1).Text(), names[qsizetype(p)]);
        const WordCell column = part.Cell(3, 1);  // its rows counted from 0
        EXPECT_EQ(std::pair(column.firstRow() + 1, column.lastRow() + 1), std::pair(3, part.RowCount())) << p;
        EXPECT_EQ(column.Text(), QString()) << p;
        EXPECT_TRUE(part.data().headingRows[0] && part.data().headingRows[1] && !part.data().headingRows[2]) << p;
        EXPECT_EQ(part.data().sharesColumnsWithPrevious, p > 0) << p;
    }
}

// The demo project: Система1 with its outdoor row, room 101 holding two units (the second on a
// row of its own) and room 102; Система2 with room 103 that has no unit; Система3 with one
// unit. Each outdoor row carries the sum of its units' rounded capacities.
TEST_F(SystemsSpecificationTest, PlannerTableOfTheDemoProject)
{
    const Project project = DemoPlannerProject();
    const std::vector<WordTable> parts = writeSpecification(context(project));
    expectNamesHeadTheirParts(parts, {"Система1", "Система2", "Система3"});
    const WordTable& table = parts.front();
    ASSERT_EQ(table.ColumnCount(), 11);

    EXPECT_EQ(table.Cell(1, 3).Text(), QStringLiteral("Наименование\rпомещения"));
    EXPECT_EQ(table.Cell(1, 11).Text(), QStringLiteral("Тепло-\rпроизв.\rномин."));
    EXPECT_EQ(table.Cell(2, 4).Text(), QStringLiteral("м2"));
    EXPECT_EQ(table.Cell(2, 5).Text(), QStringLiteral("кВт"));
    EXPECT_EQ(table.Cell(2, 7).Text(), QString());

    const std::vector<QStringList> expected = {
        TextRow({"Система1", "", "", "", "", "", "Наружный блок", "QTM4-224", "10", "", ""}),
        TextRow({"Система1", "101", "Кабинет 1", "18,5", "2,2", "4,5", "Настенный", "QTD-28L", "2,2", "1,9", "3,2"}),
        TextRow({"Система1", "", "", "", "", "", "Настенный", "QTD-28L", "2,2", "1,9", "3,2"}),
        TextRow({"Система1", "102", "Кабинет 2", "20", "2,4", "5,6", "Кассетный", "QTC-56", "5,6", "4,3", "6,3"}),
        TextRow({"Система2", "", "", "", "", "", "Наружный блок", "QTM4-224", "2,2", "", ""}),
        TextRow({"Система2", "103", "Кабинет 3", "12", "1,2", "0", "", "", "", "", ""}),
        TextRow({"Система2", "104", "Кабинет 4", "24", "2,6", "2,2", "Настенный", "QTD-28L", "2,2", "1,9", "3,2"}),
        TextRow({"Система3", "", "", "", "", "", "Наружный блок", "QTMC-120", "2,2", "", ""}),
        TextRow({"Система3", "105", "Кабинет 5", "30", "3,1", "2,2", "Настенный", "QTD-28L", "2,2", "1,9", "3,2"}),
    };
    EXPECT_EQ(dataRows(parts), expected);

    expectPythonCheck(QStringLiteral("check_systems_specification.py"), save(), {QStringLiteral("planner"),
                                                                                 QStringLiteral("4,3,2")});
}

// Capacities in W become kW to a tenth with halves to even; heating (kW already) likewise.
// The outdoor row adds the rounded values: 2,2 + 2,2 + 2,4 + 2 = 8,8, where the unrounded
// 8900 W would show 8,9.
TEST_F(SystemsSpecificationTest, CapacitiesRoundHalvesToEven)
{
    const struct {
        double total;
        double heating;
        const char* totalText;
        const char* heatingText;
    } cases[] = {
        {2250, 2.25, "2,2", "2,2"},
        {2250, 7.0, "2,2", "7"},
        {2350, 2.75, "2,4", "2,8"},
        {2050, 3.2, "2", "3,2"},
    };
    Project project = DemoPlannerProject();
    project.Systems.resize(1);
    project.Systems[0].Slots.resize(1);
    TNum& slot = project.Systems[0].Slots[0];
    slot.Blocks.clear();
    for (const auto& c : cases) {
        TBlocks unit;
        unit.Mod = QStringLiteral("QTD-28L");
        unit.Total = c.total;
        unit.Heating = c.heating;
        slot.Blocks.push_back(unit);
    }

    const std::vector<WordTable> parts = writeSpecification(context(project));
    ASSERT_EQ(parts.size(), 1u);
    const WordTable& table = parts.front();
    ASSERT_EQ(table.RowCount(), 2 + 1 + 4);
    EXPECT_EQ(table.Cell(3, 9).Text(), QStringLiteral("8,8"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(table.Cell(4 + i, 9).Text(), QString::fromUtf8(cases[i].totalText)) << cases[i].total;
        EXPECT_EQ(table.Cell(4 + i, 11).Text(), QString::fromUtf8(cases[i].heatingText)) << cases[i].heating;
    }

    // With a point as the decimal separator.
    ReportContext& pointContext = context(project);
    pointContext.numbers = NumberFormat(QLatin1Char('.'));
    int TableCount = 2;
    OtSpez(pointContext, TableCount);
    const WordTable second = document().Tables().Item(4);
    EXPECT_EQ(second.Cell(3, 9).Text(), QStringLiteral("8.8"));
    EXPECT_EQ(second.Cell(4, 11).Text(), QStringLiteral("2.2"));
}

// Without an outdoor unit a system starts with its first room; a system left with one row has no
// merge to make, and a system without rows (no outdoor unit, no room) no part.
TEST_F(SystemsSpecificationTest, SystemsWithoutOutdoorUnit)
{
    Project project = DemoPlannerProject();
    project.Systems[1].OutdoorModel = QString();
    project.Systems[2].OutdoorModel = QString();
    TSystema empty;
    empty.Name = QStringLiteral("Пустая");
    project.Systems.insert(project.Systems.begin() + 1, empty);
    const std::vector<WordTable> parts = writeSpecification(context(project));
    expectNamesHeadTheirParts(parts, {"Система1", "Система2", "Система3"});

    const std::vector<QStringList> rows = dataRows(parts);
    ASSERT_EQ(rows.size(), 4u + 2 + 1);
    EXPECT_EQ(rows[4], TextRow({"Система2", "103", "Кабинет 3", "12", "1,2", "0", "", "", "", "", ""}));
    EXPECT_EQ(rows[5],
              TextRow({"Система2", "104", "Кабинет 4", "24", "2,6", "2,2", "Настенный", "QTD-28L", "2,2", "1,9", "3,2"}));
    EXPECT_EQ(rows[6],
              TextRow({"Система3", "105", "Кабинет 5", "30", "3,1", "2,2", "Настенный", "QTD-28L", "2,2", "1,9", "3,2"}));
}

// A project without systems gets the headings alone.
TEST_F(SystemsSpecificationTest, ProjectWithoutSystemsGetsTheHeadings)
{
    const Project project;
    const std::vector<WordTable> parts = writeSpecification(context(project));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts.front().RowCount(), 2);
    EXPECT_EQ(parts.front().Cell(1, 1).Text(), QStringLiteral("Система"));
    EXPECT_EQ(parts.front().Cell(2, 5).Text(), QStringLiteral("кВт"));
}

// A slot whose room index names no room of the project (a damaged project) keeps its row with
// the room cells empty; its capacity and units are still listed.
TEST_F(SystemsSpecificationTest, SlotOfAMissingRoomLeavesTheRoomCellsEmpty)
{
    Project project = DemoPlannerProject();
    project.Systems[1].Slots[0].Room = -1;
    project.Systems[2].Slots[0].Room = 5;
    const std::vector<QStringList> rows = dataRows(writeSpecification(context(project)));
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[5], TextRow({"Система2", "", "", "", "", "0", "", "", "", "", ""}));
    EXPECT_EQ(rows[8], TextRow({"Система3", "", "", "", "", "2,2", "Настенный", "QTD-28L", "2,2", "1,9", "3,2"}));
}

// A unit whose computed sensible capacity is above its total (dry air) is listed with the total
// in both columns, in every edition; one below keeps its own. A capacity computed below zero (a
// temperature of 0 from an old file) is listed as 0, and the outdoor row adds up what is listed.
TEST_F(SystemsSpecificationTest, ASensibleCapacityAboveTheTotalShowsTheTotal)
{
    struct Case {
        EditionId edition;
        int sensibleColumn;
    };
    for (const Case& c : {Case{EditionId::Planner, 10}, Case{EditionId::PeloraQuick, 7},
                          Case{EditionId::QtMaxQuick, 7}}) {
        SCOPED_TRACE(int(c.edition));
        const bool planner = c.edition == EditionId::Planner;
        Project project = planner ? DemoPlannerProject() : DemoQuickProject();
        project.Systems.resize(1);
        std::vector<TBlocks>& units = planner ? project.Systems[0].Slots[0].Blocks : project.Systems[0].Blocks;
        units.resize(4);
        units[0].Total = 2500;
        units[0].Sensible = 2700;
        units[1].Total = 2500;
        units[1].Sensible = 2000;
        units[2].Total = 2361;
        units[2].Sensible = -1560;
        units[3].Total = -700;
        units[3].Sensible = -900;
        document_ = &application_.Documents().Add();
        const WordTable table = writeSpecification(context(project, c.edition)).front();
        EXPECT_EQ(table.Cell(4, c.sensibleColumn - 1).Text(), QStringLiteral("2,5"));
        EXPECT_EQ(table.Cell(4, c.sensibleColumn).Text(), QStringLiteral("2,5"));
        EXPECT_EQ(table.Cell(5, c.sensibleColumn).Text(), QStringLiteral("2"));
        EXPECT_EQ(table.Cell(6, c.sensibleColumn - 1).Text(), QStringLiteral("2,4"));
        EXPECT_EQ(table.Cell(6, c.sensibleColumn).Text(), QStringLiteral("0"));
        EXPECT_EQ(table.Cell(7, c.sensibleColumn - 1).Text(), QStringLiteral("0"));
        EXPECT_EQ(table.Cell(7, c.sensibleColumn).Text(), QStringLiteral("0"));
        if (!planner) {  // the planner's other rooms add their units too
            EXPECT_EQ(table.Cell(3, c.sensibleColumn - 1).Text(), QStringLiteral("7,4"));
        }
    }
}

// The quick editions: units numbered from 1 with their places, types as Pelora Quick stores
// them or capitalised in QT MAX Quick; a system without units keeps one empty row.
TEST_F(SystemsSpecificationTest, QuickEditionsTable)
{
    Project project = DemoQuickProject();
    TSystema spare;
    spare.Name = QStringLiteral("Резерв");
    project.Systems.push_back(spare);

    for (const EditionId edition : {EditionId::PeloraQuick, EditionId::QtMaxQuick}) {
        const bool pelora = edition == EditionId::PeloraQuick;
        const char* wall = pelora ? "настенный" : "Настенный";
        const char* cassette = pelora ? "кассетный" : "Кассетный";
        SCOPED_TRACE(pelora ? "Pelora Quick" : "QT MAX Quick");
        document_ = &application_.Documents().Add();
        const std::vector<WordTable> parts = writeSpecification(context(project, edition));
        expectNamesHeadTheirParts(parts, {"Офис", "Склад", "Резерв"});
        const WordTable& table = parts.front();
        ASSERT_EQ(table.ColumnCount(), 8);

        EXPECT_EQ(table.Cell(1, 3).Text(), QStringLiteral("Поме-\rщение"));
        EXPECT_EQ(table.Cell(2, 6).Text(), QStringLiteral("кВт"));
        EXPECT_EQ(table.Cell(2, 4).Text(), QString());
        const std::vector<QStringList> expected = {
            TextRow({"Офис", "", "", "Наружный блок", "QTM4-224", "10", "", ""}),
            TextRow({"Офис", "1", "Приемная", wall, "QTD-28L", "2,2", "1,9", "3,2"}),
            TextRow({"Офис", "2", "Кабинет", wall, "QTD-28L", "2,2", "1,9", "3,2"}),
            TextRow({"Офис", "3", "Переговорная", cassette, "QTC-56", "5,6", "4,3", "6,3"}),
            TextRow({"Склад", "", "", "Наружный блок", "QTMC-120", "2,2", "", ""}),
            TextRow({"Склад", "1", "", wall, "QTD-28L", "2,2", "1,9", "3,2"}),
            TextRow({"Резерв", "", "", "", "", "", "", ""}),
        };
        EXPECT_EQ(dataRows(parts), expected);
        expectPythonCheck(QStringLiteral("check_systems_specification.py"),
                          save(pelora ? QStringLiteral("pelora.docx") : QStringLiteral("qtmax.docx")),
                          {QStringLiteral("quick"), QStringLiteral("4,2,1")});
    }
}

}  // namespace
