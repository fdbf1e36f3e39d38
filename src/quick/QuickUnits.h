#pragma once

#include "QuickCapacity.h"
#include "QuickEditionRules.h"
#include "catalogue/CatalogueTables.h"
#include "project/Project.h"
#include "project/Selection.h"
#include "selection/UnitChoice.h"

#include <cstdint>
#include <optional>

class Catalogue;

// Indoor units of a quick-edition system added, replaced and deleted, whole systems deleted and
// an outdoor unit applied. The size rules (UnitSizeRules.h) are asked before; these functions
// change the records and mark what depends on them (Invalidation.h). A change that would reset
// the system's typed pipe lengths asks first and changes nothing when the user says no.

// What adding or replacing did: nothing (the user would not have the typed lengths reset), or
// the unit placed, with whether its model has a catalogue row (without one the unit keeps what
// the candidate list gave and no coefficients) and the operability check after it.
struct UnitChange {
    bool declined = false;
    bool catalogueRow = false;
    OperabilityResult operability;
};

// Adds the candidate to the current system (doDobBlock): model, type, index and price from the
// list, the capacity `required` typed for the unit selected before (none: 0), the coefficients,
// heating capacity and carried values from the catalogue row of the model, the place name
// "пом. " + the new unit count; the system's count, index sum and price follow; then the
// operability check. CurSys must name a system (std::out_of_range otherwise).
UnitChange AddQuickUnit(Project& project, Selection& selection, const CatalogueTables& tables, const ChosenUnit& unit,
                        std::optional<std::int32_t> required, const QuickEditionRules& rules);

// Replaces the current unit (doZamBlock): model, type, index and price from the list, the
// catalogue row's data; the index sum, price and capacity total follow; the place name and the
// required capacity stay. CurBlock must name a unit (std::out_of_range otherwise).
UnitChange ReplaceQuickUnit(Project& project, Selection& selection, const CatalogueTables& tables,
                            const ChosenUnit& unit, const QuickEditionRules& rules);

// Deletes the current unit: later units move up; the system's count, index sum and price drop;
// the last unit deleted sets EmptiedMark. No unit is current afterwards. False, and nothing
// changed, when the user would not have the typed lengths reset.
bool DeleteQuickUnit(Project& project, Selection& selection);

// Deletes the current system: later systems move up and the first becomes current; the only
// one leaves no system (CurSys −1, no node, no candidate statuses).
void DeleteQuickSystem(Project& project, Selection& selection);

// Applies outdoor model `model` to the current system with the edition's module-joint rule
// (doVib steps 4 and 5). Returns the unit's series; nothing, and nothing changed, when the user
// would not have the typed lengths reset. CatalogueError or SelectionError when the catalogue's
// row cannot be used; nothing is changed then.
std::optional<QString> ApplyQuickOutdoorUnit(Catalogue& catalogue, Project& project, Selection& selection,
                                             const QString& model, const QuickEditionRules& rules);

// The node text of a unit in the systems tree: model, then " * " and the place when it has one.
QString UnitNodeText(const TBlocks& unit);
