#pragma once

#include "project/TSystema.h"

// Checks that a system is set up for the piping computation: matrices of its unit count, one
// turn-up column for every row r ≥ 1 and none for row 0, and a positive capacity index for every
// row. Raises PipingError naming what is wrong.
void CheckSchemeSetUp(const TSystema& system);
