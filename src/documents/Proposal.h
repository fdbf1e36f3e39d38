#pragma once

#include "ReportContext.h"

// The technical and commercial proposal (OtTechKom): the price table of the main equipment and
// the options of the whole project with their subtotals, then the signature lines.
void OtTechKom(ReportContext& context, int& TableCount);
