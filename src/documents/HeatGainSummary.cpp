/*
 * Writes the heat-gain summary: a landscape report header, then one 19-column table of three
 * heading rows, one row per room and a totals row. For each room, writeRoom gets its load terms
 * from SheetRoomTerms and turns them into whole hundredths of a kW. It writes those into the
 * room's row and adds the same numbers into Totals, so the totals row adds up exactly the figures
 * shown above it. The units row is typed and the rows formatted before the headings are written
 * and merged.
 */
#include "HeatGainSummary.h"

#include "ReportHeader.h"
#include "RoomHeatLoadSheet.h"
#include "heatgain/RoomLoadTerms.h"
#include "platform/docx/WordDocument.h"
#include "platform/docx/WordSelection.h"
#include "platform/docx/WordTable.h"

#include <QStringList>

#include <array>

namespace {

const QString Title = QStringLiteral("Сводная таблица расчета теплопоступления");
const QString TotalText = QStringLiteral("Итого");
const QString KilowattText = QStringLiteral("кВт");
const QString PercentText = QStringLiteral("%");
constexpr double BodyFontSize = 10;
// Every cell index below assumes this layout; the table has HeaderRows + rooms + 1 rows, the last
// being the totals.
constexpr int Columns = 19;
constexpr int HeaderRows = 3;

// Row 1 and row 2 of the header, column 1 at index 0.
const QStringList GroupHeadings = {
    QStringLiteral("№"),
    QStringLiteral("Наименование\rпомещения"),
    QStringLiteral("Площадь"),
    QStringLiteral("Условия в\rпомещении"),
    QString(),
    QStringLiteral("Внешние\rусловия"),
    QString(),
    QStringLiteral("Люди"),
    QString(),
    QString(),
    QStringLiteral("Освещ."),
    QStringLiteral("Солн.\rрадиа."),
    QStringLiteral("Обор."),
    QStringLiteral("Ограж-\rдения"),
    QStringLiteral("Вентиляция"),
    QString(),
    QString(),
    QStringLiteral("Итого"),
    QString(),
};

// An empty entry leaves its row-2 cell blank; columns 1 to 3 are merged into row 1 anyway.
const QStringList ColumnHeadings = {
    QString(),
    QString(),
    QString(),
    QStringLiteral("Темп."),
    QStringLiteral("Влаж."),
    QStringLiteral("Темп."),
    QStringLiteral("Влаж."),
    QStringLiteral("Кол-во"),
    QStringLiteral("Полн."),
    QStringLiteral("Явные"),
    QStringLiteral("Полн."),
    QStringLiteral("Полн."),
    QStringLiteral("Полн."),
    QStringLiteral("Полн."),
    QStringLiteral("Расход"),
    QStringLiteral("Полн."),
    QStringLiteral("Явные"),
    QStringLiteral("Полн."),
    QStringLiteral("Явные"),
};

// Row-1 cells that stand over two or three columns: first and last column.
const std::array<std::pair<int, int>, 5> GroupSpans = {{{4, 5}, {6, 7}, {8, 10}, {15, 17}, {18, 19}}};

// The kW columns, each with "кВт" in the units row and a figure from Hundredths; column 15, the
// air flow in m³/h, is left out.
const std::array<int, 10> KilowattColumns = {9, 10, 11, 12, 13, 14, 16, 17, 18, 19};

// The gains of one row in hundredths of a kW, columns 9 to 19 at index 0 to 10 (column 15, the
// air flow, stays 0). Each is the displayed value, so sums of them are sums of what is shown.
using Hundredths = std::array<long long, 11>;

// 10 W is 0.01 kW, so watts over 10 gives hundredths: 1234 W gives 123.4, which Round makes 123,
// later shown as 1.23.
long long hundredthsOf(long double watts)
{
    return Round(watts / 10);
}

// Maps table column 9 to 19 onto index 0 to 10; a column outside that range falls outside the
// array.
long long& at(Hundredths& gains, int column)
{
    return gains[std::size_t(column - 9)];
}

long long at(const Hundredths& gains, int column)
{
    return gains[std::size_t(column - 9)];
}

// Columns 18 and 19 add up the shown values of the total and of the sensible components.
Hundredths roomGains(const RoomLoadTerms& t)
{
    Hundredths gains{};
    at(gains, 9) = hundredthsOf(t.People.Term);
    at(gains, 10) = hundredthsOf(t.People.SensibleTerm);
    at(gains, 11) = hundredthsOf(t.Lighting.Term);
    at(gains, 12) = hundredthsOf(t.GlazingTerm());
    at(gains, 13) = hundredthsOf(t.Equipment.Term);
    at(gains, 14) = hundredthsOf(t.EnvelopeTerm());
    at(gains, 16) = hundredthsOf(t.FreshAir.Term);
    at(gains, 17) = hundredthsOf(t.FreshAir.SensibleTerm);
    // Lighting, glazing, equipment and envelope count whole in both sums; only people and fresh
    // air have separate sensible parts. With people 150 and 100, shared 200, fresh air 80 and 30,
    // column 18 is 430 and column 19 is 330.
    const long long shared = at(gains, 11) + at(gains, 12) + at(gains, 13) + at(gains, 14);
    at(gains, 18) = at(gains, 9) + shared + at(gains, 16);
    at(gains, 19) = at(gains, 10) + shared + at(gains, 17);
    return gains;
}

// Running sums over all rooms, written into the last row by writeTotals.
struct Totals {
    long double area = 0;
    long long people = 0;
    long long freshAir = 0;
    Hundredths gains{};
};

void writeGains(WordTable& table, int row, const Hundredths& gains, const NumberFormat& numbers)
{
    // Hundredths over 100 gives kW for the number format; column 15 is not in the list, so its
    // zero is never written here.
    for (int column : KilowattColumns)
        table.Cell(row, column).SetText(numbers.toText(static_cast<long double>(at(gains, column)) / 100));
}

// Types before, then raised as superscript, then after, into the cell.
void typeUnit(WordDocument& document, const WordCell& cell, const QString& before, const QString& raised,
              const QString& after)
{
    // Typing goes through the document's selection, so this moves the insertion point into the
    // cell; the superscript is set only after the raised text is typed.
    cell.Select();
    WordSelection& selection = document.Selection();
    if (!before.isEmpty())
        selection.TypeText(before);
    selection.TypeText(raised).Font().SetSuperscript(true);
    if (!after.isEmpty())
        selection.TypeText(after);
}

void typeUnits(WordDocument& document, WordTable& table)
{
    typeUnit(document, table.Cell(3, 3), QStringLiteral("м"), QStringLiteral("2"), QString());
    typeUnit(document, table.Cell(3, 4), QString(), QStringLiteral("o"), QStringLiteral("C"));
    typeUnit(document, table.Cell(3, 6), QString(), QStringLiteral("o"), QStringLiteral("C"));
    typeUnit(document, table.Cell(3, 15), QStringLiteral("м"), QStringLiteral("3"), QStringLiteral("/ч"));
}

// Data rows (and the units row): the names left, everything else centred; the two heading rows
// and the totals row bold and centred.
void formatRows(WordTable& table)
{
    // The totals row is the last row, so rows 3 to totalsRow - 1 are the units row and the room
    // rows; column 2 is then set left over the centring.
    const int totalsRow = table.RowCount();
    table.Cells(HeaderRows, 1, totalsRow - 1, Columns).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
    table.Cells(HeaderRows, 2, totalsRow - 1, 2).Range().ParagraphFormat().SetAlignment(WdAlignment::Left);
    for (int row : {1, 2, totalsRow}) {
        WordRange range = table.Row(row).Range();
        range.Font().SetBold(true);
        range.ParagraphFormat().SetAlignment(WdAlignment::Center);
    }
}

void writeHeadings(WordTable& table)
{
    for (int column = 1; column <= Columns; ++column) {
        if (!GroupHeadings[column - 1].isEmpty())
            table.Cell(1, column).SetText(GroupHeadings[column - 1]);
        if (!ColumnHeadings[column - 1].isEmpty())
            table.Cell(2, column).SetText(ColumnHeadings[column - 1]);
    }
    // Columns 1 to 3 have no row-2 heading, so each is merged down over rows 1 and 2; the area
    // heading then runs bottom to top.
    for (int column = 1; column <= 3; ++column)
        table.Cells(1, column, 2, column).Merge();
    table.Cell(1, 3).SetTextDirection(WdTextDirection::BottomToTop);
    // Each group's row-1 cells are merged so its heading stands over the row-2 columns beneath it.
    for (const auto& [first, last] : GroupSpans)
        table.Cells(1, first, 1, last).Merge();
    for (int column : {5, 7})
        table.Cell(3, column).SetText(PercentText);
    for (int column : KilowattColumns)
        table.Cell(3, column).SetText(KilowattText);
    // The three heading rows repeat at the top of every page the table runs onto.
    RepeatHeadingRows(table, HeaderRows);
}

void writeRoom(ReportContext& context, WordTable& table, int index, Totals& totals)
{
    const Project& project = context.project;
    const NumberFormat& numbers = context.numbers;
    const TRoom& room = project.Rooms[std::size_t(index)];
    // The terms are recomputed from the room's data; the same Hundredths go into the row and into
    // the totals.
    const RoomLoadTerms& t = SheetRoomTerms(context, index, QLatin1Char('o'));
    const Hundredths gains = roomGains(t);

    // Room index 0 lands in row 4, the first row under the three heading rows.
    const int row = HeaderRows + 1 + index;
    table.Cell(row, 1).SetText(QString::number(room.Number));
    table.Cell(row, 2).SetText(room.Name);
    table.Cell(row, 3).SetText(numbers.toText(room.Area));
    table.Cell(row, 4).SetText(t.Indoor.Temperature);
    table.Cell(row, 5).SetText(t.Indoor.Humidity);
    table.Cell(row, 6).SetText(t.Outdoor.Temperature);
    table.Cell(row, 7).SetText(t.Outdoor.Humidity);
    table.Cell(row, 8).SetText(QString::number(room.People));
    table.Cell(row, 15).SetText(QString::number(room.FreshAir));
    writeGains(table, row, gains, numbers);

    // Area is summed unrounded, people and fresh air as whole numbers, the gains as the hundredths
    // just written.
    totals.area += room.Area;
    totals.people += room.People;
    totals.freshAir += room.FreshAir;
    for (std::size_t i = 0; i < gains.size(); ++i)
        totals.gains[i] += gains[i];
}

void writeTotals(WordTable& table, const Totals& totals, const NumberFormat& numbers)
{
    // The totals go in the last row; column 1 and the air-state columns stay empty.
    const int row = table.RowCount();
    table.Cell(row, 2).SetText(TotalText);
    table.Cell(row, 3).SetText(numbers.toText(totals.area));
    table.Cell(row, 8).SetText(QString::number(totals.people));
    table.Cell(row, 15).SetText(QString::number(totals.freshAir));
    writeGains(table, row, totals.gains, numbers);
}

}  // namespace

void OtSvTeplo(ReportContext& context, int& TableCount)
{
    ReportHeaderBlock(context, TableCount, WdOrientation::Landscape, Title);
    WordSelection& selection = context.document.Selection();
    FinishReportTitle(selection);
    NewParagraph(selection);
    selection.Font().SetSize(BodyFontSize);

    // With no rooms the table has four rows: the headings, the units and a totals row of zeros.
    const int rooms = int(context.project.Rooms.size());
    context.document.Tables().Add(selection, rooms + HeaderRows + 1, Columns);
    // The new table is fetched by its position, so TableCount has to count every table already in
    // the document.
    ++TableCount;
    WordTable table = context.document.Tables().Item(TableCount);
    typeUnits(context.document, table);
    formatRows(table);
    writeHeadings(table);

    Totals totals;
    for (int room = 0; room < rooms; ++room)
        writeRoom(context, table, room, totals);
    writeTotals(table, totals, context.numbers);
    // Leaves the table so that what the caller writes next lands after it.
    selection.MoveOutOfTable();
}
