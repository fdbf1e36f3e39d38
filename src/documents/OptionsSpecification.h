#pragma once

#include "ReportContext.h"

// The options specification (OtOpzii): system by system the common accessories, the outdoor
// unit's and each indoor unit's own, with designation, maker, unit of measure and quantity.
void OtOpzii(ReportContext& context, int& TableCount);
