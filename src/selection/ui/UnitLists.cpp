/*
 * Sets up and fills the grids of indoor candidates and outdoor units, their per-row buttons and
 * the clicks that open model pages. The Grid helpers address cells by a grid row that is one above
 * the QTableWidget row, so grid row r is table row r − 1. Each fill converts between the two: the
 * candidate fill writes rows 1…n, and the rating, scrolling and click handlers add one to the
 * table row they receive.
 */
#include "UnitLists.h"

#include "GridCells.h"
#include "MarkColours.h"
#include "PageControls.h"
#include "RowButtons.h"
#include "SelectionLinks.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The colour of column 0 cells in both grids, which sets them apart from the mark-coloured cells.
const QColor buttonFace(240, 240, 240);

}  // namespace

void SetCandidateColumns(QTableWidget& grid)
{
    const GridColumn columns[] = {{" №", 50},     {"Тип", 160},       {"Модель", 120}, {"Индекс", 60},
                                  {"Холодопр.(полн/явн)", 120}, {"Цена, у.е.", 70}, {"", 60}};
    SetGridColumns(grid, columns);
}

void FillCandidateGrid(QTableWidget& grid, const CandidateListing& listing, bool colouredText)
{
    const int count = int(listing.rows.size());
    // With no candidates the grid is cleared with the text "0", and no row is written.
    if (count == 0) {
        ClearGrid(grid, QStringLiteral("0"));
        return;
    }
    // For three candidates the count becomes 4, and grid rows 1 to 3 land in table rows 0 to 2.
    SetGridRowCount(grid, count + 1);
    for (int r = 1; r <= count; ++r) {
        const CandidateRow& row = listing.rows[std::size_t(r - 1)];
        for (int column = 0; column < 7; ++column) {
            SetGridCell(grid, column, r, row.cells[std::size_t(column)]);
            QTableWidgetItem* item = grid.item(r - 1, column);
            // Column 0 gets the button face; the other six take the colour of the row's status
            // mark.
            item->setBackground(column == 0 ? buttonFace : MarkColour(row.status));
            if (colouredText)
                item->setForeground(column == 6 ? QColor(Qt::white) : QColor(0, 0, 128));
        }
    }
}

void SetUpOutdoorGrid(QTableWidget& grid)
{
    const GridColumn columns[] = {{"инф", 30},
                                  {"модель", 120},
                                  {"текущая;загрузка,;%", 70},
                                  {"текущая;Qx полн,;кВт", 70},
                                  {"Qx полн,;кВт", 70},
                                  {"кол-во;внут.бл.,;мин/макс", 75},
                                  {"сумма;индексов,;мин/макс", 80},
                                  {"цена,;у.е.", 70},
                                  {"", 65}};
    SetGridColumns(grid, columns);
    SetUpListGrid(grid, 24);
}

namespace {

// The first item is selected first, so an empty `own` or one not found exactly keeps index 0.
void fillAndSelect(QComboBox& combo, const QStringList& items, const QString& own)
{
    combo.clear();
    combo.addItems(items);
    combo.setCurrentIndex(0);
    if (own.isEmpty())
        return;
    if (const int index = combo.findText(own, Qt::MatchExactly); index >= 0)
        combo.setCurrentIndex(index);
}

}  // namespace

void FillOutdoorFilters(QComboBox& series, QComboBox& types, Catalogue& catalogue, const TSystema* system)
{
    // Without a system, both filters are left on their first items.
    fillAndSelect(series, OutdoorSeriesItems(catalogue), system ? system->Series.text() : QString());
    fillAndSelect(types, OutdoorSystemTypes(catalogue), system ? system->SysType.text() : QString());
}

void FillOutdoorGrid(QTableWidget& grid, const std::vector<OutdoorRow>& rows, const NumberFormat& numbers)
{
    grid.clearContents();
    // Unlike the candidate grid, the row count here equals the number of rows; row m is written as
    // grid row m + 1, which is table row m.
    grid.setRowCount(int(rows.size()));
    for (std::size_t m = 0; m < rows.size(); ++m) {
        const std::array<QString, 9> cells = OutdoorGridCells(rows[m], numbers);
        for (int column = 0; column < 9; ++column)
            SetGridCell(grid, column, int(m) + 1, cells[std::size_t(column)]);
        grid.item(int(m), 0)->setBackground(buttonFace);
    }
}

// `row` is the table row; cells are addressed as grid row row + 1. The mark goes into the button's
// "Tag" property and colours columns 1 to 7, leaving the info and button columns as they are.
void ShowOutdoorRating(QTableWidget& grid, RowButtons& buttons, int row, const QString& load,
                       const QString& capacity, int mark)
{
    SetGridCell(grid, 2, row + 1, load);
    SetGridCell(grid, 3, row + 1, capacity);
    if (QPushButton* button = buttons.button(row))
        button->setProperty("Tag", mark);
    for (int column = 1; column <= 7; ++column)
        grid.item(row, column)->setBackground(MarkColour(mark));
}

void ScrollToBestOutdoorRow(QTableWidget& grid, RowButtons& buttons, int bestRow)
{
    // A row at or past the end is not scrolled to, but the buttons are still placed.
    if (bestRow < grid.rowCount())
        grid.scrollToItem(grid.item(bestRow, 0), QAbstractItemView::PositionAtTop);
    // Placing the buttons after the scroll keeps them level with their rows.
    buttons.place();
}

UnitButtons MakeUnitButtons(QTableWidget& candidates, QTableWidget& outdoor, QWidget& page, int fontCorrection,
                            std::function<void(int)> add, std::function<void(int)> replace,
                            std::function<void(int)> choose)
{
    UnitButtons buttons;
    // The add and replace buttons share the candidate grid and its column 6; SelectionTab hides
    // both sets and then shows one of them for each listing.
    buttons.add = std::make_unique<RowButtons>(candidates, page, QStringLiteral("DobK"), 1, 6,
                                               QStringLiteral("Добавить"), fontCorrection, std::move(add));
    buttons.replace = std::make_unique<RowButtons>(candidates, page, QStringLiteral("ZamK"), 1, 6,
                                                   QStringLiteral("Заменить"), fontCorrection, std::move(replace));
    // The choose buttons sit in column 8 of the outdoor grid.
    buttons.choose = std::make_unique<RowButtons>(outdoor, page, QStringLiteral("Vib"), 0, 8,
                                                  QStringLiteral("Выбрать"), fontCorrection, std::move(choose));
    return buttons;
}

void ConnectOutdoorHeadings(QObject& context, QTableWidget& outdoor, std::function<void()> rate)
{
    // A click on any heading runs `rate`; the section index is not used.
    QObject::connect(outdoor.horizontalHeader(), &QHeaderView::sectionClicked, &context,
                     [rate = std::move(rate)] { rate(); });
}

void ConnectModelPages(QObject& context, QTableWidget& candidates, QTableWidget& outdoor, SelectionLinks& links)
{
    QObject::connect(&outdoor, &QTableWidget::cellClicked, &context, [&outdoor, &links](int row, int column) {
        // A click in column 0 opens the page of the outdoor model named in column 1.
        if (column == 0)
            links.openModelPage(true, GridCell(outdoor, 1, row + 1));
    });
    QObject::connect(&candidates, &QTableWidget::cellClicked, &context, [&candidates, &links](int row, int column) {
        // A candidate's page opens only when its column 0 cell has text, using the model in column
        // 2.
        if (column == 0 && !GridCell(candidates, 0, row + 1).isEmpty())
            links.openModelPage(false, GridCell(candidates, 2, row + 1));
    });
}
