/*
 * Checks that the gap check names only the first room lacking an area and the first lacking a
 * type, area first.
 */
#include "heatgain/HeatGainGuard.h"
#include "heatgain/messages.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

TEST(HeatGainGuard, GapsNameTheFirstRoomOfEachKind)
{
    struct Room {
        int Number;
        double Area;
        int RoomType;
    };
    // Room 4 lacks both but is named only for type, since room 3 came first without area; room 5
    // goes unnamed.
    const QList<Room> rooms = {{1, 20, 1}, {3, 0, 2}, {4, 0, 0}, {5, 12, 0}};
    EXPECT_EQ(HeatGainGapMessages(rooms),
              QStringList({HeatGainMessages::roomWithoutArea(3), HeatGainMessages::roomWithoutType(4)}));
    EXPECT_EQ(HeatGainGapMessages(QList<Room>{{2, 0.001, 1}}), QStringList());
    EXPECT_EQ(HeatGainGapMessages(QList<Room>{}), QStringList());
}

}  // namespace
