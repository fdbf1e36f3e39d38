#pragma once

#include "catalogue/CatalogueTables.h"
#include "platform/NumberFormat.h"
#include "project/Project.h"

#include <QString>

#include <cstdint>

// The evaluation of every room slot of a calculated system (its units at the room's operating
// point, corrected for what the outdoor unit delivers at the system's planned load), and what
// the information panel shows of one slot.

// Evaluates every room slot of system `system` (CzvPom): each slot's enthalpy, load, humidity,
// capacities, verdict, light and verdict text, and each unit's capacities. The system changes
// only when the whole evaluation succeeded; HeatGainError or SelectionError otherwise (also
// for a system without any unit, which has nothing to rate). Slots without units get verdict 1
// with its text.
void CzvPom(Project& project, const CatalogueTables& tables, std::int32_t system);

// What the information panel shows for slot `slot` of system `system` (OtbrSys): the six
// value edits, the two temperature entries, the light picture's file name (in Bmp/) and the
// verdict text; `memo` is left unset when the memo keeps what it shows. A negative system or
// slot index, or a system without slots, gives the empty panel.
struct SlotPanelTexts {
    QString Edit12;  // required capacity, kW
    QString Edit14;  // obtained capacity, kW
    QString Edit29;  // required room temperature
    QString Edit30;  // obtained room temperature
    QString Edit17;  // required humidity, %
    QString Edit16;  // obtained humidity, %
    QString Edit5;   // room temperature entry
    QString Edit4;   // outdoor temperature entry
    QString light;   // "svetof_.bmp", "svetof_k.bmp", "svetof_zhl.bmp" or "svetof_z.bmp"
    bool memoSet = false;
    QString memo;
};
SlotPanelTexts OtbrSysTexts(const Project& project, std::int32_t system, std::int32_t slot, bool calculationTicked,
                            const NumberFormat& numbers);
