#pragma once

#include "project/TRoom.h"

#include <QColor>
#include <QImage>

// The colour of the picture's background and of the inside of the plan.
inline const QColor RoomPlanBackground(240, 240, 240);

// Draws the plan of a room into a RoomPlanWidth × RoomPlanHeight picture, with the window gaps
// as they stand in the outlines (ApplyWindowGaps is the caller's): the background, the compass
// letters С, З, В, Ю (which do not turn), the outer and inner outline in black, the wall band
// hatched in black from the four fill seeds (rising diagonal lines while PlanState is 1,
// horizontal lines while it is 0) and the wall numbers 1 to 4. Drawn without antialiasing.
// fontCorrection is subtracted from the font sizes (10 points for the letters, 8 for the numbers).
QImage DrawRoomPlan(const TRoom& room, int fontCorrection, const QColor& background = RoomPlanBackground);
