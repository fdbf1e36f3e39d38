// Every indoor unit of the planner's catalogue, rated by the heat-gain formulas in a few typical
// rooms, delivers a positive capacity near its nominal one with a plausible sensible share; and
// every indoor unit of every catalogue rates near its nominal capacity at the nominal point in
// each edition that reads it, as that edition rates it.
#include "Catalogues.h"
#include "heatgain/MoistAir.h"
#include "heatgain/RoomHeatGain.h"
#include "heatgain/RoomOperatingPoint.h"
#include "platform/Edition.h"
#include "quick/QuickCandidates.h"
#include "quick/QuickSystems.h"
#include "quick/QuickUnits.h"
#include "selection/IndoorRating.h"

#include <map>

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

// The nominal point: room air at 24 °C and 50 %, 35 °C outside. A unit of capacity index I is
// rated I / 10 kW there; every edition must show it within a few percent of that.
constexpr double NominalRoomTemp = 24;
constexpr int NominalHumidityPct = 50;
constexpr double NominalOutdoorTemp = 35;
constexpr double NominalTolerance = 0.03;

struct EditionCatalogue {
    const char* name;
    const Edition& (*edition)();
    BuiltCatalogue catalogue;
};

const EditionCatalogue EditionCatalogues[] = {
    {"QT MAX Planner", &Edition::planner, {"1.mdb", IndoorModelOrder::ByTypeAndIndex, {}, {}, {}, {}}},
    {"PELora Quick", &Edition::peloraQuick, {"2.mdb", IndoorModelOrder::ByModel, {}, {}, {}, {}}},
    {"QT MAX Quick", &Edition::qtmaxQuick, {"1.mdb", IndoorModelOrder::ByModel, {}, {}, {}, {}}},
};

// The planner rates a unit in a room slot: its total capacity (Qtc) and sensible capacity (Qshc)
// at the air-on enthalpy of the room air.
std::pair<double, double> plannerRating(const TIndoorModel& model)
{
    Project project;
    TRoom room;
    room.RoomTemp = NominalRoomTemp;
    room.OutdoorTemp = NominalOutdoorTemp;
    project.Rooms = {room};
    TSystema& system = project.Systems.emplace_back();
    system.Slots.emplace_back().Room = 0;
    TCoefs coefs;
    std::copy(model.Coefs.begin(), model.Coefs.end(), coefs.begin());
    const double h = double(EnthalpyFromHumidity(NominalRoomTemp, NominalHumidityPct / 100.0L));
    return {double(Qtc(project, coefs, 0, 0, h)), double(1000 * Qshc(project, coefs, 0, h))};
}

// A quick edition lists the candidates of a system at its stated conditions; the outdoor unit
// is the catalogue's largest, which takes any one candidate in full. The capacity cell reads
// "total/sensible" in whole watts.
std::map<QString, std::pair<double, double>> quickRatings(Catalogue& catalogue, const Edition& edition)
{
    Project project;
    Selection selection;
    AppendQuickSystem(project, selection, QString());
    TSystema& system = project.Systems[0];
    system.IndoorTemp = NominalRoomTemp;
    system.HumidityPct = NominalHumidityPct;
    system.OutdoorTemp = NominalOutdoorTemp;
    UpdateIndoorEnthalpy(system);
    catalogue.ZaprosN(QStringLiteral("select Mod from VRVoutS order by SIndMin desc"));
    ApplyQuickOutdoorUnit(catalogue, project, selection, catalogue.MS_QN.Fields(0).AsString(),
                          QuickEditionRules::forEdition(edition.id));
    const CandidateListing listing = ListQuickCandidates(system, catalogue.tables, -1, {}, PlannedLoad{},
                                                         std::nullopt, NumberFormat());
    EXPECT_FALSE(listing.failed);
    std::map<QString, std::pair<double, double>> ratings;
    for (const CandidateRow& row : listing.rows) {
        const QStringList parts = row.cells[4].split(QLatin1Char('/'));
        ratings[row.cells[2]] = {parts.value(0).toDouble(), parts.value(1).toDouble()};
    }
    return ratings;
}

TEST(IndoorRating, EveryUnitRatesNearItsNominalCapacityAtTheNominalPointInEveryEdition)
{
    for (const EditionCatalogue& e : EditionCatalogues) {
        SCOPED_TRACE(e.name);
        OpenCatalogue open(e.catalogue);
        const Edition& edition = e.edition();
        std::map<QString, std::pair<double, double>> listed;
        if (edition.isQuick())
            listed = quickRatings(open.catalogue(), edition);
        ASSERT_FALSE(open.tables().IndoorModels.empty());
        for (const TIndoorModel& model : open.tables().IndoorModels) {
            const std::string where = model.Mod.toStdString();
            const auto [total, sensible] = edition.isQuick() ? listed[model.Mod] : plannerRating(model);
            const double nominal = 100 * double(model.Ind);  // W
            EXPECT_NEAR(total, nominal, NominalTolerance * nominal) << where;
            EXPECT_GT(sensible, 0.6 * total) << where;
            EXPECT_LE(sensible, total) << where;
        }
    }
}

}  // namespace
