#pragma once

#include "quick/QuickEditionRules.h"
#include "quick/QuickSystems.h"
#include "project/Project.h"

#include <QString>

#include <vector>

// Small systems for the quick editions' rules, built in memory.

inline const QuickEditionRules& Pelora()
{
    return QuickEditionRules::forEdition(EditionId::PeloraQuick);
}

inline const QuickEditionRules& QtMax()
{
    return QuickEditionRules::forEdition(EditionId::QtMaxQuick);
}

// A unit whose total capacity is `kw` kW whatever the conditions (c3 of the polynomial) and
// whose apparatus dew point is 10 °C.
inline TBlocks UnitOf(double capIndex, double kw = 0, const QString& model = QStringLiteral("IN"))
{
    TBlocks unit;
    unit.Mod = model;
    unit.Tip = QStringLiteral("Настенный");
    unit.Ind = capIndex;
    unit.Coefs[3] = kw;
    unit.Coefs[9] = 10;
    return unit;
}

// A system of the series with the outdoor model and the units, at the default conditions,
// with limits that every count and index sum below 1000 passes.
inline TSystema SystemOf(const QString& series, const QString& outdoor, const std::vector<double>& indices)
{
    TSystema system(TMatrName::QuickWidth);
    system.Series = series;
    system.OutdoorModel = outdoor;
    system.IndoorTemp = DefaultIndoorTemp;
    system.OutdoorTemp = DefaultOutdoorTemp;
    system.HumidityPct = DefaultHumidityPct;
    UpdateIndoorEnthalpy(system);
    system.MinIndexSum = 0;
    system.MaxIndexSum = 1000;
    system.MinUnits = 1;
    system.MaxUnits = 50;
    system.MinLoad = 50;
    system.MaxLoad = 130;
    for (double ind : indices) {
        system.Blocks.push_back(UnitOf(ind));
        system.IndexSum += ind;
    }
    system.UnitCount = static_cast<std::int32_t>(system.Blocks.size());
    return system;
}
