#pragma once

#include "catalogue/CatalogueTables.h"
#include "project/Project.h"

#include <array>
#include <cstdint>
#include <span>

// The rating of indoor units in a room slot of a system: the coil that sets the room's
// operating point, a unit's total and sensible capacity at an air-on enthalpy, and a
// candidate's status and capacity factor for the candidate list. Capacities from the
// polynomials are in kW and are multiplied by 1000 for W. Nothing here writes the project.
//
// The temperatures of a slot are those of its room: Tr (RoomTemp) and To (OutdoorTemp).
// Functions that solve an operating point raise HeatGainError when it has no solution;
// missing outdoor performance rows raise SelectionError, and so does a rating that would
// divide by zero (a candidate of index 0, a system without capacity or without an index
// limit), naming the system.

// The reference outdoor unit that rates candidates while the system is not calculated:
// nine capacity rows (c0..c5 of a capacity polynomial), row k for the planned load 50 + 10·k %.
inline constexpr std::int32_t ReferenceLoad = 130;
inline constexpr std::int32_t ReferenceIndexSum = 38247;
extern const std::array<std::array<Extended, 6>, 9> ReferenceOutdoorRows;

// The coil that sets the operating point among `sets`, in order, at air temperature t: the
// set whose apparatus dew point at the enthalpy of air at t and 50 % is lowest, the earlier
// one on a tie. `sets` must not be empty (std::invalid_argument).
struct CoilChoice {
    std::size_t index = 0;   // position in `sets`
    Extended dewPoint = 0;   // its apparatus dew point, °C
};
CoilChoice ChooseCoil(std::span<const TCoefs* const> sets, Extended t, Extended outdoorTemp);

// The unit of the slot whose coil sets the operating point at t. SelectionError for a slot
// without units.
std::int32_t Bl_Fi100(const Project& project, std::int32_t system, std::int32_t slot, double t);

// The air-on enthalpy at which the slot settles with the candidate `set` added to its units
// (none left out), kJ/kg.
double Ir_Fi100(const Project& project, const TCoefs& set, std::int32_t system, std::int32_t slot);

// Total capacity of `set` at air-on enthalpy h in the slot's room, W.
Extended Qtc(const Project& project, const TCoefs& set, std::int32_t system, std::int32_t slot, double h);

// Sensible capacity of `set` at air-on enthalpy h in room `room`, kW.
Extended Qshc(const Project& project, const TCoefs& set, std::int32_t room, double h);
inline Extended Qshc_nIT(const Project& project, const TCoefs& set, std::int32_t room, double h)
{
    return Qshc(project, set, room, h);
}

// How candidates are rated: with the system's own outdoor unit while its calculation check
// box is ticked, else with the reference outdoor unit at the planned load of the list
// ComboBox6 (item k stands for 50 + 10·k %).
struct RatingConditions {
    bool systemCalculated = false;
    std::int32_t plannedLoadItem = -1;  // -1: no item chosen (mode A then raises SelectionError)
};

// A candidate's status (1 insufficient, 2 slightly insufficient, 3 optimal, 4 with a margin,
// 5 unsuitable) and the factor (≤ 1) by which the outdoor side scales its capacities.
struct CandidateRating {
    std::int32_t status = 0;
    double factor = 1;
};

// Rates the candidate `set` of capacity index `ind` for slot `slot` of system `system`, with
// unit `replaced` of the slot left out (-1 when the candidate is added). Where the grading by
// size leaves no status (a room without gain and a slot below 3000 W, or a slot capacity of
// exactly 2.5 times the gain) the candidate counts as one with a margin (4).
CandidateRating CzvKond(const Project& project, const CatalogueTables& tables, const TCoefs& set,
                        std::int32_t system, std::int32_t slot, std::int32_t replaced, double ind,
                        const RatingConditions& conditions);

// The row of an outdoor model's performance for planned load `load` % (50 … 130, a multiple
// of 10): the model's first entry in `perfs`. SelectionError when the model has no entry or no
// row for that load.
const std::array<Extended, 6>& OutdoorRowForLoad(const std::vector<TOutdoorPerf>& perfs, const QString& model,
                                                 int load);
