#pragma once

#include "RoomTypeCoefs.h"
#include "platform/NumberFormat.h"
#include "project/Project.h"

#include <QString>

#include <vector>

class Catalogue;

// The cells of a room's row in the room grid as the user left them: number, name, type name
// and area (columns 1 to 4).
struct RoomGridRow {
    QString Number;
    QString Name;
    QString Type;
    QString Area;
};

// What a recalculation did, so that the heat-gain tab shows it.
struct ZapMassOutcome {
    bool TypeApplied = false;    // height and room temperature were taken from the new type
    bool DefaultsApplied = false;  // the type's defaults were applied to a room with walls (the
                                   // editor shows them when the room is the selected one)
    bool GainsComputed = false;  // components and gains were computed (area given)
};

// The room's design total and sensible heat gain in W from its stored components, with the
// room factor (0.7 for every type but 8), before rounding.
struct DesignGains {
    long double Total = 0;
    long double Sensible = 0;
};
DesignGains ComputeDesignGains(const TRoom& room);

// Recalculates room `index` completely: the city, the type's defaults when its type changed,
// the plan and defaults when its area changed, the load components and the gains. The room
// and the city change only when the whole recalculation succeeded; HeatGainError (or
// CatalogueError) leaves both as they were.
ZapMassOutcome ZapMass(Catalogue& catalogue, Project& project, int index, const RoomGridRow& row,
                       const QString& city, TRoomTypeCoefs& coefs, const NumberFormat& numbers);

// Recomputes only TotalGain and SensibleGain of room `index` from its stored components.
void TeploPrit(TRooms& rooms, int index);

// The city was changed: takes its climate and recalculates every room (grid[i] is room i's
// row). Each room is recalculated whole or not at all; an error stops at that room.
void ChCity(Catalogue& catalogue, Project& project, const QString& city, const std::vector<RoomGridRow>& grid,
            TRoomTypeCoefs& coefs, const NumberFormat& numbers);

// The defaults of the room's type: glazing of outer walls, equipment and lighting gains,
// people and fresh air, from its area, height and walls.
void ApplyRoomDefaults(TRoom& room, const TRoomTypeCoefs& coefs);

// The wall lengths of a rectangular plan of the room's area with the type's side ratio.
void DerivePlan(TRoom& room, const TRoomTypeCoefs& coefs);
