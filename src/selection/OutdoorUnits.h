#pragma once

#include "catalogue/CatalogueTables.h"
#include "platform/NumberFormat.h"
#include "project/Project.h"
#include "project/Selection.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Catalogue;

// The outdoor units of the catalogue (VRVoutS) offered for the current system: the series and
// system-type lists, the candidates of a series and type, their grid cells, their rating with
// the system's indoor units, and a chosen unit applied to the system.

// A VRVoutS row, every column by position (0 Mod, 1 System, 2 Series, 5 most and 6 fewest
// indoor units, 7 largest and 8 smallest load %, 9 largest and 10 smallest index sum, 11
// price, 12 nominal capacity kW, 14 … 44 as the system record keeps them).
using OutdoorRow = std::vector<QVariant>;

// The series (setComboBox4: "все" first, then each series of the table once) and the system
// types (each type once), in the catalogue's text order, through the outdoor-list query
// (ZaprosN). Rows without a series or type add no empty item.
QStringList OutdoorSeriesItems(Catalogue& catalogue);
QStringList OutdoorSystemTypes(Catalogue& catalogue);

// The units of a series (empty text: any series) and a system type, by their smallest index
// sum, equal sums in table order; each row with every column of the table. Values are bound,
// never pasted into the query. Texts compare as the catalogue compares them.
std::vector<OutdoorRow> OutdoorCandidates(Catalogue& catalogue, const QString& series, const QString& type);

// The grid cells of a candidate: "i", model, "" (load), "" (capacity), nominal capacity to 0.1,
// "fewest/most" units, "smallest/largest" index sum, price, "" (the button's place). A number
// cell whose catalogue value is empty or no number stays empty.
std::array<QString, 9> OutdoorGridCells(const OutdoorRow& row, const NumberFormat& numbers);

// The rating of the candidates with the current system's indoor units (VneshCvt): per row the
// load % (column 2), the capacity in kW (column 3, empty when not rated) and the mark (1 too
// small, 2 slightly small, 3 matching, 4 large, 5 not allowed), and the row that fits best.
// A candidate without performance rows for its load point is not rated (mark 5, capacity
// empty) and named in `missingRows`; one whose limits (columns 5 to 9) are empty or no numbers,
// or whose largest load or index sum is not above 0, gets mark 5 with empty load and capacity
// and is named in `unreadableRows`. `rows` is empty when there is nothing to rate (no
// candidates, or `system` names no system): the grid then keeps what it shows.
struct OutdoorRating {
    QString load;
    QString capacity;
    std::int32_t mark = 1;
};
struct OutdoorRatings {
    std::vector<OutdoorRating> rows;
    int bestRow = 0;
    QStringList missingRows;     // models whose rows are missing
    QStringList unreadableRows;  // models whose limits cannot be read
};
// `plannedLoad` is the planned-load list's number (%); `calculated` whether the system's
// calculation check box is ticked (the slots' stored enthalpies are then used; otherwise each
// slot's operating point is solved, which raises HeatGainError where it has no solution).
OutdoorRatings RateOutdoorUnits(const Project& project, const CatalogueTables& tables, std::int32_t system,
                                const std::vector<OutdoorRow>& candidates, double plannedLoad, bool calculated,
                                const NumberFormat& numbers);

// The size code of an outdoor unit (1 too small, 2 slightly small, 3 matching, 4 large) by x,
// its index sum at the planned load, against the system's index sum: the bounds 0.8, 0.95 and
// 1.1 times the sum are compared in extended precision, so that x exactly 1.1 times a sum of
// 100 or 200 is large, as every edition rates it.
std::int32_t OutdoorCodeBySize(long double x, long double indexSum);

// Whether choosing a unit of this series warns about oil traps on long rises.
bool WarnsAboutOilTraps(const QString& series);

// Applies the outdoor unit of model `model` to the current system (doVib steps 3 to 7): reads
// its row (ZaprosR, bound), marks what depends on the outdoor unit (OnOutdoorUnitChosen),
// takes its limits, price, type, series, loads, the carried columns and, for a combined unit,
// its modules. The system and the selection change only when everything was read;
// CatalogueError, or SelectionError for a model the catalogue does not have or a combined unit
// whose number of modules is not 1 to 4, otherwise. CurSys must name a system
// (std::out_of_range otherwise). Returns the unit's series; nothing, and nothing changed, when a
// unit of another series would reset the system's typed pipe lengths and the user says no.
//
// `joints` tells which combined units keep their module-joint sizes (positions 19 and 20):
// always those of more than two modules; those of two when `twoModules` is set and the system
// type contains none of `twoModuleExceptTypes`. The others get 0.
struct ModuleJointRule {
    bool twoModules = true;
    QStringList twoModuleExceptTypes{QStringLiteral("QT MAX III"), QStringLiteral("QT MAX IV")};
};
std::optional<QString> ApplyOutdoorUnit(Catalogue& catalogue, Project& project, Selection& selection,
                                        const QString& model, const ModuleJointRule& joints = {});

// The label beside "Тип системы": the type followed by " (R22)" for "QT MAX II", else " (R410)".
QString RefrigerantLabel(const QString& sysType);
