// The air-exchange table: every room with its area, volume, people and air flows, the header of
// three rows with its merged cells, and the totals row.
#include "ReportFixtures.h"
#include "documents/AirExchangeTable.h"
#include "platform/docx/WordDocument.h"

#include <vector>

namespace {

using AirExchangeTableTest = ReportTest;

using Rows = std::vector<QStringList>;

TRoom room(int number, const char* name, double area, double height, int people, int freshAir)
{
    TRoom r;
    r.Number = number;
    r.Name = QString::fromUtf8(name);
    r.Area = area;
    r.Height = height;
    r.People = people;
    r.FreshAir = freshAir;
    return r;
}

// The demo project's five rooms, the header of three rows and the totals row.
TEST_F(AirExchangeTableTest, DemoProjectTable)
{
    const Project project = DemoPlannerProject();
    const WordTable table = writeReport(OtVozdOb, context(project));
    ASSERT_EQ(table.RowCount(), 5 + 4);
    ASSERT_EQ(table.ColumnCount(), 8);

    const Rows header = {
        TextRow({"№", "Наименование помещения", "Площадь помещения", "Объём помещения", "Кол-во человек", "Воздухообмен",
             "Воздухообмен", "Примечание"}),
        TextRow({"№", "Наименование помещения", "Площадь помещения", "Объём помещения", "Кол-во человек", "Приток",
             "Вытяжка", "Примечание"}),
        TextRow({"", "", "м2", "м3", "", "м3/час", "м3/час", ""}),
    };
    EXPECT_EQ(RowRangeTexts(table, 1, 3), header);
    const Rows rooms = {
        TextRow({"1", "Кабинет 1", "18,5", "55,5", "1", "60", "60", ""}),
        TextRow({"2", "Кабинет 2", "20", "60", "2", "90", "90", ""}),
        TextRow({"3", "Кабинет 3", "12", "36", "3", "120", "120", ""}),
        TextRow({"4", "Кабинет 4", "24", "72", "1", "150", "150", ""}),
        TextRow({"5", "Кабинет 5", "30", "90", "2", "180", "180", ""}),
        TextRow({"Итого:", "Итого:", "104,5", "313,5", "9", "600", "600", ""}),
    };
    EXPECT_EQ(RowRangeTexts(table, 4, 9), rooms);

    expectPythonCheck(QStringLiteral("check_air_exchange.py"), save(), {QStringLiteral("5")});
}

// Nothing is rounded: the volume is area times height, the volume total the sum of those
// products (not the product of the sums); column 1 counts the rows whatever the rooms' own
// numbers; a room without entries shows 0; the separator is the report's.
TEST_F(AirExchangeTableTest, NumbersAsEntered)
{
    Project project;
    project.Rooms = {room(7, "Холл", 12.5, 2.7, 4, 250), room(3, "Склад", 10, 3, 0, 0), room(0, "", 0, 0, 0, 0),
                     room(12, "Серверная", 0.1, 0.2, 1, 35)};

    const struct {
        QChar separator;
        Rows expected;
    } cases[] = {
        {QLatin1Char(','),
         {TextRow({"1", "Холл", "12,5", "33,75", "4", "250", "250", ""}), TextRow({"2", "Склад", "10", "30", "0", "0", "0", ""}),
          TextRow({"3", "", "0", "0", "0", "0", "0", ""}), TextRow({"4", "Серверная", "0,1", "0,02", "1", "35", "35", ""}),
          TextRow({"Итого:", "Итого:", "22,6", "63,77", "5", "285", "285", ""})}},
        {QLatin1Char('.'),
         {TextRow({"1", "Холл", "12.5", "33.75", "4", "250", "250", ""}), TextRow({"2", "Склад", "10", "30", "0", "0", "0", ""}),
          TextRow({"3", "", "0", "0", "0", "0", "0", ""}), TextRow({"4", "Серверная", "0.1", "0.02", "1", "35", "35", ""}),
          TextRow({"Итого:", "Итого:", "22.6", "63.77", "5", "285", "285", ""})}},
    };
    for (const auto& c : cases) {
        ReportContext& report = context(project);
        report.numbers = NumberFormat(c.separator);
        const WordTable table = writeReport(OtVozdOb, report);
        ASSERT_EQ(table.RowCount(), 4 + 4);
        EXPECT_EQ(RowRangeTexts(table, 4, 8), c.expected) << "separator " << c.separator.toLatin1();
    }
    expectPythonCheck(QStringLiteral("check_air_exchange.py"), save(), {QStringLiteral("4")});
}

// Without rooms: the three header rows and the totals row with 0 in columns 3 to 7.
TEST_F(AirExchangeTableTest, ProjectWithoutRooms)
{
    const Project project;
    const WordTable table = writeReport(OtVozdOb, context(project));
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(RowRangeTexts(table, 4, 4), Rows{TextRow({"Итого:", "Итого:", "0", "0", "0", "0", "0", ""})});
    EXPECT_EQ(table.Cell(1, 6).Text(), QStringLiteral("Воздухообмен"));
    expectPythonCheck(QStringLiteral("check_air_exchange.py"), save(), {QStringLiteral("0")});
}

}  // namespace
