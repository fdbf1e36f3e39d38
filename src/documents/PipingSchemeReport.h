#pragma once

#include "ReportContext.h"

// The piping scheme report of one system (ShemTrOt): its name, the picture of its own scheme
// in black and white, the additional refrigerant charge once every pipe length is entered, and
// the note on substituting pipes.
void ShemTrOt(ReportContext& context, int& TableCount, int system);
