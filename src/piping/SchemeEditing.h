#pragma once

#include "SchemeLayout.h"
#include "platform/Edition.h"
#include "platform/NumberFormat.h"
#include "project/Project.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// What the user does to a scheme on the piping page: a press found on the picture, a row's pipe
// moved to another branch column, the units put in another row order, and segment lengths
// entered against the outdoor unit's limits.

// Every cell of Cells 0 but the last column, which takes the capacity index of the row's unit
// (planner: Slots[RowSlot[r]].Blocks[RowUnit[r]]; a system without slots is a quick edition's:
// Blocks[RowSlot[r]]), so that the next computation makes the nodes anew. A row that names no
// unit gets 0.
void ResetSchemeNodes(TSystema& system);

// The segment whose length a press opens: a horizontal cell of HLengths, a vertical cell of
// VLengths, or the main line.
enum class LengthCell { Horizontal, Vertical, Main };
struct LengthTarget {
    LengthCell cell = LengthCell::Main;
    int row = 0;
    int column = 0;
};

// What a press at `at` (picture coordinates) hits, by the tests in this order: a branch point
// (row r ≥ 1, screen column c ≤ layout.P, within 5 pixels both ways), a unit box (row r), a
// horizontal piece, a vertical piece, the main line. Pipes are recognised by their pure blue or
// red pixels in `picture` (outside the picture there is none). Comparisons are strict. The
// positions come from `layout` (the picture's), the unit count from the system; a system whose
// matrices are not sized for its units is hit nowhere.
//
// A piece opens the cell it belongs to: its own when that has a length; otherwise the segment
// it is part of, found by walking right to the next node or the unit (a piece of row 0 left of
// every node of row 0 is the main line) or, for a vertical piece, down to the node that ends the
// vertical segment, or to the row that turns up there without a joint, whose horizontal
// segment makes one pipe with it. With one unit, branch points and the unit box are nothing and
// the unit's pipe is found by its place alone (cell [0][0]).
struct SchemeHit {
    enum class Kind { None, BranchPoint, UnitBox, Length } kind = Kind::None;
    int row = -1;     // BranchPoint, UnitBox
    int column = -1;  // BranchPoint: the matrix column (screen column − 1)
    LengthTarget target;
    bool verticalPiece = false;  // Length: the press was on a vertical piece (its own panel)
};
SchemeHit HitTestScheme(const TSystema& system, const SchemeLayout& layout, const QImage& picture, QPoint at);

// A piece of the scheme's picture whose top-left corner stands at `origin` of the picture: all
// the hit-test needs of it are the pixels within 5 of the press. Outside the piece there is no
// pipe.
struct SchemePixels {
    QImage image;
    QPoint origin;
};
SchemeHit HitTestScheme(const TSystema& system, const SchemeLayout& layout, const SchemePixels& picture, QPoint at);

// Row `row` (1 … n − 1) turns up into matrix column `column` (0 … n − 2), its other links
// cleared; the nodes are reset. Any other row or column (and so every press with one unit)
// changes nothing.
void TurnRowUpInto(TSystema& system, int row, int column);

// The unit of row `from` goes into row `to`; the rows between shift one place toward `from`.
// Only the row order (RowSlot, and RowUnit in the planner) changes; links, lengths and sizes
// stay with the row positions. The nodes are reset for the new order. Rows outside the row list
// change nothing.
void MoveUnitToRow(TSystema& system, int from, int to);

// The unit chooser's items, one per row in row order: model + " - " + "помещение №" + room
// number (planner) or model + " - " + place name (quick editions). A row that names no unit has
// an empty item, so that item r stays row r.
QStringList UnitChoices(const Project& project, int system, EditionId edition);

// The whole digits a length of the cell takes: 2 for a segment (up to 99.9 m), 3 for the main
// line (up to 999.9 m); one decimal in both.
int LengthWholeDigits(LengthCell cell);

// The character a key puts into a length panel's edit holding `text` (the shared number key
// filter, NumberFieldKey): one separator and one digit after it, and before it one digit more
// than the panel's `wholeDigits`, so that a length too long for the panel shows as typed and is
// refused when it is entered (StoreLength), never cut to another number.
std::optional<QChar> LengthEntryKey(QChar key, QStringView text, int wholeDigits, QChar separator);

// The length typed into a length panel: blanks around are dropped, blanks inside and positions
// left empty count as 0 (an empty entry is 0); ',' and '.' both read as the decimal separator.
// Nothing when it is no number or holds anything but digits, blanks and a separator.
std::optional<double> ReadLengthEntry(const QString& text, const NumberFormat& numbers);

// Stores the length in the target and tests the outdoor unit's limits with it. A length longer
// than its cell takes (LengthWholeDigits) is refused first with the limit message, the cell
// untouched. Then the total length
// with the main line against MaxTotalLength, the main line and the longest branch path against
// MaxOutdoorToFar, the longest branch path against MaxBranchToFar. A measure over its limit
// (compared to the millimetre, so that reaching a limit exactly is allowed) takes the length
// back and returns the message; nothing when it is kept. A length no longer than the one before
// is always kept, so that lengths over a limit can be reduced one at a time. A target outside
// the scheme stores nothing.
std::optional<QString> StoreLength(TSystema& system, const LengthTarget& target, double length, EditionId edition);

// The value a length panel shows for its target; 0 for a target outside the scheme.
double LengthOf(const TSystema& system, const LengthTarget& target);
