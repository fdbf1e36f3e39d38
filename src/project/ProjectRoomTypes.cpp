/*
 * Checks each room type other than 0 against the catalogue's room_ table, querying each distinct
 * type only once; the set keeps the types already found. The first room whose type has no row
 * throws FileFormatError naming that room.
 */
#include "ProjectRoomTypes.h"

#include "ProjectFileError.h"
#include "messages.h"
#include "catalogue/Catalogue.h"

#include <set>

void CheckProjectRoomTypes(Catalogue& catalogue, const TRooms& rooms)
{
    std::set<int> known;
    for (const TRoom& room : rooms) {
        const int type = room.RoomType;
        if (type == 0 || known.count(type))
            continue;
        catalogue.Zapros(QStringLiteral("Select Type from room_ where Num=? ORDER BY rowid"), {type});
        if (catalogue.MS_QT().Eof())
            throw FileFormatError(ProjectMessages::unknownRoomType(type, room.Name.text()));
        known.insert(type);
    }
}
