#pragma once

#include "ReportContext.h"

// The technical and commercial proposal (OtTechKom): the prices of the main equipment and of the
// options of the whole project with their subtotals, in two tables that read as one (each section
// repeats its own title and headings on the pages it runs onto), then the signature lines. Adds
// three tables to TableCount: the header table and the two price tables.
void OtTechKom(ReportContext& context, int& TableCount);
