#pragma once

#include "platform/NumberFormat.h"
#include "selection/CandidateList.h"
#include "selection/OutdoorUnits.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class Catalogue;
class QComboBox;
class QObject;
class QTableWidget;
class QWidget;
class RowButtons;
class SelectionLinks;

// The two lists of the unit pages: the indoor candidates (Ob) and the outdoor units (NiceGrid1),
// their columns, their filling and colours, the buttons over their rows and the model pages
// opened from their first column.

// The candidate list's seven columns, the last one the buttons'.
void SetCandidateColumns(QTableWidget& grid);

// The listed candidates in the grid (its one empty row, with "0" in the last column, when there
// are none), each row coloured by its status with a button-face first cell. `colouredText`: the
// text in navy, in white in the button column. The cells of the rows shown before are written
// over in place: a listing like the last one changes nothing in the grid, which then neither
// measures nor paints its rows again.
void FillCandidateGrid(QTableWidget& grid, const CandidateListing& listing, bool colouredText);

// The outdoor list's nine columns with their two- and three-line headers, and its look.
void SetUpOutdoorGrid(QTableWidget& grid);

// The outdoor list's two filters filled from the catalogue, each showing the current system's
// own series and type: "все" and the first type where the system has none, or one the
// catalogue does not list. Every page that makes a system current fills them here, so the
// lists never keep another system's choice.
void FillOutdoorFilters(QComboBox& series, QComboBox& types, Catalogue& catalogue, const TSystema* system);

// The listed outdoor units, one row each with a button-face first cell.
void FillOutdoorGrid(QTableWidget& grid, const std::vector<OutdoorRow>& rows, const NumberFormat& numbers);

// The rating of outdoor row `row` (from 0): its load and capacity cells, its colour by `mark`, and
// the mark kept on its "Выбрать" button (property "Tag").
void ShowOutdoorRating(QTableWidget& grid, RowButtons& buttons, int row, const QString& load,
                       const QString& capacity, int mark);

// The grid scrolled to the row that fits best, and the buttons put over their rows again.
void ScrollToBestOutdoorRow(QTableWidget& grid, RowButtons& buttons, int bestRow);

// The row buttons of both lists, each press passed with its row number.
struct UnitButtons {
    std::unique_ptr<RowButtons> add;      // "DobK" + r over Ob
    std::unique_ptr<RowButtons> replace;  // "ZamK" + r over Ob
    std::unique_ptr<RowButtons> choose;   // "Vib" + m over NiceGrid1
};
UnitButtons MakeUnitButtons(QTableWidget& candidates, QTableWidget& outdoor, QWidget& page, int fontCorrection,
                            std::function<void(int)> add, std::function<void(int)> replace,
                            std::function<void(int)> choose);

// A press on the first column opens the model's page: an outdoor row's model (column 1), a listed
// candidate's model (column 2).
void ConnectModelPages(QObject& context, QTableWidget& candidates, QTableWidget& outdoor, SelectionLinks& links);

// A click on a heading of the outdoor list rates its rows again (`rate`, the page's VneshCvt),
// which brings the list back to the best row with the "Выбрать" buttons over the rows in view.
void ConnectOutdoorHeadings(QObject& context, QTableWidget& outdoor, std::function<void()> rate);
