#pragma once

// Units, rooms and outdoor rows for the tests of the rating, the verdicts and the candidates.

#include "catalogue/CatalogueTables.h"
#include "project/Project.h"

#include <QString>

#include <gtest/gtest.h>

inline const QString DefaultOutdoorModel = QStringLiteral("QTM4-224");

// A wall unit of the catalogue's wall series, its capacity scaled to the index; `dew` moves
// its apparatus dew point (the series has −2.7, lower is colder).
inline TCoefs wallUnit(double ind, double dew = -2.7)
{
    TCoefs c{};
    c[2] = -0.0012L * ind, c[3] = -0.0014L * ind, c[4] = 0.003L * ind;
    c[8] = 0.05L, c[9] = dew, c[10] = 0.25L;
    c[12] = 0.00107349L, c[13] = 0.000107349L, c[14] = 0.062538808L;
    c[15] = 6.483774684L, c[16] = 0.31269404L, c[17] = 0.002683725L;
    c[18] = 0.05L, c[22] = dew, c[23] = 0.25L;
    return c;
}

// A placed unit of that series, or with the given coefficients.
inline TBlocks placed(double ind, double dew = -2.7)
{
    TBlocks unit;
    unit.Ind = ind;
    unit.Coefs = wallUnit(ind, dew);
    return unit;
}

inline TBlocks placed(const TCoefs& coefs, double ind)
{
    TBlocks unit;
    unit.Ind = ind;
    unit.Coefs = coefs;
    return unit;
}

// An office of about 2.8 kW at 24 °C with 35 °C outside.
inline TRoom officeRoom(std::int32_t totalGain = 2700)
{
    TRoom room;
    room.RoomType = 1;
    room.RoomTemp = 24;
    room.OutdoorTemp = 35;
    room.LoadK1 = 50;
    room.LoadK2 = 50;
    room.LoadK3 = 3000;
    room.LoadK4 = 2500;
    room.LoadK5 = 0.5;
    room.LoadK6 = 100 / 3.6;
    room.TotalGain = totalGain;
    return room;
}

// The capacity rows of the catalogue's 22.4 kW outdoor unit, scaled, row n for load 40 + 10·n %.
inline TOutdoorPerf outdoorRows(Extended scale = 1, const QString& model = DefaultOutdoorModel)
{
    TOutdoorPerf perf;
    perf.Mod = model;
    for (std::size_t n = 0; n < 9; ++n) {
        const Extended share = scale * (n + 5) / 10;
        perf.Rows[n] = {0, 0, -0.168L * share, 1.0192L * share, 0.336L * share, 0};
    }
    return perf;
}

// Rows that deliver a constant (n + 1) kW at load 50 + 10·n %, whatever the air.
inline TOutdoorPerf steppedRows(const QString& model = DefaultOutdoorModel)
{
    TOutdoorPerf perf;
    perf.Mod = model;
    for (std::size_t n = 0; n < 9; ++n)
        perf.Rows[n] = {0, 0, 0, Extended(n + 1), 0, 0};
    return perf;
}

inline CatalogueTables tablesWith(const TOutdoorPerf& perf)
{
    CatalogueTables tables;
    tables.OutdoorPerfs = {perf};
    return tables;
}

// UnitCount, IndexSum and SysPrice agree with the units present.
inline void expectSumsMatchUnits(const TSystema& system)
{
    int count = 0;
    double indices = 0;
    double prices = system.OutdoorPrice;
    for (const TNum& slot : system.Slots)
        for (const TBlocks& unit : slot.Blocks) {
            ++count;
            indices += unit.Ind;
            prices += unit.Price;
        }
    EXPECT_EQ(system.UnitCount, count);
    EXPECT_DOUBLE_EQ(system.IndexSum, indices);
    EXPECT_DOUBLE_EQ(system.SysPrice, prices);
}
