#include "SystemsSpecification.h"

#include "ReportHeader.h"
#include "ReportUnits.h"
#include "TableParts.h"
#include "platform/docx/WordDocument.h"
#include "platform/docx/WordSelection.h"
#include "platform/docx/WordTable.h"
#include "selection/ShownCapacity.h"

#include <QStringList>

#include <cmath>
#include <optional>
#include <vector>

namespace {

const QString Title = QStringLiteral("Спецификация систем кондиционирования");
const QString OutdoorUnitText = QStringLiteral("Наружный блок");
const QString KilowattText = QStringLiteral("кВт");
const QString SquareMetreText = QStringLiteral("м2");
constexpr double BodyFontSize = 12;

const QStringList PlannerHeadings = {
    QStringLiteral("Система"),
    QStringLiteral("№"),
    QStringLiteral("Наименование\rпомещения"),
    QStringLiteral("Площадь"),
    QStringLiteral("Тепло-\rпритоки\rполные"),
    QStringLiteral("Холодо-\rпроизв.\rполная"),
    QStringLiteral("Тип блока"),
    QStringLiteral("Модель\rблока"),
    QStringLiteral("Холодо-\rпроизв.\rполная"),
    QStringLiteral("Холодо-\rпроизв.\rявная"),
    QStringLiteral("Тепло-\rпроизв.\rномин."),
};

const QStringList QuickHeadings = {
    QStringLiteral("Система"),
    QStringLiteral("№"),
    QStringLiteral("Поме-\rщение"),
    QStringLiteral("Тип блока"),
    QStringLiteral("Модель\rблока"),
    QStringLiteral("Холодо-\rпроизв.\rполная"),
    QStringLiteral("Холодо-\rпроизв.\rявная"),
    QStringLiteral("Тепло-\rпроизв.\rномин."),
};

// Where the two layouts put things: the planner has five room columns before the unit columns,
// the quick editions the unit number and its place.
struct Layout {
    int columns;
    int firstUnitColumn;               // unit type; model, total, sensible and heating follow
    std::vector<int> kilowattColumns;  // the columns whose row 2 reads "кВт"
    std::vector<int> centredColumns;   // centred in the data rows
    std::vector<int> leftColumns;      // left-aligned in the data rows
};

const Layout PlannerLayout{11, 7, {5, 6, 9, 10, 11}, {1, 2, 4, 5, 6, 9, 10, 11}, {3, 7, 8}};
const Layout QuickLayout{8, 4, {6, 7, 8}, {1, 2, 6, 7, 8}, {}};

const Layout& layoutOf(EditionId edition)
{
    return edition == EditionId::Planner ? PlannerLayout : QuickLayout;
}

// The texts of one data row, column 1 at index 0; an empty text leaves its cell empty.
using RowTexts = std::vector<QString>;

// A capacity in W as tenths of a kW, halves to even (2250 W gives 22, 2350 W gives 24).
long long kilowattTenths(long double watts)
{
    return Round(watts / 100);
}

QString tenthsText(const NumberFormat& numbers, long long tenths)
{
    return numbers.toText(static_cast<long double>(tenths) / 10);
}

QString wattsAsKilowatts(const NumberFormat& numbers, long double watts)
{
    return tenthsText(numbers, kilowattTenths(watts));
}

// The heating capacity is held in kW already.
QString heatingText(const NumberFormat& numbers, long double kilowatts)
{
    return tenthsText(numbers, Round(kilowatts * 10));
}

RowTexts outdoorRow(const Layout& layout, const QString& model)
{
    RowTexts row(std::size_t(layout.columns));
    row[std::size_t(layout.firstUnitColumn - 1)] = OutdoorUnitText;
    row[std::size_t(layout.firstUnitColumn)] = model;
    return row;
}

// Type, model and the three capacities of a unit from the layout's unit columns on.
void fillUnit(RowTexts& row, const Layout& layout, const ReportContext& context, const TBlocks& unit)
{
    const std::size_t first = std::size_t(layout.firstUnitColumn - 1);
    row[first] = UnitTypeText(unit.Tip, context.edition);
    row[first + 1] = unit.Mod;
    row[first + 2] = wattsAsKilowatts(context.numbers, ShownTotal(unit.Total));
    row[first + 3] = wattsAsKilowatts(context.numbers, ShownSensible(unit.Total, unit.Sensible));
    row[first + 4] = heatingText(context.numbers, unit.Heating);
}

// Number, name, area, heat gain of the slot's room and the slot's capacity. A room index that
// names no room of the project (a damaged project) leaves the room's cells empty.
void fillRoom(RowTexts& row, const ReportContext& context, const TNum& slot)
{
    const TRooms& rooms = context.project.Rooms;
    if (slot.Room >= 0 && std::size_t(slot.Room) < rooms.size()) {
        const TRoom& room = rooms[std::size_t(slot.Room)];
        row[1] = QString::number(room.Number);
        row[2] = room.Name;
        row[3] = context.numbers.toText(room.Area);
        row[4] = wattsAsKilowatts(context.numbers, room.TotalGain);
    }
    row[5] = wattsAsKilowatts(context.numbers, ShownTotal(slot.SlotTotal));
}

// The planner's rows of a system: the outdoor unit, then slot by slot the room with its first
// unit and a row of its own for every further unit; a slot without units keeps its room row.
std::vector<RowTexts> plannerRows(const ReportContext& context, const TSystema& system, long long& totalTenths)
{
    std::vector<RowTexts> rows;
    for (const TNum& slot : system.Slots) {
        RowTexts row(std::size_t(PlannerLayout.columns));
        fillRoom(row, context, slot);
        if (slot.Blocks.empty())
            rows.push_back(row);
        for (const TBlocks& unit : slot.Blocks) {
            fillUnit(row, PlannerLayout, context, unit);
            totalTenths += kilowattTenths(ShownTotal(unit.Total));
            rows.push_back(row);
            row = RowTexts(std::size_t(PlannerLayout.columns));
        }
    }
    return rows;
}

// The quick editions' rows of a system: its units numbered from 1 with their places; a system
// without units keeps one empty row.
std::vector<RowTexts> quickRows(const ReportContext& context, const TSystema& system, long long& totalTenths)
{
    std::vector<RowTexts> rows;
    int number = 0;
    for (const TBlocks& unit : system.Blocks) {
        RowTexts row(std::size_t(QuickLayout.columns));
        row[1] = QString::number(++number);
        row[2] = unit.PlaceName;
        fillUnit(row, QuickLayout, context, unit);
        totalTenths += kilowattTenths(ShownTotal(unit.Total));
        rows.push_back(row);
    }
    if (rows.empty())
        rows.emplace_back(std::size_t(QuickLayout.columns));
    return rows;
}

// All rows of a system, the outdoor row first with the sum of its units' rounded capacities.
std::vector<RowTexts> systemRows(const ReportContext& context, const TSystema& system)
{
    const Layout& layout = layoutOf(context.edition);
    long long totalTenths = 0;
    std::vector<RowTexts> units = context.edition == EditionId::Planner ? plannerRows(context, system, totalTenths)
                                                                         : quickRows(context, system, totalTenths);
    std::vector<RowTexts> rows;
    if (!system.OutdoorModel.isEmpty()) {
        rows.push_back(outdoorRow(layout, system.OutdoorModel));
        rows.front()[std::size_t(layout.firstUnitColumn + 1)] = tenthsText(context.numbers, totalTenths);
    }
    rows.insert(rows.end(), units.begin(), units.end());
    return rows;
}

void writeHeadings(WordDocument& document, WordTable& table, EditionId edition)
{
    const Layout& layout = layoutOf(edition);
    const QStringList& headings = edition == EditionId::Planner ? PlannerHeadings : QuickHeadings;
    for (int column = 1; column <= layout.columns; ++column)
        table.Cell(1, column).SetText(headings[column - 1]);
    for (int column : layout.kilowattColumns)
        table.Cell(2, column).SetText(KilowattText);
    if (edition == EditionId::Planner) {
        table.Cell(2, 4).Select();
        document.Selection().TypeText(SquareMetreText).LastCharacters(1).Font().SetSuperscript(true);
    }
    table.Cells(1, 1, 2, layout.columns).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
    table.Row(1).Range().Font().SetBold(true);
    RepeatHeadingRows(table, 2);
}

// Columns 2 to 11 at their fixed widths (660 pt together); column 1, the system names, takes
// the rest of W, the text width as the eleven equal columns filled it, so that the table ends
// at the right margin and no column runs off the page.
void setPlannerWidths(WordTable& table)
{
    const double W = std::round(11 * table.Columns(1).Width());
    const double fixedWidths[] = {40, 80, 60, 60, 60, 60, 120, 60, 60, 60};
    double rest = W;
    for (int column = 2; column <= 11; ++column) {
        table.Columns(column).SetWidth(fixedWidths[column - 2]);
        rest -= fixedWidths[column - 2];
    }
    table.Columns(1).SetWidth(rest);
}

// Columns 1 and 8 keep the eighth of the text width they were created with; column 3 takes
// the rest, so the table still spans the text width.
void setQuickWidths(WordTable& table)
{
    const double eighth = table.Columns(1).Width();
    table.Columns(2).SetWidth(40);
    table.Columns(3).SetWidth(6 * eighth - 340);
    table.Columns(4).SetWidth(120);
    for (int column = 5; column <= 7; ++column)
        table.Columns(column).SetWidth(60);
}

void alignDataRows(WordTable& table, const Layout& layout)
{
    const int lastRow = table.RowCount();
    if (lastRow < 3)
        return;
    for (int column : layout.centredColumns)
        table.Cells(3, column, lastRow, column).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
    for (int column : layout.leftColumns)
        table.Cells(3, column, lastRow, column).Range().ParagraphFormat().SetAlignment(WdAlignment::Left);
}

void writeRows(WordTable& table, int firstRow, const std::vector<RowTexts>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t column = 0; column < rows[i].size(); ++column)
            if (!rows[i][column].isEmpty())
                table.Cell(firstRow + int(i), int(column) + 1).SetText(rows[i][column]);
}

// The system's name stands in column 1 of the headings' second row, which the part repeats on
// every page it runs onto, and heads the one cell that column 1 of the system's rows is merged
// into, with no line between the two.
void nameSystem(WordTable& table, const QString& name)
{
    table.Cell(2, 1).SetText(name);
    const int lastRow = table.RowCount();
    if (lastRow < 3)
        return;
    const WordCell rows = table.Cells(3, 1, lastRow, 1);
    if (lastRow > 3)
        rows.Merge();
    rows.SetBorder(WdBorderSide::Top, WdLine::None);
}

// A table of the headings and of `rows` data rows: the first at the selection, with the widths of
// the edition's layout; each further one a part right under the one before, with its columns.
WordTable addTable(ReportContext& context, int& TableCount, const std::optional<WordTable>& above, int rows)
{
    if (above)
        return AddTablePart(context, TableCount, *above, rows + 2);
    context.document.Tables().Add(context.document.Selection(), rows + 2, layoutOf(context.edition).columns);
    ++TableCount;
    WordTable table = context.document.Tables().Item(TableCount);
    if (context.edition == EditionId::Planner)
        setPlannerWidths(table);
    else
        setQuickWidths(table);
    return table;
}

}  // namespace

// The systems stand one after another, each in a part of the table of its own that repeats the
// headings and the system's name at the top of every page it runs onto; a system without rows has
// no part, and a project without such systems gets the headings alone.
void OtSpez(ReportContext& context, int& TableCount)
{
    const EditionId edition = context.edition;
    const Layout& layout = layoutOf(edition);
    ReportHeaderBlock(context, TableCount,
                      edition == EditionId::Planner ? WdOrientation::Landscape : WdOrientation::Portrait, Title);
    WordSelection& selection = context.document.Selection();
    FinishReportTitle(selection);
    NewParagraph(selection);
    selection.Font().SetSize(BodyFontSize);

    std::optional<WordTable> part;
    for (const TSystema& system : context.project.Systems) {
        const std::vector<RowTexts> rows = systemRows(context, system);
        if (rows.empty())
            continue;
        part = addTable(context, TableCount, part, int(rows.size()));
        writeHeadings(context.document, *part, edition);
        writeRows(*part, 3, rows);
        alignDataRows(*part, layout);
        nameSystem(*part, system.Name);
    }
    if (!part) {
        WordTable headings = addTable(context, TableCount, part, 0);
        writeHeadings(context.document, headings, edition);
    }
}
