#pragma once

#include <QChar>

// The quick editions' project file (.rqk in edition 2, .ppq in edition 3): Windows-1251 lines
// ended by CR LF, one value a line. Line 1 is a one-character mark and the version ("#1408"),
// line 2 the number of systems ("systems:2"); a block of lines per system follows.
namespace QuickProjectFileFormat {

inline constexpr int ProjectVersion = 1408;      // the version the writer writes
inline constexpr int PrevProjectVersion = 1407;  // read by the Open button, with its capacity indices checked
inline constexpr char16_t CurrentMark = u'#';    // the mark the writer writes
inline constexpr char16_t EarlierMark = u'*';    // an earlier release: the adapter codes are added after reading
inline constexpr char16_t ItemSeparator = u';';  // after every item of a list line; between model and place

inline constexpr int PlaceNameWidth = 12;

// Counts read from a file are refused above these limits before anything is sized from them.
// They lie far beyond any real project and keep a damaged file from asking for gigabytes.
inline constexpr int MaxSystems = 1000;
inline constexpr int MaxUnitCount = 500;         // indoor units of one system: its scheme is n × n
inline constexpr int MaxModules = 4;             // modules of a combined outdoor unit

}  // namespace QuickProjectFileFormat
