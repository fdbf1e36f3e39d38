#include "heatgain/RoomPlanPicture.h"

#include "heatgain/RoomPlan.h"

#include "HeatGainFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

bool blackAt(const QImage& image, int x, int y)
{
    return (image.pixel(x, y) & 0x00FFFFFF) == 0;
}

int blackIn(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += blackAt(image, x, y) ? 1 : 0;
    }
    return count;
}

// Every pixel of the area for which `inside` holds is black exactly when it lies on a hatch
// line; returns how many such pixels are black.
int expectHatch(const QImage& image, const std::function<bool(int, int)>& inside,
                const std::function<bool(int, int)>& onLine)
{
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!inside(x, y))
                continue;
            EXPECT_EQ(blackAt(image, x, y), onLine(x, y)) << "pixel " << x << ", " << y;
            black += blackAt(image, x, y) ? 1 : 0;
        }
    }
    return black;
}

// The closed band of a new room: between the outer line (pixels 70 and 210) and the inner line
// (pixels 80 and 200), lines excluded.
bool inAxisBand(int x, int y)
{
    const bool inOuter = x > 70 && x < 210 && y > 70 && y < 210;
    const bool inInner = x >= 80 && x <= 200 && y >= 80 && y <= 200;
    return inOuter && !inInner;
}

bool onRisingDiagonal(int x, int y)
{
    return (x + y) % 8 == 0;
}

TEST(RoomPlanPicture, NewRoomIsASquareBandHatchedDiagonally)
{
    const QImage image = DrawRoomPlan(newPlanRoom(), 0);
    ASSERT_EQ(image.size(), QSize(RoomPlanWidth, RoomPlanHeight));

    for (QPoint corner : {QPoint(0, 0), QPoint(319, 0), QPoint(0, 269), QPoint(319, 269)})
        EXPECT_EQ(image.pixelColor(corner), RoomPlanBackground);
    for (QPoint corner : {QPoint(70, 70), QPoint(210, 70), QPoint(210, 210), QPoint(70, 210), QPoint(80, 80),
                          QPoint(200, 80), QPoint(200, 200), QPoint(80, 200)})
        EXPECT_TRUE(blackAt(image, corner.x(), corner.y())) << corner.x() << ", " << corner.y();

    EXPECT_GT(expectHatch(image, inAxisBand, onRisingDiagonal), 0);
    EXPECT_EQ(blackIn(image, QRect(QPoint(81, 81), QPoint(199, 199))), 0);
}

// After one turn the square stands on a corner: the outer corners lie 99 units from the centre,
// the inner ones 85.
TEST(RoomPlanPicture, TurnedRoomIsHatchedHorizontally)
{
    TRoom room = newPlanRoom();
    TurnRoomPlan(room, false);
    const QImage image = DrawRoomPlan(room, 0);

    EXPECT_TRUE(blackAt(image, 140, 140 - 99));
    EXPECT_TRUE(blackAt(image, 140 + 99, 140));
    const auto inTurnedBand = [](int x, int y) {
        const int distance = std::abs(x - 140) + std::abs(y - 140);
        return distance >= 88 && distance <= 96;
    };
    EXPECT_GT(expectHatch(image, inTurnedBand, [](int, int y) { return y % 8 == 0; }), 0);
    EXPECT_EQ(blackIn(image, QRect(QPoint(110, 110), QPoint(170, 170))), 0);
}

// The window on wall 2 splits the top wall: the gap is 30 units wide (pixels 125 to 155) with
// the window line on the middle of the band (pixel row 75); the other walls stay closed.
TEST(RoomPlanPicture, WindowGapOnWallTwoLeavesTheTopMiddleOpen)
{
    TRoom room = newPlanRoom();
    room.Walls[1].GlazingArea = 2;
    ApplyWindowGaps(room);
    const QImage image = DrawRoomPlan(room, 0);

    for (int x = 125; x <= 155; ++x)
        EXPECT_TRUE(blackAt(image, x, 75)) << "window line at " << x;
    EXPECT_EQ(blackIn(image, QRect(QPoint(126, 71), QPoint(154, 74))), 0);
    EXPECT_EQ(blackIn(image, QRect(QPoint(126, 76), QPoint(154, 79))), 0);

    const auto bandBesideTheGap = [](int x, int y) {
        return inAxisBand(x, y) && (y >= 80 || x < 125 || x > 155);
    };
    EXPECT_GT(expectHatch(image, bandBesideTheGap, onRisingDiagonal), 0);
}

TEST(RoomPlanPicture, SeedOutsideThePictureOrOnALineHatchesNothing)
{
    for (TPoint seed : {TPoint{500, 500}, TPoint{-200, 0}, TPoint{-70, 70}}) {
        TRoom room = newPlanRoom();
        room.PlanMarks1.fill(seed);
        const QImage image = DrawRoomPlan(room, 0);
        EXPECT_EQ(expectHatch(image, inAxisBand, [](int, int) { return false; }), 0)
            << "seed " << seed.x << ", " << seed.y;
    }
}

struct TextCase {
    const char* name;
    QPoint topLeft;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class RoomPlanPictureText : public testing::TestWithParam<TextCase> {};

// The letters and numbers sit outside the band, so any black pixel in a small box below and to
// the right of the position is theirs.
TEST_P(RoomPlanPictureText, IsWrittenAtItsPosition)
{
    EXPECT_GT(blackIn(DrawRoomPlan(newPlanRoom(), 0), QRect(GetParam().topLeft, QSize(10, 13))), 0);
}

INSTANTIATE_TEST_SUITE_P(
    RoomPlanPicture, RoomPlanPictureText,
    testing::Values(TextCase{"north", {135, 20}}, TextCase{"west", {15, 130}}, TextCase{"east", {260, 130}},
                    TextCase{"south", {135, 250}}, TextCase{"wall1", {55, 135}}, TextCase{"wall2", {137, 55}},
                    TextCase{"wall3", {225, 135}}, TextCase{"wall4", {137, 225}}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(RoomPlanPicture, FontCorrectionMakesTheTextSmaller)
{
    const QRect north(QPoint(135, 20), QSize(16, 18));
    EXPECT_LT(blackIn(DrawRoomPlan(newPlanRoom(), 5), north), blackIn(DrawRoomPlan(newPlanRoom(), 0), north));
}

} // namespace
