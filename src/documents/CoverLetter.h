#pragma once

#include "ReportContext.h"

// The cover letter (Titul): the first pages of every document of the reports tab, ending with
// the list of the ticked reports and a next-page section for the first report. Adds no table.
void Titul(ReportContext& context, const ReportBoxes& boxes);
