#pragma once

#include "heatgain/RoomPlan.h"
#include "heatgain/RoomTypeCoefs.h"
#include "heatgain/SolarRadiation.h"
#include "project/Project.h"

// A room whose four walls face west, north, east and south, all to conditioned neighbours
// and without glazing: no wall adds anything until a test says so.
inline TRoom quietRoom()
{
    TRoom room;
    room.Name = QStringLiteral("Офис");
    room.Area = 20;
    room.Height = 3;
    room.RoomType = 2;
    room.RoomTemp = 24;
    room.OutdoorTemp = 30;
    const char* orientations[4] = {"З", "С", "В", "Ю"};
    for (int k = 0; k < 4; ++k) {
        TWall& wall = room.Walls[static_cast<std::size_t>(k)];
        wall.Length = k % 2 == 0 ? 5 : 4;
        wall.Orientation = QString::fromUtf8(orientations[k]);
        wall.Kind = QLatin1Char('s');
        wall.NeighbourCooled = 1;
    }
    return room;
}

inline CityValues moscow()
{
    CityValues city;
    city.CityIndex = 1;
    city.CityLat = 56;
    city.CityTem = 28.5;
    city.CityEnt = 54;
    city.CityDdhp = 5000;
    return city;
}

inline SolarRadiation sunAt56()
{
    return {100, 150, 300, 250, 200, 50};
}

// A room whose walls face west, north, east and south, with the plan of a new room.
inline TRoom newPlanRoom()
{
    TRoom room;
    const char* orientations[4] = {"З", "С", "В", "Ю"};
    for (std::size_t k = 0; k < 4; ++k)
        room.Walls[k].Orientation = QString::fromUtf8(orientations[k]);
    NewRoomPlan(room);
    return room;
}
