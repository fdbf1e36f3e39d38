#pragma once

#include "ReportContext.h"
#include "platform/docx/WordTable.h"

// A long table set in parts, each a table of its own with headings of its own that it repeats at
// the top of every page it runs onto (a part for each section of the proposal, for each system of
// the equipment lists), so that every page says what its rows belong to. The parts share their
// columns and stand right under one another, so that they read as one table.

// Adds a part of `rows` rows right under `above`, the document's last table, in whose cells the
// insertion point stands; the part takes above's column widths, is counted in TableCount and the
// insertion point moves into its cell (1, 1). Only an empty paragraph stands between the two, as
// low as a paragraph can be and with no space around it (a word processor joins two tables that
// touch into one), so that the line under above's last row and the part's top line print as one
// line, a little heavier, which sets the part off.
WordTable AddTablePart(ReportContext& context, int& TableCount, const WordTable& above, int rows);
