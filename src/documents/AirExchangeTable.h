#pragma once

#include "ReportContext.h"

// The air-exchange table (OtVozdOb), planner only: every room with its area, volume, people and
// air flows, and a totals row.
void OtVozdOb(ReportContext& context, int& TableCount);
