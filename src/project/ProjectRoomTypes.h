#pragma once

#include "TRoom.h"

class Catalogue;

// The room types of a project read from a file must be types the catalogue holds (a Num of
// room_): a room of a type it lacks would show no type and could not be computed. Type 0, none
// chosen, passes. Throws FileFormatError naming the first room whose type is missing,
// CatalogueError when the catalogue fails.
void CheckProjectRoomTypes(Catalogue& catalogue, const TRooms& rooms);
