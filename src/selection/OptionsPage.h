#pragma once

#include "platform/NumberFormat.h"
#include "project/Project.h"
#include "project/Selection.h"

#include <QString>

#include <vector>

class Catalogue;

// The options of a system: the common list of its models (Obsh), the options of its outdoor and
// indoor units (NeObsh), their catalogue rows (Opzii), the default quantities or the stored
// ones, and the total; the page's rows, the list saved from them, and the same default list
// made without the page. Catalogue reads go through ZaprosO with their values bound; a code
// missing from Opzii or a value that is no number raises SelectionError before anything is
// stored.

// One row of the options page: a section header (no code, no unit) or an option.
struct OptionRow {
    QString name;         // column 0
    QString designation;  // 1
    QString unit;         // 2 unit of measure
    QString price;        // 3 to 0.1
    QString quantity;     // 4
    QString sum;          // 5 price × quantity to 0.1
    QString code;         // 6
    bool header() const { return code.isEmpty(); }
};

// The common option list of system `system` (ObOp): its outdoor model's Obsh list as it stands,
// then the codes of its indoor units' lists not yet in it, inserted sorted. `count` is its length
// (CountCodeItems of the outdoor list plus one per code added). A model without an Obsh row has
// no common options; no such system gives an empty list and 0.
QString ObOp(Catalogue& catalogue, const Project& project, int system, int& count);

// The rows of the options page of system `system`, rows[i] being grid row i + 1: the common
// section (its header "Общий раздел", or an empty row when the common list is empty), then the
// outdoor unit's section and one section per indoor unit. In stored mode (the system has an
// option list) a row takes the stored quantity while the stored codes follow in order, else its
// default; the piping items are not used. In default mode rows take their defaults and kits the
// quantities the piping computation chose (schemeCodes / schemeQuantities, of that system). A
// system without indoor units or outdoor model has no rows. Empty items of the catalogue's lists
// are passed over; a kit that gives no row is not looked up. Throws SelectionError.
std::vector<OptionRow> BuildOptionRows(Catalogue& catalogue, const Project& project, int system,
                                       const QString& schemeCodes, const QString& schemeQuantities,
                                       const NumberFormat& numbers);

// Brings the option list of system `system` up to date after its piping was computed again
// (schemeCodes / schemeQuantities are its items), when an edit of its scheme marked the list
// (OptItemsStale): the kits take the items the piping chose now, the total follows, and every
// other quantity stays as stored, rows and order as the page builds them. Clears the mark; an
// unmarked list, or an empty one (the defaults come later), is left as it is. Throws
// SelectionError with the list and the mark unchanged.
void RefreshPipingItems(Catalogue& catalogue, Project& project, int system, const QString& schemeCodes,
                        const QString& schemeQuantities, const NumberFormat& numbers);

// The sum of an option row, Round(price × quantity × 10) / 10 from the cells' texts ("0" for an
// empty quantity), and the page's total over the rows with a code and a sum.
QString OptionRowSum(const QString& price, const QString& quantity, const NumberFormat& numbers);
QString OptionsTotal(const std::vector<OptionRow>& rows, const NumberFormat& numbers);

// The most a quantity takes: six digits before the separator (below a million pieces, metres or
// kilograms, far more than one building needs) and three after it (grams, millimetres). A sum
// of such a quantity at a catalogue price, and the totals of such sums, are shown exactly in the
// 15 digits of the number format.
inline constexpr int QuantityWholeDigits = 6;
inline constexpr int QuantityDecimals = 3;

// A quantity as a cell takes it, typed, pasted or dropped alike: digits and, where the unit of
// measure is not pieces, one decimal separator (any separator key of IsDecimalSeparatorKey,
// turned into `separator`), no more digits than QuantityWholeDigits and QuantityDecimals allow.
// Complete when it is empty or reads as a number; partial while it is a lone separator, from
// which typing goes on; refused otherwise, and a cell keeps what it held.
enum class QuantityText { Complete, Partial, Refused };
QuantityText CheckQuantityText(QString& text, bool pieces, QChar separator);

// The message for a pasted quantity (blanks around it dropped) that a cell refuses: on a row
// counted in pieces, where only its decimal separator is wrong, the one typing the separator gives;
// else what the cell takes.
QString QuantityPasteRefusal(const QString& value, bool pieces, QChar separator);

// Whether leaving the options page stores it in the current system. The planner stores it once a
// system was selected in the selection tab's set-up and when the system has units; the quick
// editions, which have no such set-up, whenever the system has indoor units and an outdoor unit.
bool OptionsStoredOnLeaving(const Project& project, const Selection& selection, bool quickEdition);

// Stores the page in the system: codes and quantities of every option row (an emptied quantity
// as "0", as the page counts it) and the total. The total is read first: a total that is no
// number stores nothing and returns false, as does a system without indoor units or outdoor
// model.
bool SaveOptionRows(TSystema& system, const std::vector<OptionRow>& rows, const QString& totalText,
                    const NumberFormat& numbers);

// The default option list of system `system` without the page (AvtoSaveOp): what the page would
// show in default mode, stored as the system's codes, quantities and total. The common part is
// taken for system `system`; schemeCodes / schemeQuantities are its piping items. A kit the
// piping chose is listed alone, else a family's members; the total adds Round(quantity × price ×
// 10) / 10 with the catalogue's price. On SelectionError the system keeps its old list.
void AvtoSaveOp(Catalogue& catalogue, Project& project, int system, const QString& schemeCodes,
                const QString& schemeQuantities, const NumberFormat& numbers);

// The hint of an option row (Opzii's Prim, empty when none) and of an indoor unit's section
// header ("Комплект поставки: " + NeObsh's Prim; empty when the model has no Prim).
QString OptionHint(Catalogue& catalogue, const QString& code);
QString DeliveryKitHint(Catalogue& catalogue, const QString& model);
