#pragma once

// The values the document writer's settings take, named as the word processor names them.

enum class WdAlignment { Left, Center, Right, Justify };

enum class WdOrientation { Portrait, Landscape };

enum class WdVerticalAlignment { Top, Center };

enum class WdTextDirection { Horizontal, BottomToTop };

enum class WdBorderSide { Top, Left, Bottom, Right };

// A cell edge: as the table draws it (a thin single line), no line, a thin single line set on
// the cell, or a single line of 2.25 pt.
enum class WdLine { Default, None, Single, Single225pt };

// Page sizes in points (A4 as the word processor keeps it: 11906 x 16838 twentieths of a point).
inline constexpr double A4WidthPt = 595.3;
inline constexpr double A4HeightPt = 841.9;
