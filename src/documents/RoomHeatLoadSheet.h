#pragma once

#include "ReportContext.h"

#include <QChar>

// The heat-load sheet of one room (OtTeploPr): the design parameters and every heat-gain
// component with its factors. Mode 'o' is the reports tab's call (the humidity of the slot that
// serves the room), 't' the heat-gain tab's (50 %).
void OtTeploPr(ReportContext& context, int& TableCount, int room, QChar mode);

// How much taller than a header of short values with two lines to spare a sheet's header may be:
// the space above the paragraphs of the sheet's tables, which the sheet takes away to keep to
// its page.
double SheetHeaderAllowance();

// The values of the room's sheet in the mode, computed the first time the document asks for them.
// Throws as ComputeRoomLoadTerms does, each time it is asked.
const RoomLoadTerms& SheetRoomTerms(ReportContext& context, int room, QChar mode);
