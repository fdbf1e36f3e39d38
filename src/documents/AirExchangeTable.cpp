#include "AirExchangeTable.h"

#include "ReportHeader.h"
#include "platform/docx/WordDocument.h"
#include "platform/docx/WordSelection.h"
#include "platform/docx/WordTable.h"

namespace {

const QString Title = QStringLiteral("Таблица воздухообменов");
const QString TotalText = QStringLiteral("Итого:");
constexpr double TableFontSize = 12;
constexpr int ColumnCount = 8;
constexpr int HeaderRows = 3;
constexpr double NumberColumnWidth = 20;

// Row 1 of the header, column 1 at index 0; "Воздухообмен" stands over columns 6 and 7.
const QString TopHeadings[ColumnCount] = {
    QStringLiteral("№"),
    QStringLiteral("Наименование помещения"),
    QStringLiteral("Площадь помещения"),
    QStringLiteral("Объём помещения"),
    QStringLiteral("Кол-во человек"),
    QStringLiteral("Воздухообмен"),
    QString(),
    QStringLiteral("Примечание"),
};

// The columns whose row-1 cell reaches down over row 2.
constexpr int TallHeadingColumns[] = {1, 2, 3, 4, 5, 8};

// A unit typed into a row-3 cell: the text before the raised digit, the digit, the rest.
struct UnitText {
    int column;
    const char* before;
    const char* raised;
    const char* after;
};

const UnitText Units[] = {
    {3, "м", "2", ""},
    {4, "м", "3", ""},
    {6, "м", "3", "/час"},
    {7, "м", "3", "/час"},
};

// The running sums of the totals row.
struct Totals {
    double area = 0;
    double volume = 0;
    int people = 0;
    int air = 0;
};

// Column 1 at 20 pt; column 2 takes what column 1 gave up, w counted to the nearest eighth of a
// point, so that the first two columns keep the width of two.
void setWidths(WordTable& table)
{
    const double w = static_cast<double>(Round(table.Columns(1).Width() * 8)) / 8;
    table.Columns(1).SetWidth(NumberColumnWidth);
    table.Columns(2).SetWidth(2 * w - NumberColumnWidth);
}

// Room k in row 3 + k; supply and exhaust are the same flow.
void writeRoom(WordTable& table, const NumberFormat& numbers, int k, const TRoom& room, Totals& totals)
{
    const double volume = room.Area * room.Height;
    const int row = HeaderRows + k;
    table.Cell(row, 1).SetText(QString::number(k));
    table.Cell(row, 2).SetText(room.Name);
    table.Cell(row, 3).SetText(numbers.toText(room.Area));
    table.Cell(row, 4).SetText(numbers.toText(volume));
    table.Cell(row, 5).SetText(QString::number(room.People));
    table.Cell(row, 6).SetText(numbers.toText(room.FreshAir));
    table.Cell(row, 7).SetText(numbers.toText(room.FreshAir));
    totals.area += room.Area;
    totals.volume += volume;
    totals.people += room.People;
    totals.air += room.FreshAir;
}

void writeRooms(WordTable& table, const ReportContext& context, Totals& totals)
{
    const int roomCount = int(context.project.Rooms.size());
    if (roomCount > 0)
        table.Cells(HeaderRows + 1, 1, HeaderRows + roomCount, ColumnCount)
            .Range()
            .ParagraphFormat()
            .SetAlignment(WdAlignment::Center);
    for (int k = 1; k <= roomCount; ++k)
        writeRoom(table, context.numbers, k, context.project.Rooms[std::size_t(k - 1)], totals);
}

void writeTotals(WordTable& table, const NumberFormat& numbers, const Totals& totals)
{
    const int row = table.RowCount();
    const WordRange whole = table.Row(row).Range();
    whole.ParagraphFormat().SetAlignment(WdAlignment::Center);
    whole.Font().SetBold(true);
    table.Cell(row, 3).SetText(numbers.toText(totals.area));
    table.Cell(row, 4).SetText(numbers.toText(totals.volume));
    table.Cell(row, 5).SetText(QString::number(totals.people));
    table.Cell(row, 6).SetText(numbers.toText(totals.air));
    table.Cell(row, 7).SetText(numbers.toText(totals.air));
}

void typeUnit(WordDocument& document, const WordTable& table, const UnitText& unit)
{
    const WordCell cell = table.Cell(HeaderRows, unit.column);
    cell.Select();
    WordSelection& selection = document.Selection();
    selection.TypeText(QString::fromUtf8(unit.before));
    selection.TypeText(QString::fromUtf8(unit.raised)).Font().SetSuperscript(true);
    if (*unit.after)
        selection.TypeText(QString::fromUtf8(unit.after));
    cell.Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
}

void writeHeader(WordDocument& document, WordTable& table)
{
    for (int column = 1; column <= ColumnCount; ++column)
        table.Cell(1, column).SetText(TopHeadings[column - 1]);
    table.Row(1).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
    table.Cell(2, 6).SetText(QStringLiteral("Приток"));
    table.Cell(2, 7).SetText(QStringLiteral("Вытяжка"));
    table.Cells(2, 6, 2, 7).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
    for (const UnitText& unit : Units)
        typeUnit(document, table, unit);
    RepeatHeadingRows(table, HeaderRows);
}

// The tall headings over rows 1 and 2, "Воздухообмен" over "Приток" and "Вытяжка", and
// "Итого:" over the totals row's first two columns.
void mergeCells(WordTable& table)
{
    for (int column : TallHeadingColumns)
        table.Cells(1, column, 2, column).Merge();
    table.Cells(1, 6, 1, 7).Merge();
    const WordCell total = table.Cells(table.RowCount(), 1, table.RowCount(), 2);
    total.Merge();
    total.SetText(TotalText);
    total.Range().ParagraphFormat().SetAlignment(WdAlignment::Right);
    total.Range().Font().SetBold(true);
}

}  // namespace

void OtVozdOb(ReportContext& context, int& TableCount)
{
    ReportHeaderBlock(context, TableCount, WdOrientation::Portrait, Title);
    WordSelection& selection = context.document.Selection();
    FinishReportTitle(selection);
    NewParagraph(selection);
    selection.Font().SetSize(TableFontSize);

    const int roomCount = int(context.project.Rooms.size());
    context.document.Tables().Add(selection, roomCount + HeaderRows + 1, ColumnCount);
    ++TableCount;
    WordTable table = context.document.Tables().Item(TableCount);
    setWidths(table);

    Totals totals;
    writeRooms(table, context, totals);
    writeTotals(table, context.numbers, totals);
    writeHeader(context.document, table);
    mergeCells(table);
}
