#pragma once

#include "project/Project.h"
#include "project/Selection.h"

#include <QString>

#include <cstdint>

// New systems and copies of systems in the quick editions.

// The conditions a new system starts with: 24 °C inside, 30 °C outside, 50 % humidity.
inline constexpr double DefaultIndoorTemp = 24;
inline constexpr double DefaultOutdoorTemp = 30;
inline constexpr std::int32_t DefaultHumidityPct = 50;

// "Система" followed by the first number above the count of systems that no system's name
// has (exact comparison).
QString NewQuickSystemName(const TSystemas& systems);

// Appends a new system (newSystem): the type `sysType` (cut to 25 characters), its name, after
// the first system the report texts of the system before it, the default conditions with their
// enthalpy; makes it current with no unit; marks the selection for a new system. Returns its
// index.
std::int32_t AppendQuickSystem(Project& project, Selection& selection, const QString& sysType);

// Copies every field of `source` into `target` but the tree nodes and the branch nodes
// (copySystem). Scheme arrays are copied as they stand; an empty one stays empty.
void CopySystem(TSystema& target, const TSystema& source);

// Appends a copy of the current system named "Система" + the new count, without testing the
// name against the others, and makes it current with no unit. Returns its index, or −1 when
// there is no current system (nothing is appended then).
std::int32_t AppendSystemCopy(Project& project, Selection& selection);

// Sets the indoor air's enthalpy from the indoor temperature and humidity, when both are given.
void UpdateIndoorEnthalpy(TSystema& system);
