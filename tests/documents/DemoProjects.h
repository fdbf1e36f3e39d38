#pragma once

// The demo projects of the report tests and benchmarks and the catalogue rows their reports read.

#include "project/Project.h"

#include <QString>

// Opzii rows (codes, designations, prices, units, notes) and NeObsh lists of the demo models:
//   2200645 QCR-1 remote 120 у.е. (common); 2500105 QBJ-100 joint family "25??105" 45 у.е.;
//   3000210 copper pipe family "30??210", 7,5 у.е. per м; 3300001 mounting kit (code '3', no
//   designation); 2105010 snow hood and 2106010 bracket of QTM4-224; 2401001 drain pump of
//   QTC-56; QTD-28L has 3300001 as its own; QTMC-120 has no NeObsh row.
QString ReportCatalogueSql();

// The planner's demo project: five rooms and three balanced systems.
//   "Система1" QTM4-224 (5000 у.е.): room 101 with two QTD-28L (500 у.е.), room 102 with one
//     QTC-56 (800 у.е.); options 2200645 ×1, 2505105 ×2, 3002210 ×12,5 (common), 2105010 ×1,
//     2106010 ×0 (outdoor), 3300001 ×2 and ×2 (the QTD-28L), 2401001 ×1 (the QTC-56).
//   "Система2" QTM4-224: room 103 without units, room 104 with one QTD-28L; options 2200645,
//     2503105, 2105010, 2106010, 3300001, one each.
//   "Система3" QTMC-120 (2100 у.е.): room 105 with one QTD-28L; no options.
// Rooms 101..105 are "Кабинет 1".."Кабинет 5" with areas 18,5, 20, 12, 24, 30 m² and heat gains
// 2250, 2350, 1200, 2600, 3100 W. Each room is 3 m high at 24 °C with 32 °C outside, of type 1
// ("Офис"; room 105 type 8), with walls: 5 m outer to the south with a window of 2,4 + 0,3·k m²
// and blinds, 4 m outer to the west (room 103 with a 1,5 m² window), 5 m to a room not cooled,
// 4 m to a cooled room; equipment 300 + 50·k W, lighting 200 W, fresh air 60 + 30·k m³/h,
// 1 + k mod 3 people (k = 0 for room 101). The city: latitude 55, 28 °C, 54 kJ/kg, ddhp 4551;
// the catalogue holds room_ rows 1 and 8 and the radiation_ row of latitude 55.
// Unit capacities: QTD-28L 2250 W total, 1900 W sensible, 3,2 kW heating; QTC-56 5550 W,
// 4300 W, 6,3 kW. The slot of room index i has the humidity 0,45 + 0,01·i.
Project DemoPlannerProject();

// A quick editions' project: "Офис" (QTM4-224, three units with places "Приемная",
// "Кабинет", "Переговорная") and "Склад" (QTMC-120, one unit without a place name); unit
// types in lower case as the QT MAX catalogue stores them.
Project DemoQuickProject();

// A room slot holding the unit, in a room of its own added to the project: the demo's rooms over
// again, numbered on from 101, at a humidity of 50 %.
TNum DemoRoomSlot(Project& project, const TBlocks& unit);
