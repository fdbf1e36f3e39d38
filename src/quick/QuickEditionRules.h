#pragma once

#include "platform/Edition.h"
#include "selection/OutdoorUnits.h"

#include <QString>
#include <QStringList>

// What tells the two quick editions apart in the selection: the series of small systems with
// its 8 kW rule, the outdoor models exempt from it, the size limits of edition 2, the series and
// models that need no oil-trap note, the joint of a two-module outdoor unit and the unit types
// of the candidate filter. One value per edition, chosen by the edition's id.
struct QuickEditionRules {
    QString smallSeries;           // a system of this series takes one unit above index 71 at most
    QStringList exemptModels;      // outdoor models of the small series free of the 8 kW rule
    bool unitSizeLimits = false;   // the 20 kW limit of the small series, 1.5 kW of the others
    QStringList oilTrapFreeSeries; // choosing a unit of these series shows no oil-trap note
    QStringList oilTrapFreeModels; // nor choosing one of these models
    ModuleJointRule moduleJoints;  // which combined outdoor units keep their module-joint sizes
    QStringList unitTypes;         // the items of the candidates' type filter, "все" first

    static const QuickEditionRules& forEdition(EditionId id);
};

// The capacity-index ranges of the candidates' size filter, by item: 0 all, 1 below 40,
// 2 from 30 to below 50, 3 from 40 to below 60, 4 from 50 to below 100, 5 from 70.
inline const QStringList QuickSizeFilterItems = {QStringLiteral("все"),          QStringLiteral("до 40"),
                                                 QStringLiteral("от 30 до 50"),  QStringLiteral("то 40 до 60"),
                                                 QStringLiteral("от 50 до 100"), QStringLiteral("от 70")};
bool PassesSizeFilter(int item, double capIndex);
