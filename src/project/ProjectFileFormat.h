#pragma once

#include <QChar>

// The planner's project file (.ppo): Windows-1251 lines ended by CR LF. The first line is the
// mark and the version ("#1408"); files of the oldest form have no such line and begin with the
// city index.
namespace ProjectFileFormat {

inline constexpr int ProjectVersion = 1408;      // the version the writer writes
inline constexpr int PrevProjectVersion = 1407;  // the version before it, taken without a question
inline constexpr char16_t CurrentMark = u'#';    // a file of the current release
inline constexpr char16_t EarlierMark = u'*';    // an earlier release of the version: no adapter codes
inline constexpr char16_t ItemSeparator = u';';  // after every item of a wall, list or matrix line

inline constexpr int RoomNameWidth = 30;
inline constexpr int OutlinePoints = 20;         // Outline1..3
inline constexpr int PlanMarkPoints = 4;         // PlanMarks1..6

// Counts read from a file are refused above these limits before anything is sized from them.
// They lie far beyond any real building and keep a damaged file from asking for gigabytes.
inline constexpr int MaxRooms = 10000;
inline constexpr int MaxSystems = 1000;
inline constexpr int MaxSlots = 1000;            // room slots of one system
inline constexpr int MaxSlotUnits = 100;         // indoor units of one room slot
inline constexpr int MaxUnitCount = 500;         // indoor units of one system: its scheme is n × n
inline constexpr int MaxModules = 4;             // modules of a combined outdoor unit

}  // namespace ProjectFileFormat
