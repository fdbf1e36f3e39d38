#pragma once

#include "Project.h"
#include "platform/NumberFormat.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class Catalogue;

// The repairs a project gets after it was read, before it is taken over: the adapter codes of
// the piping added to the option lists of files of an earlier release (DobPereh), the options
// re-priced from today's catalogue (ProvPrice), and the calculation box of an over-loaded small
// system cleared. Each works on every system of the project it is given.

// The items a piping computation chose: 7-character codes and their quantities, each joined by
// ';' at the same positions.
struct SchemeItemTexts {
    QString codes;
    QString quantities;
};

// Computes the piping of system `system` of the project and gives the items it chose; nothing
// when the piping cannot be computed with today's catalogue (the system is then left as read).
using PipingRecomputation = std::function<std::optional<SchemeItemTexts>(Project& project, int system)>;

// Whether a code is size-dependent (begins "25" or "30"), and its family key (characters 3 and 4
// made "00").
bool IsSizeDependentCode(const QString& code);
QString FamilyKey(const QString& code);

// Inserts every size-dependent item of the scheme into the system's option list with its
// quantity: in front when the list's first code sorts after it, else after the run of codes that
// sort (and whose family keys sort) at or before it. A code already in the list is inserted again.
void InsertAdapterCodes(TSystema& system, const SchemeItemTexts& scheme);

// For every system with an option list: recomputes its piping and inserts the adapter codes
// (none into a system whose piping cannot be computed).
void DobPereh(Project& project, const PipingRecomputation& recompute);

// The options of one system that the catalogue cannot price: the system's name and the codes.
struct UnpricedOptions {
    QString system;
    QStringList codes;
};

// For every system with an option list: the total of quantity × the catalogue's price of each
// item with a quantity above 0 (size-dependent codes priced by their family key), as the options
// page totals them: each price, each item's sum and the total rounded to a tenth (halves to
// even). An empty quantity counts as 0. A system with an item the catalogue holds no price for
// keeps its total as read, since a total without it would understate the quote: such systems
// are given back with those codes, each once. Throws FileFormatError for a quantity that is not
// a number, CatalogueError when the catalogue fails; the totals are then left as they were.
std::vector<UnpricedOptions> ProvPrice(Project& project, Catalogue& catalogue, const NumberFormat& numbers);

// A "mini QT MAX III" system with the calculation box set and more than one unit above capacity
// index 71 gets the box cleared.
void ClearOverloadedMiniCalc(TSystema& system);
