#pragma once

// Room records for the tests of the heat gains and the reports (header only: whoever includes
// it links the project library).

#include "project/TRoom.h"

#include <QString>

// A wall of `length` m with `glazing` m² of window facing `orientation`; kind 'n' is an outer
// wall, 's' a wall to an adjacent room (cooled or not).
inline TWall WallRecord(double length, double glazing, const char* orientation, char kind, bool blinds = false,
                        bool neighbourCooled = false)
{
    TWall w;
    w.Length = length;
    w.GlazingArea = glazing;
    w.Orientation = QString::fromUtf8(orientation);
    w.Kind = QLatin1Char(kind);
    w.Blinds = blinds ? 1 : 0;
    w.NeighbourCooled = neighbourCooled ? 1 : 0;
    return w;
}
