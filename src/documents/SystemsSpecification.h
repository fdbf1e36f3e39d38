#pragma once

#include "ReportContext.h"

// The systems specification (OtSpez): system by system the outdoor unit and the rooms (the
// quick editions: the units with their places) with the units' capacities.
void OtSpez(ReportContext& context, int& TableCount);
