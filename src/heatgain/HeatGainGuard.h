#pragma once

#include "messages.h"

#include <QString>
#include <QStringList>

// What keeps the user on the heat-gain tab: the first room, in order, whose area is exactly 0,
// and then, independently, the first room that has no room type (0). One message for each kind
// of gap found; none when every room is complete. Works on any sequence of room records with
// the fields Number, Area and RoomType.
template <class Rooms>
QStringList HeatGainGapMessages(const Rooms& rooms)
{
    QStringList messages;
    for (const auto& room : rooms) {
        if (room.Area == 0) {
            messages.append(HeatGainMessages::roomWithoutArea(room.Number));
            break;
        }
    }
    for (const auto& room : rooms) {
        if (room.RoomType == 0) {
            messages.append(HeatGainMessages::roomWithoutType(room.Number));
            break;
        }
    }
    return messages;
}
