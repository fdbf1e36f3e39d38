#include "RoomHeatLoadSheet.h"

#include "ReportHeader.h"
#include "TextHeightEstimate.h"
#include "heatgain/RoomLoadTerms.h"
#include "platform/docx/WordDocument.h"
#include "platform/docx/WordSelection.h"
#include "platform/docx/WordTable.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

const QString Title = QStringLiteral("Расчет тепловой нагрузки помещения\rпо методике фирмы ВОРМАК");
const QString ParametersHeading = QStringLiteral("РАСЧЕТНЫЕ ПАРАМЕТРЫ");
const QString CalculationHeading = QStringLiteral("РАСЧЕТНАЯ ТАБЛИЦА");
constexpr double BodyFontSize = 10;
constexpr double CalculationFontSize = 8;
constexpr double SheetSpaceBefore = 3;
// The rows of the sheet's three tables: the room, the design parameters and the calculation.
constexpr int RoomRows = 2;
constexpr int ParameterRows = 7;
constexpr int CalculationRows = 28;

// A cell of a table as added, spanning rows and columns, with its label ("" for none).
struct Span {
    int firstRow;
    int firstColumn;
    int lastRow;
    int lastColumn;
    const char* text;
};

const Span ParameterLabels[] = {
    {1, 1, 1, 2, "Параметры"},
    {1, 3, 1, 3, "Значения"},
    {2, 1, 4, 1, "Внутреннего\rвоздуха"},
    {5, 1, 7, 1, "Наружного\rвоздуха"},
    {2, 2, 2, 2, "Температура, С"},
    {3, 2, 3, 2, "Относительная влажность, %"},
    {4, 2, 4, 2, "Энтальпия, кДж/кг"},
    {5, 2, 5, 2, "Температура, С"},
    {6, 2, 6, 2, "Относительная влажность, %"},
    {7, 2, 7, 2, "Энтальпия, кДж/кг"},
};

const Span CalculationLabels[] = {
    {1, 1, 1, 8, "Расчет"},
    {1, 9, 1, 9, "Результат"},
    {2, 1, 2, 1, "Источник"},
    {2, 2, 2, 2, "Расположение,\rразмеры"},
    {2, 3, 2, 4, "A\rПлощадь, м2"},
    {2, 5, 2, 6, "B"},
    {2, 7, 2, 8, "C"},
    {2, 9, 2, 9, "A * B * C"},
    {3, 1, 6, 1, "Остекление (солнечная\rрадиация)"},
    {3, 5, 6, 5, "Удельная\rтепловая\rнагрузка, Вт/м2"},
    {3, 7, 6, 7, "Коэфф.\rотражения"},
    {7, 1, 10, 1, "Остекление\r(теплопередача)"},
    {7, 5, 20, 5, "Коэф.тепло-\rпроводности,\rВт/(м2*С)"},
    {7, 7, 20, 7, "Разность\rтемператур, С"},
    {11, 1, 14, 1, "Стены наружные"},
    {15, 1, 18, 1, "Смежные стены"},
    {19, 1, 19, 1, "Потолок"},
    {20, 1, 20, 1, "Пол"},
    {21, 1, 21, 2, "Приток наружного воздуха"},
    {21, 3, 21, 3, "Расход\rвоздуха,\rм3/ч"},
    {21, 5, 21, 5, "Коэф.\rучитывающий\rплот.воздуха"},
    {21, 7, 21, 7, "Разность\rэнтальпий,\rкДж/кг"},
    {22, 1, 22, 2, "Люди"},
    {22, 3, 22, 3, "Кол-во"},
    {22, 5, 22, 7, "Tеплопритоки на 1 человека, Вт"},  // the first letter is a Latin T
    {23, 1, 23, 2, "Освещение"},
    {23, 3, 23, 8, "Теплопритоки, Вт"},
    {24, 1, 24, 2, "Электрооборудование"},
    {24, 3, 24, 8, "Теплопритоки, Вт"},
    {25, 1, 25, 6, "Максимальная полная тепловая нагрузка, Вт:"},
    {25, 8, 28, 9, "Подпись эксперта:"},
    {26, 1, 26, 6, "Максимальная явная тепловая нагрузка, Вт:"},
    {27, 1, 27, 6, "Расчетная полная тепловая нагрузка, Вт:\r(с учетом неоднородности тепловой нагрузки и инерции стен)"},
    {28, 1, 28, 6, "Расчетная явная тепловая нагрузка, Вт:\r(с учетом неоднородности тепловой нагрузки и инерции стен)"},
};

// Cells (row, column of the table as added) whose text stands in the middle of the cell's height.
const std::pair<int, int> VerticallyCentred[] = {
    {3, 1}, {7, 1}, {11, 1}, {15, 1}, {3, 5}, {3, 7}, {7, 5}, {7, 7},
    {21, 1}, {21, 4}, {21, 6}, {21, 8}, {21, 9}, {26, 7},
};

// Columns centred in rows 21 to 28 (rows 3 to 20 centre 2, 3-4, 6, 8 and 9).
const std::pair<int, std::vector<int>> CentredColumns[] = {
    {21, {4, 6, 8, 9}}, {22, {4, 8, 9}}, {23, {9}}, {24, {9}}, {25, {7}}, {26, {7}}, {27, {7}}, {28, {7}},
};

void mergeAndLabel(WordTable& table, const Span& span)
{
    const WordCell cell = table.Cells(span.firstRow, span.firstColumn, span.lastRow, span.lastColumn);
    if (span.lastRow > span.firstRow || span.lastColumn > span.firstColumn)
        cell.Merge();
    table.Cell(span.firstRow, span.firstColumn).SetText(QString::fromUtf8(span.text));
}

// Adds a table at the selection, counted in TableCount, and returns it.
WordTable addTable(ReportContext& context, int& TableCount, int rows, int columns)
{
    context.document.Tables().Add(context.document.Selection(), rows, columns);
    ++TableCount;
    return context.document.Tables().Item(TableCount);
}

// The paragraphs of the title just typed, the last one holding the insertion point.
std::vector<docx::Paragraph*> titleLines(WordDocument& document, int count)
{
    const std::optional<BodyPlace> place = document.placeOf(document.Selection().cursor().paragraph);
    if (!place || place->block + 1 < std::size_t(count))
        return {};
    auto& blocks = document.body().sections[place->section]->blocks;
    std::vector<docx::Paragraph*> lines;
    for (std::size_t line = place->block + 1 - std::size_t(count); line <= place->block; ++line)
        lines.push_back(blocks[line].paragraph.get());
    return lines;
}

// Every sheet spaces its header table and title alike, 3 pt before each paragraph and none after,
// whatever paragraph it starts from. The first sheet would otherwise keep the page set-up's 3 pt
// after, run 18 pt longer than the sheets after it and push its last paragraph, with the section
// break, onto a page of its own.
void spaceEvenly(WordParagraphFormat format)
{
    format.SetSpaceBefore(SheetSpaceBefore);
    format.SetSpaceAfter(0);
}

// The sheet's title stands right under the header table, each of its lines centred: the two
// empty paragraphs the header block leaves before the title are taken out again.
void placeTitleUnderHeaderTable(WordDocument& document, int TableCount)
{
    spaceEvenly(document.Tables().Item(TableCount).Whole().Range().ParagraphFormat());
    const std::vector<docx::Paragraph*> lines = titleLines(document, int(Title.count(QLatin1Char('\r'))) + 1);
    for (docx::Paragraph* line : lines) {
        WordParagraphFormat format = WordRange({TextSpan{line, 0, line->length(), false}}).ParagraphFormat();
        format.SetAlignment(WdAlignment::Center);
        spaceEvenly(format);
    }
    const std::optional<BodyPlace> place = lines.empty() ? std::nullopt : document.placeOf(lines.front());
    if (!place)
        return;
    auto& blocks = document.body().sections[place->section]->blocks;
    const std::size_t first = place->block;
    const auto isEmptyParagraph = [&blocks](std::size_t block) {
        return blocks[block].paragraph && blocks[block].paragraph->isEmpty();
    };
    if (first >= 2 && isEmptyParagraph(first - 2) && isEmptyParagraph(first - 1))
        blocks.erase(blocks.begin() + std::ptrdiff_t(first - 2), blocks.begin() + std::ptrdiff_t(first));
}

void writeTitle(ReportContext& context, int& TableCount)
{
    ReportHeaderBlock(context, TableCount, WdOrientation::Portrait, Title);
    placeTitleUnderHeaderTable(context.document, TableCount);
    WordSelection& selection = context.document.Selection();
    FinishReportTitle(selection);
    selection.ParagraphFormat().SetSpaceAfter(0);
}

// The value typed into the cell with its unit, whose last character (the 2 of м2, the 3 of м3)
// is raised.
void typeWithUnit(WordDocument& document, const WordCell& cell, const QString& text)
{
    cell.Select();
    document.Selection().TypeText(text).LastCharacters(1).Font().SetSuperscript(true);
}

// Only lines under the label and value cells; no lines between columns, above the table or
// under the gap in column 3.
void drawRoomTableLines(WordTable& table)
{
    for (int row = 1; row <= 2; ++row) {
        for (int column = 1; column <= 5; ++column) {
            const WordCell cell = table.Cell(row, column);
            cell.SetBorder(WdBorderSide::Left, WdLine::None);
            cell.SetBorder(WdBorderSide::Right, WdLine::None);
            if (row == 1)
                cell.SetBorder(WdBorderSide::Top, WdLine::None);
            if (column == 3)
                cell.SetBorder(WdBorderSide::Bottom, WdLine::None);
        }
    }
}

void writeRoomTable(ReportContext& context, int& TableCount, const TRoom& room)
{
    WordTable table = addTable(context, TableCount, RoomRows, 5);
    drawRoomTableLines(table);
    for (int column : {1, 4})
        table.Column(column).Range().ParagraphFormat().SetAlignment(WdAlignment::Left);
    for (int column : {2, 5})
        table.Column(column).Range().ParagraphFormat().SetAlignment(WdAlignment::Right);
    table.Whole().Range().Font().SetBold(true);

    const double w = std::round(table.Columns(1).Width());
    table.Columns(2).SetWidth(2 * w - 20);
    table.Columns(3).SetWidth(w / 2);
    table.Columns(4).SetWidth(w + 20);
    table.Columns(5).SetWidth(w / 2);

    const NumberFormat& numbers = context.numbers;
    const long double volume = static_cast<long double>(Round(10 * static_cast<long double>(room.Area) * room.Height)) / 10;
    table.Cell(1, 1).SetText(QStringLiteral("Номер помещения:"));
    table.Cell(1, 2).SetText(QString::number(room.Number));
    table.Cell(1, 4).SetText(QStringLiteral("Площадь помещения:"));
    typeWithUnit(context.document, table.Cell(1, 5), numbers.toText(room.Area) + QStringLiteral(" м2"));
    table.Cell(2, 1).SetText(QStringLiteral("Наименование:"));
    table.Cell(2, 2).SetText(room.Name);
    table.Cell(2, 4).SetText(QStringLiteral("объем помещения:"));
    typeWithUnit(context.document, table.Cell(2, 5), numbers.toText(volume) + QStringLiteral(" м3"));
}

// A bold heading in the paragraph after the table just written, then a new paragraph.
void typeHeading(WordSelection& selection, const QString& heading)
{
    selection.MoveOutOfTable();
    selection.TypeText(heading).Font().SetBold(true);
    NewParagraph(selection);
}

void writeParametersTable(ReportContext& context, int& TableCount, const RoomLoadTerms& t)
{
    WordTable table = addTable(context, TableCount, ParameterRows, 3);
    table.Columns(1).SetWidth(100);
    table.Columns(2).SetWidth(200);
    table.Columns(3).SetWidth(100);
    for (const Span& span : ParameterLabels)
        mergeAndLabel(table, span);
    const QString values[] = {t.Indoor.Temperature,  t.Indoor.Humidity,  t.Indoor.Enthalpy,
                              t.Outdoor.Temperature, t.Outdoor.Humidity, t.Outdoor.Enthalpy};
    for (int row = 2; row <= 7; ++row)
        table.Cell(row, 3).SetText(values[row - 2]);

    table.Row(1).Range().Font().SetBold(true);
    table.Whole().Range().ParagraphFormat().SetAlignment(WdAlignment::Left);
    table.Column(3).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
    table.Cells(2, 1, 7, 1).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
}

// Columns 1, 2, 5 and 7 widen by the room the narrow factor columns give up; column 9 keeps
// its width, so the table ends w − 40 pt beyond the right margin.
void setCalculationWidths(WordTable& table)
{
    const double w = std::round(table.Columns(1).Width());
    const double d = w - 40;
    table.Columns(1).SetWidth(w + 2 * d);
    for (int column : {2, 5, 7})
        table.Columns(column).SetWidth(w + d);
    for (int column : {3, 4, 6, 8})
        table.Columns(column).SetWidth(40);
}

void setText(WordTable& table, int row, int column, const QString& text)
{
    if (!text.isEmpty())
        table.Cell(row, column).SetText(text);
}

// Place, A (over columns 3 and 4), B, C and the result of one calculation row.
void writeComponentRow(WordTable& table, int row, const SheetRow& values)
{
    table.Cells(row, 3, row, 4).Merge();
    setText(table, row, 2, values.Place);
    setText(table, row, 3, values.A.text);
    setText(table, row, 6, values.B.text);
    setText(table, row, 8, values.C.text);
    setText(table, row, 9, values.Result.text);
}

void writeComponentRows(WordTable& table, const RoomLoadTerms& t)
{
    for (std::size_t k = 0; k < 4; ++k) {
        const int row = 3 + int(k);
        writeComponentRow(table, row, t.SolarGlazing[k]);
        writeComponentRow(table, row + 4, t.GlazingTransfer[k]);
        writeComponentRow(table, row + 8, t.OuterWalls[k]);
        writeComponentRow(table, row + 12, t.AdjacentWalls[k]);
    }
    writeComponentRow(table, 19, t.Ceiling);
    writeComponentRow(table, 20, t.Floor);
}

void writeOtherRows(WordTable& table, const RoomLoadTerms& t, const NumberFormat& numbers)
{
    setText(table, 21, 4, t.FreshAir.A.text);
    setText(table, 21, 6, t.FreshAir.B.text);
    setText(table, 21, 8, t.FreshAir.C.text);
    setText(table, 21, 9, t.FreshAir.Result.text);
    setText(table, 22, 4, t.People.A.text);
    setText(table, 22, 8, t.People.B.text);
    setText(table, 22, 9, t.People.Result.text);
    setText(table, 23, 9, t.Lighting.Result.text);
    setText(table, 24, 9, t.Equipment.Result.text);
    const long long loads[] = {t.MaxTotalShown, t.MaxSensibleShown, t.DesignTotalShown, t.DesignSensibleShown};
    for (int i = 0; i < 4; ++i)
        setText(table, 25 + i, 7, numbers.toText(static_cast<long double>(loads[i])));
}

void alignCalculationTable(WordTable& table)
{
    table.Whole().Range().ParagraphFormat().SetAlignment(WdAlignment::Left);
    table.Cells(1, 1, 2, 9).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
    for (int column : {2, 3, 6, 8, 9})
        table.Cells(3, column, 20, column).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
    for (const auto& [row, columns] : CentredColumns)
        for (int column : columns)
            table.Cell(row, column).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);

    table.Row(2).SetVerticalAlignment(WdVerticalAlignment::Center);
    for (const auto& [row, column] : VerticallyCentred)
        table.Cell(row, column).SetVerticalAlignment(WdVerticalAlignment::Center);
    table.Cells(1, 1, 2, 9).Range().Font().SetBold(true);
}

void writeCalculationTable(ReportContext& context, int& TableCount, const RoomLoadTerms& t)
{
    WordTable table = addTable(context, TableCount, CalculationRows, 9);
    setCalculationWidths(table);
    for (const Span& span : CalculationLabels)
        mergeAndLabel(table, span);
    writeComponentRows(table, t);
    writeOtherRows(table, t, context.numbers);
    alignCalculationTable(table);
}

// A sheet fills its page but for about two lines of the header's values: a header taller than
// that in the document's size of its values is made up for by taking the space above the
// paragraphs of the sheet's own tables away.
void fitSheetToPage(ReportContext& context, int TableCount)
{
    const double width = context.document.Selection().PageSetup().TextWidth();
    if (HeaderExcessHeight(context, width, context.headerValueSize) <= 0)
        return;
    for (int table = TableCount - 2; table <= TableCount; ++table)
        context.document.Tables().Item(table).Whole().Range().ParagraphFormat().SetFittedSpaceBefore(0);
}

}  // namespace

double SheetHeaderAllowance()
{
    return SheetSpaceBefore * (RoomRows + ParameterRows + CalculationRows);
}

const RoomLoadTerms& SheetRoomTerms(ReportContext& context, int room, QChar mode)
{
    const std::pair key{room, mode.unicode()};
    const auto known = context.roomTerms.find(key);
    if (known != context.roomTerms.end())
        return known->second;
    const double humidity = SheetIndoorHumidity(context.project, room, mode);
    return context.roomTerms
        .emplace(key, ComputeRoomLoadTerms(context.catalogue, context.project, room, humidity, context.numbers))
        .first->second;
}

void OtTeploPr(ReportContext& context, int& TableCount, int room, QChar mode)
{
    const Project& project = context.project;
    const RoomLoadTerms& terms = SheetRoomTerms(context, room, mode);

    writeTitle(context, TableCount);
    WordSelection& selection = context.document.Selection();
    selection.Font().SetSize(BodyFontSize);
    writeRoomTable(context, TableCount, project.Rooms[std::size_t(room)]);
    typeHeading(selection, ParametersHeading);
    writeParametersTable(context, TableCount, terms);
    typeHeading(selection, CalculationHeading);
    selection.Font().SetSize(CalculationFontSize);
    writeCalculationTable(context, TableCount, terms);
    fitSheetToPage(context, TableCount);
    selection.MoveOutOfTable();
}
