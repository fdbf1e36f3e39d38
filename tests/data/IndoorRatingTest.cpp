// Every indoor unit of the planner's catalogue, rated by the heat-gain formulas in a few typical
// rooms, delivers a positive capacity near its nominal one with a plausible sensible share.
#include "Catalogues.h"
#include "heatgain/RoomHeatGain.h"
#include "heatgain/RoomOperatingPoint.h"

namespace {

struct TypicalRoom {
    const char* type;
    const char* city;
    const char* area;
};

// Rooms of the types that make most of the planner's work, in a mild and in a hot humid city;
// the server room keeps its full gains.
const TypicalRoom TypicalRooms[] = {
    {"Офис", "Москва", "20"},
    {"Торговый зал", "Сочи", "80"},
    {"Жилая комната", "Астрахань", "18"},
    {"Серверная", "Москва", "30"},
};

// A room with its first wall outside, facing west, and the others to conditioned neighbours,
// recalculated from the catalogue as the heat-gain tab does when the city is chosen.
TRoom typicalRoom(Catalogue& catalogue, const TypicalRoom& typical)
{
    Project project;
    TRoom room;
    room.Area = QString::fromUtf8(typical.area).toDouble();
    const char* orientations[4] = {"З", "С", "В", "Ю"};
    for (int k = 0; k < 4; ++k) {
        TWall& wall = room.Walls[static_cast<std::size_t>(k)];
        wall.Orientation = QString::fromUtf8(orientations[k]);
        wall.Kind = QLatin1Char(k == 0 ? 'n' : 's');
        wall.NeighbourCooled = 1;
    }
    project.Rooms = {room};
    const RoomGridRow row{QStringLiteral("1"), QStringLiteral("Помещение"), QString::fromUtf8(typical.type),
                          QString::fromUtf8(typical.area)};
    TRoomTypeCoefs coefs;
    ChCity(catalogue, project, QString::fromUtf8(typical.city), {row}, coefs, NumberFormat());
    return project.Rooms[0];
}

TEST(IndoorRating, EveryPlannerUnitRatesNearItsNominalCapacity)
{
    OpenCatalogue open(BuiltCatalogues[0]);
    for (const TypicalRoom& typical : TypicalRooms) {
        const TRoom room = typicalRoom(open.catalogue(), typical);
        ASSERT_GT(room.TotalGain, 0) << typical.type;
        for (const TIndoorModel& model : open.tables().IndoorModels) {
            const std::string where = model.Mod.toStdString() + " in " + typical.type;
            TCoefs coefs;
            std::copy(model.Coefs.begin(), model.Coefs.end(), coefs.begin());
            const OperatingPoint point = RoomOperatingPoint(room, coefs, room.RoomTemp);
            const double nominal = double(model.Ind) / 10;  // kW
            EXPECT_GT(point.Total, 0.75 * nominal) << where;
            EXPECT_LT(point.Total, 1.25 * nominal) << where;
            EXPECT_GT(point.Sensible, 0.5 * point.Total) << where;
            EXPECT_LE(point.Sensible, point.Total) << where;
            EXPECT_GT(point.Humidity, 0.2) << where;
            EXPECT_LT(point.Humidity, 0.8) << where;
        }
    }
}

}  // namespace
