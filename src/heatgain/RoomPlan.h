#pragma once

#include "project/TRoom.h"

#include <span>

// The plan of a room as the heat-gain tab shows it: a square room whose four walls are a band
// between an outer and an inner outline, with a window gap in the middle of each wall that has
// glazing. The plan is a schematic: it follows neither the wall lengths nor the glazing areas.
// Plan points are integers with the room's centre at (0, 0) and y pointing up; the picture is
// RoomPlanWidth × RoomPlanHeight pixels and shows point (x, y) at pixel (x + 140, 140 − y).

inline constexpr int RoomPlanWidth = 320;
inline constexpr int RoomPlanHeight = 270;

// The points of a new room's plan (outlines, window line, fill seeds, wall-number positions)
// and PlanState 1. PlanMarks3 … PlanMarks6 are left as they are.
void NewRoomPlan(TRoom& room);

// Opens the band at the window of every wall that has glazing (its two window-edge points in
// Outline1 and Outline2 take the points of Outline3) and closes it at every other wall (each
// edge point takes the value of its neighbour in the same outline).
void ApplyWindowGaps(TRoom& room);

// Turns the points about (0, 0) by 45°, counter-clockwise or clockwise; each coordinate is
// computed in extended precision and rounded to the nearest integer, halves to even.
void RotateRoomPlanPoints(std::span<TPoint> points, bool counterClockwise);

// Plan units to picture pixels: x + 140, 140 − y.
void MapRoomPlanPoints(std::span<TPoint> points);

// One 45° turn of the room: PlanState flips between 1 and 0, the three outlines and the six
// mark arrays turn, and wall 1 faces one step further (counter-clockwise: one step back in the
// orientation table), walls 2, 3 and 4 two, four and six steps beyond wall 1. When wall 1's
// orientation is no text of the table, the orientations are left as they are.
void TurnRoomPlan(TRoom& room, bool counterClockwise);
