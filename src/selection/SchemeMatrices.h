#pragma once

#include "project/TSystema.h"

// The row lists and piping matrices of a system, set up from its indoor units: scheme row r
// is the r-th unit in slot order and unit order; Cells holds each row's capacity index in its
// last column; Links turns every row after the first up into column 0; every other cell empty.

// Where the set-up is made, which decides what is rebuilt:
//  - SchemePage: rows rebuilt when both lists are empty, the scheme is marked, or RowSlot does
//    not have one entry per unit; Cells sized when empty or marked and filled again in every
//    case; the other matrices emptied when marked and each empty one created; the mark is
//    cleared afterwards.
//  - OptionsPage: rows rebuilt when marked or RowSlot does not match; Cells sized when the rows
//    were rebuilt and filled again in every case; the other matrices emptied and created when
//    the rows were rebuilt; the mark stays as it is.
//  - Reports: rows rebuilt when RowSlot does not match; Cells sized and filled when the rows
//    were rebuilt or the system has no option list; the other matrices emptied and created
//    when the rows were rebuilt; the mark stays as it is.
// Filling Cells writes every cell (the index in the last column, 0 elsewhere), so Cells is
// sized n × n whenever it is filled.
// "RowSlot does not match" also covers row lists of unequal length or rows that name no unit
// of the system (lists kept from before a change); rows in another order than the slots are
// kept, as the user may have reordered them.
// A system without units gets empty row lists and every matrix empty, in every mode.
// `schemeDirty` is the selection's mark when the system is the current one, or a local flag;
// only SchemePage changes it, so that setting up another system never marks the current one.
enum class SchemeSetUpMode { SchemePage, OptionsPage, Reports };
void SetUpSchemeMatrices(TSystema& system, SchemeSetUpMode mode, bool& schemeDirty);

// The quick editions' systems hold their units themselves (Blocks, no slots): scheme row r shows
// unit RowSlot[r] and RowUnit stays empty.

// The row lists from the slots (RowSlot, RowUnit), in slot order and unit order; of a quick
// edition's system RowSlot alone, in unit order.
void SetUpSchemeRows(TSystema& system);

// Cells sized n × n for a system of n units, with each row's capacity index in the last column
// and 0 elsewhere. The row lists must name the system's units (std::out_of_range otherwise,
// nothing changed).
void FillSchemeCells(TSystema& system);
