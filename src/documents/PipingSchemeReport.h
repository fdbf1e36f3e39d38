#pragma once

#include "ReportContext.h"
#include "SchemePrints.h"

// The piping scheme report of one system (ShemTrOt): its name, the picture of its own scheme
// in black and white, the additional refrigerant charge once every pipe length is entered, and
// the note on substituting pipes.
void ShemTrOt(ReportContext& context, int& TableCount, int system);
// The same with the picture taken from the schemes drawn for the document beforehand.
void ShemTrOt(ReportContext& context, int& TableCount, int system, SchemePrints& prints);
