#pragma once

#include "project/Project.h"

// Small quick-edition projects for the project-file tests, built in memory.

// A system as a new one starts: its name, the default conditions, nothing else.
TSystema NewQuickSystem(const QString& name);

// A system of two units with place names, an outdoor unit of two modules, its scheme arrays,
// options and report texts; every real is exact in binary, so that it reads back unchanged.
TSystema CompleteQuickSystem();

// The complete system, then a new one.
Project TwoSystemProject();
