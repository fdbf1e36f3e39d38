#pragma once

#include <QFont>
#include <QSize>

// Where the piping scheme puts things, in pixels: the margin M (the outdoor unit is drawn
// around it), the width L of the outdoor-unit column and of a unit box, the row height H, the
// step C between two branch columns (the width of a text of Ms in the scheme's font) and the gap
// G between rows. Every picture returns the layout it was drawn with; the hit-test uses the one
// of the picture shown.
struct SchemeLayout {
    int M = 40;
    int L = 120;
    int H = 40;
    int C = 0;
    int G = 60;
    int n = 0;  // rows (units)
    int P = 0;  // branch columns drawn (on screen: ShownColumns(n); in the report: the used ones)

    // Branch column c (1 … P) and matrix column j. On screen a matrix column right of the last
    // shown one is drawn at X(min(j, P − 1)); in the report j counts the used columns only.
    int columnX(int c) const { return M + L + c * C; }
    int X(int j) const { return M + L + (j + 1) * C; }
    // The left edge of the unit boxes (X(P)). One unit's box stands at M + L + 2C instead.
    int unitX() const { return M + L + (P + 1) * C; }
    // The mid-line and the top of row r.
    int y(int r) const { return M + r * (H + G) + H / 2; }
    int top(int r) const { return M + r * (H + G); }
};

// The branch columns the screen shows for n units: n − 1 up to 8 units, 7 up to 32, 10 beyond.
int ShownColumns(int n);

// The font of the scheme's unit boxes and of its column step (DejaVu Sans, 8 pt), and the
// smaller font of its labels, sizes and outdoor-unit texts (DejaVu Sans Condensed, 8 pt). Both
// are drawn without antialiasing; point sizes are meant for a 96 dots-per-inch picture.
QFont SchemeFont();
QFont SchemeLabelFont();

// The on-screen layout of n units at scale 1 (full) or 2 (half): C is the width of " " and
// twelve (half: eight) Ms in the scheme's font at 96 dots per inch, G 60 (half: 10),
// P = ShownColumns(n).
SchemeLayout OnScreenLayout(int n, int scale);

// The report's layout of n units with `usedColumns` branch columns (0 for one unit): always the
// full-scale values.
SchemeLayout ReportLayout(int n, int usedColumns);
