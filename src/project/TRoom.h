#pragma once

#include "FixedText.h"

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A point of the room plan in plan units: the room's centre at (0, 0), y pointing up.
struct TPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// One wall of a room.
//
//   name here          also written as (reports, heat-load sheet)
//   Length             Length
//   GlazingArea        Glazing
//   Orientation        Orient
//   Kind               Kind
//   Blinds             Blinds
//   NeighbourCooled    NeighbourCond
struct TWall {
    double Length = 0;                  // m
    double GlazingArea = 0;             // m²; 0 = no window
    FixedText<2> Orientation;           // one of the eight texts of OrientationTexts
    QChar Kind;                         // 'n' outer wall, 's' wall to an adjacent room
    std::uint8_t Blinds = 0;            // 1 = the window has blinds
    std::uint8_t NeighbourCooled = 0;   // 1 = the adjacent room is conditioned (kind 's' only)
    friend bool operator==(const TWall&, const TWall&) = default;
};

// One room of the planner's project.
//
//   name here          also written as (reports, heat-load sheet)
//   RoomTemp           Tr
//   OutdoorTemp        Ts
//   EquipmentGain      Qeq
//   LightingGain       Ql
//   FreshAir           Gven
//   TotalGain          "the room's total heat gain"
//   Walls[k].…         see TWall
struct TRoom {
    std::int32_t Number = 0;            // shown in the column "Номер"
    FixedText<30> Name;
    double Area = 0;                    // m²; 0 = not yet entered
    std::uint8_t RoomType = 0;          // Num of the room_ row; 0 = no type chosen
    double Height = 0;                  // m
    double RoomTemp = 0;                // °C
    double OutdoorTemp = 0;             // outdoor design temperature, °C
    double EquipmentGain = 0;           // W
    double LightingGain = 0;            // W
    std::int32_t FreshAir = 0;          // m³/h
    std::int32_t People = 0;
    std::array<TWall, 4> Walls{};       // walls 1 to 4 at [0] to [3]
    std::array<TPoint, 20> Outline1{};  // inner line of the wall band of the plan
    std::array<TPoint, 20> Outline2{};  // outer line of the wall band
    std::array<TPoint, 20> Outline3{};  // window line (only the eight window-edge points are used)
    std::array<TPoint, 4> PlanMarks1{}; // flood-fill points of the hatching
    std::array<TPoint, 4> PlanMarks2{}; // where the wall numbers are written
    std::array<TPoint, 4> PlanMarks3{}; // PlanMarks3..6 are only turned with the plan and saved
    std::array<TPoint, 4> PlanMarks4{};
    std::array<TPoint, 4> PlanMarks5{};
    std::array<TPoint, 4> PlanMarks6{};
    std::int32_t PlanState = 0;         // 1 axis-parallel plan, 0 turned by an odd number of 45° steps
    double LoadK1 = 0;                  // W/K, factor of the outdoor temperature
    double LoadK2 = 0;                  // W/K, factor of the room temperature
    double LoadK3 = 0;                  // W, fixed part of the total load
    double LoadK4 = 0;                  // W, fixed part of the sensible load
    double LoadK5 = 0;                  // kJ/kg, outdoor enthalpy line offset
    double LoadK6 = 0;                  // fresh-air flow / 3.6
    std::int32_t TotalGain = 0;         // W
    std::int32_t SensibleGain = 0;      // W
    friend bool operator==(const TRoom&, const TRoom&) = default;
};

using TRooms = std::vector<TRoom>;

// The eight directions a wall can face, clockwise from west; one step is 45°.
inline const std::array<QString, 8> OrientationTexts = {
    QStringLiteral("З"), QStringLiteral("СЗ"), QStringLiteral("С"), QStringLiteral("СВ"),
    QStringLiteral("В"), QStringLiteral("ЮВ"), QStringLiteral("Ю"), QStringLiteral("ЮЗ")};

// The index (0..7) of an orientation text; none for any other text.
std::optional<int> OrientationIndex(const QString& orientation);

// The orientation `steps` 45° steps clockwise from the given one (negative: anticlockwise).
// A text that is no orientation is returned unchanged.
QString OrientationStep(const QString& orientation, int steps);
