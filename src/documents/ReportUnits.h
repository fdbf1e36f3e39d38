#pragma once

#include "platform/Edition.h"
#include "project/TSystema.h"

#include <QString>

#include <vector>

// The indoor units of a system in their order: in the planner those of the room slots, slot
// by slot and unit by unit; in the quick editions the system's own list.
std::vector<const TBlocks*> IndoorUnitsOf(const TSystema& system, EditionId edition);

// A unit type as the documents show it: the planner's and QT MAX Quick's catalogues store
// types in lower case, so their first letter is put in upper case; Pelora Quick's catalogue
// stores them capitalised and they are shown as stored.
QString UnitTypeText(const QString& type, EditionId edition);
