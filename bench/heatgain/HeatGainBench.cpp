// The operating point of one unit in one room, and the rating of every indoor unit of a
// catalogue of 60 models for one room (as the candidate list does it).
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLoader.h"
#include "heatgain/RoomOperatingPoint.h"


#include <benchmark/benchmark.h>

namespace {

TRoom officeRoom()
{
    TRoom room;
    room.RoomType = 1;
    room.OutdoorTemp = 35;
    room.LoadK1 = 50;
    room.LoadK2 = 50;
    room.LoadK3 = 3000;
    room.LoadK4 = 2500;
    room.LoadK5 = 0.5;
    room.LoadK6 = 100 / 3.6;
    return room;
}

// Sixty wall units whose capacity grows with the index and whose coils differ a little, so
// that wet and dry coils and the frost limit all occur.
QString sixtyIndoorModels()
{
    QString sql;
    for (int i = 0; i < 60; ++i) {
        const double index = 22 + 2 * i;
        const double dewPoint = -4 + 0.3 * i;
        sql += QStringLiteral(
                   "INSERT INTO VRVinS (Mod, Tip, Ind, Cap1, Cap2, Cap3, Cap4, Cap5, Cap6, "
                   "Adp1, Adp2, Adp3, Adp4, Adp5, Adp6, Heating, Price, Extra1, Extra2, "
                   "Ent1, Ent2, Ent3, Ent4, Ent5, Ent6, Prd1, Prd2, Prd3, Prd4, Prd5, Prd6, Extra3, Extra4) "
                   "VALUES ('W-%1', 'Настенный', %1, 0, 0, -0.02, %2, 0.05, 0, "
                   "0, 0, 0, %3, 0.2, 0, 3, 500, 0, 0, "
                   "0, 0, 0, %4, 0.3, 0, 0, 0, 0, 0, %3, 0.2, 0, 0);")
                   .arg(index)
                   .arg(index / 10)
                   .arg(dewPoint)
                   .arg(2 + 0.5 * i);
    }
    return sql;
}

const TCoefs& wetCoil()
{
    static const TCoefs coefs = [] {
        TCoefs c{};
        c[2] = -0.02L, c[3] = 2, c[4] = 0.05L, c[9] = 2, c[10] = 0.2L;
        c[15] = 11.78L, c[16] = 0.44L, c[22] = 2, c[23] = 0.2L;
        return c;
    }();
    return coefs;
}

void OperatingPointOfOneUnit(benchmark::State& state)
{
    const TRoom room = officeRoom();
    for (auto _ : state)
        benchmark::DoNotOptimize(RoomOperatingPoint(room, wetCoil(), 24));
}
BENCHMARK(OperatingPointOfOneUnit);

void RateSixtyIndoorUnitsForOneRoom(benchmark::State& state)
{
    const TestCatalogue file({sixtyIndoorModels()});
    Catalogue catalogue(file.path(), NumberFormat(QLatin1Char(',')));
    const CatalogueTables tables = LoadCatalogueTables(catalogue, IndoorModelOrder::ByTypeAndIndex);
    if (tables.IndoorModels.size() != 60) {
        state.SkipWithError("the catalogue has not sixty indoor models");
        return;
    }
    const TRoom room = officeRoom();
    for (auto _ : state) {
        double total = 0;
        for (const TIndoorModel& model : tables.IndoorModels)
            total += RoomOperatingPoint(room, model.Coefs, 24).Total;
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(RateSixtyIndoorUnitsForOneRoom)->Unit(benchmark::kMicrosecond);

}  // namespace

