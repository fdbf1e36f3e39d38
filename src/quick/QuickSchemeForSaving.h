#pragma once

#include "project/TSystema.h"

// Gives a quick edition's system the scheme arrays its n = UnitCount units ask for before it is
// written, without computing its piping: a row list that does not hold one entry per unit, or
// names a unit the system does not have, is numbered afresh (row r shows unit r); an empty or
// too small matrix gets its default content (NodeMatrix each row's capacity index in its last
// column, LinkMatrix every row after the first turned up into column 0, 0 or empty text
// elsewhere). Arrays that fit are kept as they are.
void FitQuickSchemeForSaving(TSystema& system);

// Whether the system's row list and scheme matrices have the shapes its units ask for, so that
// they can be written as they are.
bool QuickSchemeFits(const TSystema& system);
