#pragma once

#include "ReportContext.h"

// The heat-gain summary (OtSvTeplo), planner only: every room's heat-gain components recomputed
// from its data, side by side in kW, with the air states and a totals row.
void OtSvTeplo(ReportContext& context, int& TableCount);
