/*
 * Checks the room-plan geometry in plan units centred on (0, 0). NewRoomPlan lays out a square
 * band, ApplyWindowGaps opens and closes a glazed wall, RotateRoomPlanPoints turns points by 45°
 * with rounding, and MapRoomPlanPoints converts plan units to pixels. TurnRoomPlan turns every
 * point array, steps the wall orientations and flips PlanState. Expected coordinates are written
 * out point by point, so a change in rounding or point order fails at a specific index.
 */
#include "heatgain/RoomPlan.h"

#include "HeatGainFixtures.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// Found by GoogleTest through the point's own (global) namespace.
static void PrintTo(const TPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

std::vector<QString> orientationsOf(const TRoom& room)
{
    std::vector<QString> texts;
    for (const TWall& wall : room.Walls)
        texts.push_back(wall.Orientation);
    return texts;
}

// Converts UTF-8 literals so the Cyrillic orientation texts compare as QString.
std::vector<QString> texts(std::initializer_list<const char*> utf8)
{
    std::vector<QString> result;
    for (const char* t : utf8)
        result.push_back(QString::fromUtf8(t));
    return result;
}

TEST(RoomPlan, NewRoomIsAClosedSquareBand)
{
    TRoom room;
    room.PlanMarks3[0] = {7, 7};
    NewRoomPlan(room);

    // Twenty points run clockwise from the left wall with corners at ±70. Each gap edge sits at
    // ±15 and repeats a neighbouring point, for example 0 and 1, or 19 and 18.
    const std::array<TPoint, 20> outer = {{{-70, 15}, {-70, 15}, {-70, 70}, {-15, 70}, {-15, 70},
                                           {15, 70}, {15, 70}, {70, 70}, {70, 15}, {70, 15},
                                           {70, -15}, {70, -15}, {70, -70}, {15, -70}, {15, -70},
                                           {-15, -70}, {-15, -70}, {-70, -70}, {-70, -15}, {-70, -15}}};
    // The inner line repeats the outer layout at ±60, 10 units inside.
    const std::array<TPoint, 20> inner = {{{-60, 15}, {-60, 15}, {-60, 60}, {-15, 60}, {-15, 60},
                                           {15, 60}, {15, 60}, {60, 60}, {60, 15}, {60, 15},
                                           {60, -15}, {60, -15}, {60, -60}, {15, -60}, {15, -60},
                                           {-15, -60}, {-15, -60}, {-60, -60}, {-60, -15}, {-60, -15}}};
    // Outline3 holds the band's midline at ±65 only for the eight gap edges; the other twelve
    // points stay zero.
    std::array<TPoint, 20> window{};
    window[0] = {-65, 15};
    window[4] = {-15, 65};
    window[5] = {15, 65};
    window[9] = {65, 15};
    window[10] = {65, -15};
    window[14] = {15, -65};
    window[15] = {-15, -65};
    window[19] = {-65, -15};

    EXPECT_EQ(room.PlanState, 1);
    EXPECT_EQ(room.Outline2, outer);
    EXPECT_EQ(room.Outline1, inner);
    EXPECT_EQ(room.Outline3, window);
    // PlanMarks1 lie mid-band at each corner and serve as the hatch seeds in the picture test.
    // PlanMarks2 sit outside the band where the wall numbers are drawn: (−85, 5) maps to pixel
    // (55, 135).
    EXPECT_EQ(room.PlanMarks1, (std::array<TPoint, 4>{{{-65, 65}, {65, 65}, {65, -65}, {-65, -65}}}));
    EXPECT_EQ(room.PlanMarks2, (std::array<TPoint, 4>{{{-85, 5}, {-3, 85}, {85, 5}, {-3, -85}}}));
    // NewRoomPlan leaves PlanMarks3 as it was.
    EXPECT_EQ(room.PlanMarks3[0], (TPoint{7, 7}));

    // Without glazing every window-edge point already lies on its neighbour.
    const TRoom closed = room;
    ApplyWindowGaps(room);
    EXPECT_EQ(room, closed);
}

struct GapCase {
    std::size_t wall;  // 0-based
    std::size_t edges[2];
    std::size_t neighbours[2];
};

class RoomPlanWindowGap : public testing::TestWithParam<GapCase> {};

TEST_P(RoomPlanWindowGap, OpensOnlyTheGlazedWallAndClosesAgain)
{
    const GapCase& c = GetParam();
    TRoom room = newPlanRoom();
    const TRoom closed = room;
    room.Walls[c.wall].GlazingArea = 1.5;
    ApplyWindowGaps(room);

    // A glazed wall pulls both its outer and inner edge points onto the window line, opening the
    // gap, while each duplicate neighbour stays where it was.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(room.Outline2[c.edges[i]], room.Outline3[c.edges[i]]);
        EXPECT_EQ(room.Outline1[c.edges[i]], room.Outline3[c.edges[i]]);
        EXPECT_EQ(room.Outline2[c.neighbours[i]], closed.Outline2[c.neighbours[i]]);
    }
    for (std::size_t i = 0; i < 20; ++i) {
        if (i != c.edges[0] && i != c.edges[1]) {
            EXPECT_EQ(room.Outline2[i], closed.Outline2[i]) << "point " << i;
            EXPECT_EQ(room.Outline1[i], closed.Outline1[i]) << "point " << i;
        }
    }

    // Setting the glazing back to zero restores every point, so repeated calls do not accumulate
    // gaps.
    room.Walls[c.wall].GlazingArea = 0;
    ApplyWindowGaps(room);
    EXPECT_EQ(room, closed);
}

// Edge pairs follow the outline order: left wall 0 and 19, top 4 and 5, right 9 and 10, bottom 14
// and 15.
INSTANTIATE_TEST_SUITE_P(RoomPlan, RoomPlanWindowGap,
                         testing::Values(GapCase{0, {0, 19}, {1, 18}}, GapCase{1, {4, 5}, {3, 6}},
                                         GapCase{2, {9, 10}, {8, 11}}, GapCase{3, {14, 15}, {13, 16}}));

struct RotationCase {
    TPoint from;
    bool counterClockwise;
    TPoint to;
};

class RoomPlanRotation : public testing::TestWithParam<RotationCase> {};

// (x ± y)/√2 is never a half for integers, so each value is the nearest integer of the
// exact turn; a point on a diagonal lands exactly on an axis.
TEST_P(RoomPlanRotation, TurnsAboutTheCentreAndRounds)
{
    std::array<TPoint, 1> points = {GetParam().from};
    RotateRoomPlanPoints(points, GetParam().counterClockwise);
    EXPECT_EQ(points[0], GetParam().to);
}

// Clockwise maps (x, y) to ((x + y)/√2, (y − x)/√2): (−70, 15) gives (−38.9, 60.1), rounded to
// (−39, 60), and (70, 70) gives (98.99, 0), rounded to (99, 0).
INSTANTIATE_TEST_SUITE_P(
    RoomPlan, RoomPlanRotation,
    testing::Values(RotationCase{{-70, 15}, false, {-39, 60}}, RotationCase{{-70, 15}, true, {-60, -39}},
                    RotationCase{{70, 70}, false, {99, 0}}, RotationCase{{70, 70}, true, {0, 99}},
                    RotationCase{{-65, 65}, false, {0, 92}}, RotationCase{{1, 0}, true, {1, 1}},
                    RotationCase{{1, 0}, false, {1, -1}}, RotationCase{{0, 0}, true, {0, 0}}));

TEST(RoomPlan, EightTurnsMayDriftByRounding)
{
    std::array<TPoint, 3> points = {{{-70, 15}, {-85, 5}, {-65, 15}}};
    for (int i = 0; i < 8; ++i)
        RotateRoomPlanPoints(points, false);
    // Eight 45° turns make a full circle, but rounding at each step moves (−85, 5) to (−86, 5) and
    // (−65, 15) to (−65, 16), while (−70, 15) returns exactly.
    EXPECT_EQ(points, (std::array<TPoint, 3>{{{-70, 15}, {-86, 5}, {-65, 16}}}));
}

TEST(RoomPlan, MapsPlanUnitsToPixels)
{
    std::array<TPoint, 3> points = {{{0, 0}, {-70, 70}, {15, -65}}};
    MapRoomPlanPoints(points);
    // x maps to x + 140 and y to 140 − y, so the centre lands on pixel (140, 140) and up in the
    // plan is up in the picture.
    EXPECT_EQ(points, (std::array<TPoint, 3>{{{140, 140}, {70, 70}, {155, 205}}}));
}

struct TurnCase {
    const char* name;
    std::vector<bool> turns;  // true: counter-clockwise
    std::vector<QString> orientations;
    int planState;
};

void PrintTo(const TurnCase& c, std::ostream* os)
{
    *os << c.name;
}

class RoomPlanTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(RoomPlanTurn, StepsTheOrientationsAndFlipsTheState)
{
    TRoom room = newPlanRoom();
    for (bool counterClockwise : GetParam().turns)
        TurnRoomPlan(room, counterClockwise);
    EXPECT_EQ(orientationsOf(room), GetParam().orientations);
    EXPECT_EQ(room.PlanState, GetParam().planState);
}

// Each turn steps every orientation one place along a cycle of eight texts and flips PlanState,
// which NewRoomPlan sets to 1. Eight turns either way restore the start, and one turn each way
// cancels out.
INSTANTIATE_TEST_SUITE_P(
    RoomPlan, RoomPlanTurn,
    testing::Values(
        TurnCase{"clockwise", {false}, texts({"СЗ", "СВ", "ЮВ", "ЮЗ"}), 0},
        TurnCase{"clockwiseTwice", {false, false}, texts({"С", "В", "Ю", "З"}), 1},
        TurnCase{"counterClockwise", {true}, texts({"ЮЗ", "СЗ", "СВ", "ЮВ"}), 0},
        TurnCase{"thereAndBack", {true, false}, texts({"З", "С", "В", "Ю"}), 1},
        TurnCase{"eightClockwise", std::vector<bool>(8, false), texts({"З", "С", "В", "Ю"}), 1},
        TurnCase{"eightCounterClockwise", std::vector<bool>(8, true), texts({"З", "С", "В", "Ю"}), 1}),
    [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST(RoomPlan, TurnMovesEveryPointArray)
{
    TRoom room = newPlanRoom();
    room.PlanMarks3[0] = {-70, 15};
    room.PlanMarks6[3] = {-70, 15};
    TurnRoomPlan(room, false);

    // Every array turns clockwise by 45°: the inner corner (−60, 60) becomes (0, 84.85), rounded
    // to (0, 85), and the label (−85, 5) becomes (−56.6, 63.6), rounded to (−57, 64).
    EXPECT_EQ(room.Outline2[2], (TPoint{0, 99}));
    EXPECT_EQ(room.Outline1[2], (TPoint{0, 85}));
    EXPECT_EQ(room.Outline3[0], (TPoint{-35, 57}));
    EXPECT_EQ(room.PlanMarks1[0], (TPoint{0, 92}));
    EXPECT_EQ(room.PlanMarks2[0], (TPoint{-57, 64}));
    EXPECT_EQ(room.PlanMarks3[0], (TPoint{-39, 60}));
    // The last element of PlanMarks6 is turned too, so the whole array is covered.
    EXPECT_EQ(room.PlanMarks6[3], (TPoint{-39, 60}));
}

// Wall 1 sets the others: walls that were out of step come out 90° apart.
TEST(RoomPlan, TurnTakesTheOtherWallsFromWallOne)
{
    TRoom room = newPlanRoom();
    room.Walls[2].Orientation = QStringLiteral("С");
    TurnRoomPlan(room, false);
    // The result matches the plain clockwise case, so wall 3's out-of-step text was replaced by
    // one derived from wall 1.
    EXPECT_EQ(orientationsOf(room), texts({"СЗ", "СВ", "ЮВ", "ЮЗ"}));
}

TEST(RoomPlan, TurnKeepsOrientationsWhenWallOneHasNone)
{
    TRoom room = newPlanRoom();
    room.Walls[0].Orientation = QString();
    TurnRoomPlan(room, true);
    // With wall 1 blank no orientation changes, yet the points still turn: (−70, 70)
    // counter-clockwise becomes (−99, 0).
    EXPECT_EQ(orientationsOf(room), texts({"", "С", "В", "Ю"}));
    EXPECT_EQ(room.Outline2[2], (TPoint{-99, 0}));
}

TEST(RoomPlan, TurnSetsAStrayPlanStateToZeroOrOne)
{
    TRoom room = newPlanRoom();
    room.PlanState = 5;
    TurnRoomPlan(room, false);
    // From 5 the first turn gives 1 and the next gives 0, so an out-of-range state rejoins the 0/1
    // cycle.
    EXPECT_EQ(room.PlanState, 1);
    TurnRoomPlan(room, false);
    EXPECT_EQ(room.PlanState, 0);
}

} // namespace
