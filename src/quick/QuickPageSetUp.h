#pragma once

#include "platform/NumberFormat.h"
#include "project/Project.h"
#include "project/Selection.h"

#include <QString>

class Catalogue;
struct PipingState;

// What the quick editions' pages set up when they come to the front: the scheme page's caption
// and whether it has a scheme to compute, and every system made ready for the reports.

// The scheme page of system `system`: its caption beside "СИСТЕМА:" and whether the system has
// indoor units and an outdoor unit, so a scheme to lay out and compute. Without a system the
// caption says so.
struct SchemePageState {
    QString caption;
    bool hasScheme = false;
};
SchemePageState SchemePageStateOf(const Project& project, int system);

// Before a report is made: every system whose scheme rows do not match its units gets its rows
// and matrices set up again, and every system with units and an outdoor unit but no option list
// gets its piping computed and its default option list stored. The piping items (SchemeCodes,
// SchemeQuantities) are left as those of the current system, computed again, or emptied when
// the current system has no scheme. A computation that fails raises its error with the current
// system put back.
void PrepareQuickReports(Catalogue& catalogue, Project& project, Selection& selection, PipingState& piping,
                         const NumberFormat& numbers);
