#pragma once

#include "catalogue/CatalogueTables.h"
#include "project/Project.h"
#include "project/Selection.h"

#include <QString>

#include <cstdint>
#include <optional>

// Indoor units put into a room slot: the series rules on large units, the records of adding
// and replacing, and the balance test of a system with its outdoor unit.

// The series whose systems take a unit of more than 8 kW (index above 71) only as their only unit.
inline const QString SmallUnitsSeries = QStringLiteral("mini QT MAX III");

// The message that refuses adding (or replacing with) a unit of index `ind`, if the system's
// series rules refuse it.
std::optional<QString> RefuseAdding(const TSystema& system, double ind);
std::optional<QString> RefuseReplacing(const TSystema& system, double ind);

// A unit of the candidate list: model, type, index and price as the list shows them.
struct ChosenUnit {
    QString Mod;
    QString Tip;
    double Ind = 0;
    double Price = 0;
};

// What adding or replacing a unit did: the unit placed with its catalogue row's data, placed
// without them (the model has no catalogue row), or nothing, as the user would not have the
// system's typed pipe lengths reset (OnIndoorUnitAddedOrReplaced).
enum class UnitPlacing { Placed, PlacedWithoutCatalogueRow, Declined };

// Adds the unit to the current slot (CurSys, CurSlot): its model, type, index and price from
// the list, its coefficients, heating capacity and carried values from the catalogue row of
// the same model (IndexSum grows by that row's index); the system's unit count, index sum and
// price follow and what depends on its units is marked (OnIndoorUnitAddedOrReplaced). Without a
// catalogue row the unit keeps what the list gave, and the index sum grows by the list's index
// so that it still equals the sum of the units' indices.
// CurSys and CurSlot must name an existing slot; otherwise std::out_of_range, nothing changed.
UnitPlacing AddIndoorUnit(Project& project, Selection& selection, const CatalogueTables& tables,
                          const ChosenUnit& unit);

// Replaces unit CurBlock of the current slot: model, type, index and price from the list
// (the system's index sum and price change by the differences), then the catalogue data as
// when adding. Without a catalogue row the unit has the list's values and no coefficients,
// heating capacity or carried values (none of the replaced model's).
// CurBlock must name a unit of the current slot; otherwise std::out_of_range, nothing changed.
UnitPlacing ReplaceIndoorUnit(Project& project, Selection& selection, const CatalogueTables& tables,
                              const ChosenUnit& unit);

// What a placed unit takes from its catalogue row besides what the list shows: the
// coefficients, the heating capacity and the carried values.
void TakeCatalogueData(TBlocks& unit, const TIndoorModel& row);

// The system has an outdoor unit, and its index sum and unit count lie within the outdoor
// unit's bounds (inclusive).
bool IsBalanced(const TSystema& system);

// What the balance test does to the calculation check box: a balanced system enables it,
// unless its series takes large units only alone and more than one unit is large (then it is
// disabled and keeps its tick); an unbalanced one disables and clears it.
struct CalcBoxState {
    bool enabled = false;
    bool cleared = false;
};
CalcBoxState CalcBoxFor(const TSystema& system);
