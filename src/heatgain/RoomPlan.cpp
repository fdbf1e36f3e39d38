#include "RoomPlan.h"

#include "platform/NumberFormat.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

using Outline = std::array<TPoint, 20>;

// The outer line of a new room's wall band: the square ±70 with a pair of window-edge points
// at ±15 from the middle of each wall, each lying on its neighbour while the wall is closed.
constexpr Outline NewOuterOutline = {{{-70, 15}, {-70, 15}, {-70, 70}, {-15, 70}, {-15, 70},
                                      {15, 70},  {15, 70},  {70, 70},  {70, 15},  {70, 15},
                                      {70, -15}, {70, -15}, {70, -70}, {15, -70}, {15, -70},
                                      {-15, -70}, {-15, -70}, {-70, -70}, {-70, -15}, {-70, -15}}};

// The line in the middle of the band on which the window gaps open; only the window-edge points
// are used.
constexpr Outline NewWindowLine = [] {
    Outline line{};
    line[0] = {-65, 15};
    line[4] = {-15, 65};
    line[5] = {15, 65};
    line[9] = {65, 15};
    line[10] = {65, -15};
    line[14] = {15, -65};
    line[15] = {-15, -65};
    line[19] = {-65, -15};
    return line;
}();

// The inner line is the outer one with 60 in place of 70.
constexpr Outline NewInnerOutline = [] {
    Outline line = NewOuterOutline;
    for (TPoint& p : line) {
        if (p.x == 70 || p.x == -70)
            p.x = p.x / 70 * 60;
        if (p.y == 70 || p.y == -70)
            p.y = p.y / 70 * 60;
    }
    return line;
}();

// Each wall's two window-edge points and the neighbours they lie on while the wall is closed.
struct WindowEdges {
    std::size_t edge[2];
    std::size_t neighbour[2];
};

constexpr std::array<WindowEdges, 4> WallWindowEdges = {{
    {{0, 19}, {1, 18}},
    {{4, 5}, {3, 6}},
    {{9, 10}, {8, 11}},
    {{14, 15}, {13, 16}},
}};

void setWindowEdges(TRoom& room, const WindowEdges& w, bool open)
{
    for (int i = 0; i < 2; ++i) {
        const std::size_t e = w.edge[i];
        const std::size_t n = w.neighbour[i];
        room.Outline2[e] = open ? room.Outline3[e] : room.Outline2[n];
        room.Outline1[e] = open ? room.Outline3[e] : room.Outline1[n];
    }
}

std::int32_t roundedCoordinate(long double value)
{
    return static_cast<std::int32_t>(Round(value));
}

} // namespace

void NewRoomPlan(TRoom& room)
{
    room.PlanState = 1;
    room.Outline2 = NewOuterOutline;
    room.Outline1 = NewInnerOutline;
    room.Outline3 = NewWindowLine;
    room.PlanMarks1 = {{{-65, 65}, {65, 65}, {65, -65}, {-65, -65}}};
    room.PlanMarks2 = {{{-85, 5}, {-3, 85}, {85, 5}, {-3, -85}}};
}

void ApplyWindowGaps(TRoom& room)
{
    for (std::size_t k = 0; k < 4; ++k)
        setWindowEdges(room, WallWindowEdges[k], room.Walls[k].GlazingArea != 0);
}

void RotateRoomPlanPoints(std::span<TPoint> points, bool counterClockwise)
{
    const long double a = (counterClockwise ? -1.0L : 1.0L) * std::numbers::pi_v<long double> / 4;
    const long double c = std::cos(a);
    const long double s = std::sin(a);
    for (TPoint& p : points) {
        const long double x = p.x;
        const long double y = p.y;
        p.x = roundedCoordinate(x * c + y * s);
        p.y = roundedCoordinate(-x * s + y * c);
    }
}

void MapRoomPlanPoints(std::span<TPoint> points)
{
    for (TPoint& p : points) {
        p.x = p.x + 140;
        p.y = 140 - p.y;
    }
}

void TurnRoomPlan(TRoom& room, bool counterClockwise)
{
    // A stray value (a damaged file) counts as turned, so the flip always lands on 0 or 1.
    room.PlanState = room.PlanState == 1 ? 0 : 1;
    for (auto* outline : {&room.Outline1, &room.Outline2, &room.Outline3})
        RotateRoomPlanPoints(*outline, counterClockwise);
    for (auto* marks : {&room.PlanMarks1, &room.PlanMarks2, &room.PlanMarks3, &room.PlanMarks4,
                        &room.PlanMarks5, &room.PlanMarks6})
        RotateRoomPlanPoints(*marks, counterClockwise);

    const QString first = room.Walls[0].Orientation;
    if (!OrientationIndex(first))
        return;
    const int step = counterClockwise ? -1 : 1;
    for (int k = 0; k < 4; ++k)
        room.Walls[static_cast<std::size_t>(k)].Orientation = OrientationStep(first, step + 2 * k);
}
