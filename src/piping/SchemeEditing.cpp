#include "SchemeEditing.h"

#include "PipePathMeasures.h"
#include "messages.h"
#include "platform/NumberKeys.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstddef>
#include <vector>

namespace {

// ---- Rows and their units ----

template <typename T>
const T* itemAt(const std::vector<T>& items, std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        return nullptr;
    return &items[static_cast<std::size_t>(index)];
}

const TNum* plannerSlot(const TSystema& system, int row)
{
    const std::int32_t* slot = itemAt(system.RowSlot, row);
    return slot ? itemAt(system.Slots, *slot) : nullptr;
}

const TBlocks* plannerUnit(const TSystema& system, int row)
{
    const TNum* slot = plannerSlot(system, row);
    const std::int32_t* unit = itemAt(system.RowUnit, row);
    return slot && unit ? itemAt(slot->Blocks, *unit) : nullptr;
}

const TBlocks* quickUnit(const TSystema& system, int row)
{
    const std::int32_t* index = itemAt(system.RowSlot, row);
    return index ? itemAt(system.Blocks, *index) : nullptr;
}

// The planner keeps its units in room slots; a system without slots is a quick edition's.
const TBlocks* rowUnit(const TSystema& system, int row)
{
    return system.Slots.empty() ? quickUnit(system, row) : plannerUnit(system, row);
}

// The chooser's text of row `row`; empty for a row that names no unit, so that the items keep
// their row positions.
QString unitChoice(const Project& project, const TSystema& s, int row, EditionId edition)
{
    if (edition != EditionId::Planner) {
        const TBlocks* unit = quickUnit(s, row);
        return unit ? unit->Mod + QStringLiteral(" - ") + unit->PlaceName.text() : QString();
    }
    const TBlocks* unit = plannerUnit(s, row);
    if (!unit)
        return {};
    const TRoom* room = itemAt(project.Rooms, plannerSlot(s, row)->Room);
    return unit->Mod + QStringLiteral(" - помещение №") + (room ? QString::number(room->Number) : QString());
}

// ---- The scheme's shape ----

// The hit-test and the cell walks read the matrices by the unit count; a scheme whose matrices
// are not sized for it (not set up yet) is left alone.
bool schemeSized(const TSystema& s)
{
    const int n = s.UnitCount;
    if (n < 1 || s.Cells.rowCount() != n || s.Cells.columnCount() != n)
        return false;
    if (s.Links.rowCount() != n || s.Links.columnCount() != n - 1)
        return false;
    if (s.HLengths.rowCount() != n || s.HLengths.columnCount() != std::max(n - 1, 1))
        return false;
    return n == 1 || (s.VLengths.rowCount() == n - 1 && s.VLengths.columnCount() == n - 1);
}

// ---- Hit-test ----

bool closeTo(int a, int b) { return std::abs(a - b) < 5; }

// Strictly between screen columns l and l + 1, keeping 5 pixels off both.
bool betweenColumns(const SchemeLayout& layout, int x, int l)
{
    return x > layout.columnX(l) + 5 && x < layout.columnX(l + 1) - 5;
}

// Strictly between the mid-lines of rows k − 1 and k, keeping 5 pixels off both.
bool betweenRows(const SchemeLayout& layout, int y, int k)
{
    return y > layout.y(k - 1) + 5 && y < layout.y(k) - 5;
}

bool isPipe(const SchemePixels& picture, int x, int y)
{
    const QPoint at = QPoint(x, y) - picture.origin;
    if (!picture.image.valid(at))
        return false;
    const QRgb p = picture.image.pixel(at);
    const QColor colour(qRed(p), qGreen(p), qBlue(p));
    return colour == QColor(0, 0, 255) || colour == QColor(255, 0, 0);
}

// The column of the segment that the piece of row `row` right of screen column l belongs to:
// walking right, the first segment that ends at a node (Cells[row][l] non-zero) or has a
// length; at the latest the unit's own segment [row][n − 2], also when the unit's cell is 0.
int walkRight(const TSystema& s, int row, int l)
{
    const int n = s.UnitCount;
    while (l < n - 1 && s.Cells.at(row, l) == 0 && s.HLengths.at(row, l - 1) == 0)
        ++l;
    return l - 1;
}

bool noNodeInRow0LeftOf(const TSystema& s, int l)
{
    for (int j = 0; j < l; ++j)
        if (s.Cells.at(0, j) != 0)
            return false;
    return true;
}

std::optional<SchemeHit> branchPointHit(const TSystema& s, const SchemeLayout& layout, QPoint at)
{
    const int columns = std::min(layout.P, s.UnitCount - 1);
    for (int r = 1; r < s.UnitCount; ++r)
        for (int c = 1; c <= columns; ++c)
            if (closeTo(at.x(), layout.columnX(c)) && closeTo(at.y(), layout.y(r)))
                return SchemeHit{SchemeHit::Kind::BranchPoint, r, c - 1, {}, false};
    return std::nullopt;
}

std::optional<SchemeHit> unitBoxHit(const TSystema& s, const SchemeLayout& layout, QPoint at)
{
    const int left = layout.unitX();
    if (s.UnitCount < 2 || at.x() <= left || at.x() >= left + layout.L)
        return std::nullopt;
    for (int r = 0; r < s.UnitCount; ++r)
        if (at.y() > layout.top(r) && at.y() < layout.top(r) + layout.H)
            return SchemeHit{SchemeHit::Kind::UnitBox, r, -1, {}, false};
    return std::nullopt;
}

// The cell of the horizontal piece of row r right of screen column l.
LengthTarget horizontalCell(const TSystema& s, int r, int l)
{
    if (s.HLengths.at(r, l - 1) != 0)
        return {LengthCell::Horizontal, r, l - 1};
    if (r == 0 && noNodeInRow0LeftOf(s, l))
        return {LengthCell::Main, 0, 0};
    return {LengthCell::Horizontal, r, walkRight(s, r, l)};
}

bool onHorizontalPiece(const SchemeLayout& layout, const SchemePixels& picture, QPoint at, int r, int l)
{
    return betweenColumns(layout, at.x(), l) && closeTo(at.y(), layout.y(r)) && isPipe(picture, at.x(), layout.y(r));
}

std::optional<LengthTarget> horizontalHit(const TSystema& s, const SchemeLayout& layout, const SchemePixels& picture,
                                          QPoint at)
{
    if (s.UnitCount == 1) {
        // The single unit's pipe: found by its place alone.
        const bool hit = betweenColumns(layout, at.x(), 1) && closeTo(at.y(), layout.y(0));
        return hit ? std::optional(LengthTarget{LengthCell::Horizontal, 0, 0}) : std::nullopt;
    }
    for (int r = 0; r < s.UnitCount; ++r)
        for (int l = 1; l < s.UnitCount; ++l)
            if (onHorizontalPiece(layout, picture, at, r, l))
                return horizontalCell(s, r, l);
    return std::nullopt;
}

// The vertical piece of screen column j between rows k − 1 and k has no length of its own:
// below it either a node ends the vertical segment, or the row that turns up here without a
// joint makes one L-shaped pipe with its horizontal segment. Nothing when no row below turns
// up into the column (a picture that no longer fits the scheme).
std::optional<LengthTarget> verticalCellBelow(const TSystema& s, int k, int j)
{
    const int n = s.UnitCount;
    int i = k;
    while (i < n && s.Cells.at(i, j - 1) == 0 && s.Links.at(i, j - 1) == 0 && s.VLengths.at(i - 1, j - 1) == 0)
        ++i;
    if (i < n && s.Cells.at(i, j - 1) != 0)
        return LengthTarget{LengthCell::Vertical, i - 1, j - 1};
    for (int q = k; q < n; ++q)
        if (s.Links.at(q, j - 1) == 1)
            return LengthTarget{LengthCell::Horizontal, q, walkRight(s, q, j)};
    return std::nullopt;
}

std::optional<LengthTarget> verticalCell(const TSystema& s, int k, int j)
{
    if (s.VLengths.at(k - 1, j - 1) != 0)
        return LengthTarget{LengthCell::Vertical, k - 1, j - 1};
    return verticalCellBelow(s, k, j);
}

std::optional<LengthTarget> verticalHit(const TSystema& s, const SchemeLayout& layout, const SchemePixels& picture,
                                        QPoint at)
{
    for (int k = 1; k < s.UnitCount; ++k)
        for (int j = 1; j < s.UnitCount; ++j) {
            const int x = layout.columnX(j);
            if (closeTo(at.x(), x) && betweenRows(layout, at.y(), k) && isPipe(picture, x, at.y()))
                return verticalCell(s, k, j);
        }
    return std::nullopt;
}

bool mainLineHit(const SchemeLayout& layout, QPoint at)
{
    return at.x() > layout.M + layout.L + 40 && at.x() < layout.columnX(1) && closeTo(at.y(), layout.y(0));
}

SchemeHit lengthHit(const LengthTarget& target, bool verticalPiece = false)
{
    return SchemeHit{SchemeHit::Kind::Length, -1, -1, target, verticalPiece};
}

// ---- Lengths ----

// The target's cell, or nothing when it lies outside its matrix.
template <typename System>
auto cellOf(System& s, const LengthTarget& t) -> decltype(&s.MainLength)
{
    if (t.cell == LengthCell::Main)
        return &s.MainLength;
    auto& m = t.cell == LengthCell::Horizontal ? s.HLengths : s.VLengths;
    if (t.row < 0 || t.row >= m.rowCount() || t.column < 0 || t.column >= m.columnCount())
        return nullptr;
    return &m[t.row][t.column];
}

// The measures are sums of lengths entered to 0.1 m; compared to the millimetre, a sum that
// reaches a limit exactly is not taken for more by the binary rounding of its terms.
bool exceeds(double measure, double limit)
{
    return Round(1000.0L * measure) > Round(1000.0L * limit);
}

bool takesLongBranchText(const TSystema& s, EditionId edition)
{
    const QString type = edition == EditionId::PeloraQuick ? QStringLiteral("PRV") : QStringLiteral("QT MAX IV");
    return s.SysType.text() == type;
}

QString refusal(const TSystema& s, double branchPath, EditionId edition)
{
    if (!exceeds(branchPath, s.MaxBranchToFar) || !takesLongBranchText(s, edition))
        return QString::fromUtf8(PipingMessages::LengthOverLimit);
    return QString::fromUtf8(edition == EditionId::PeloraQuick ? PipingMessages::BranchLengthOverLimitPelora
                                                               : PipingMessages::BranchLengthOverLimit);
}

bool onlyDigitsBlanksAndSeparators(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isDigit() || c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char('.');
    });
}

}  // namespace

void ResetSchemeNodes(TSystema& system)
{
    const int last = system.Cells.columnCount() - 1;
    for (int r = 0; r < system.Cells.rowCount(); ++r) {
        std::ranges::fill(system.Cells[r], 0.0);
        if (last >= 0) {
            const TBlocks* unit = rowUnit(system, r);
            system.Cells[r][last] = unit ? unit->Ind : 0;
        }
    }
}

SchemeHit HitTestScheme(const TSystema& system, const SchemeLayout& layout, const QImage& picture, QPoint at)
{
    return HitTestScheme(system, layout, SchemePixels{picture, QPoint(0, 0)}, at);
}

SchemeHit HitTestScheme(const TSystema& system, const SchemeLayout& layout, const SchemePixels& picture, QPoint at)
{
    if (!schemeSized(system))
        return {};
    if (const auto hit = branchPointHit(system, layout, at))
        return *hit;
    if (const auto hit = unitBoxHit(system, layout, at))
        return *hit;
    if (const auto target = horizontalHit(system, layout, picture, at))
        return lengthHit(*target);
    if (const auto target = verticalHit(system, layout, picture, at))
        return lengthHit(*target, true);
    if (mainLineHit(layout, at))
        return lengthHit({LengthCell::Main, 0, 0});
    return {};
}

void TurnRowUpInto(TSystema& system, int row, int column)
{
    if (row < 1 || row >= system.Links.rowCount() || column < 0 || column >= system.Links.columnCount())
        return;
    for (int j = 0; j < system.Links.columnCount(); ++j)
        system.Links[row][j] = j == column ? 1 : 0;
    ResetSchemeNodes(system);
}

void MoveUnitToRow(TSystema& system, int from, int to)
{
    const int rows = static_cast<int>(system.RowSlot.size());
    if (from < 0 || from >= rows || to < 0 || to >= rows)
        return;
    const auto move = [from, to](std::vector<std::int32_t>& list) {
        const auto at = [&list](int i) { return list.begin() + i; };
        if (from > to)
            std::rotate(at(to), at(from), at(from + 1));
        else
            std::rotate(at(from), at(from + 1), at(to + 1));
    };
    move(system.RowSlot);
    if (system.RowUnit.size() == system.RowSlot.size())
        move(system.RowUnit);
    ResetSchemeNodes(system);
}

QStringList UnitChoices(const Project& project, int system, EditionId edition)
{
    QStringList items;
    if (const TSystema* s = itemAt(project.Systems, system))
        for (int r = 0; r < s->UnitCount; ++r)
            items << unitChoice(project, *s, r, edition);
    return items;
}

int LengthWholeDigits(LengthCell cell)
{
    return cell == LengthCell::Main ? 3 : 2;
}

std::optional<QChar> LengthEntryKey(QChar key, QStringView text, int wholeDigits, QChar separator)
{
    ++wholeDigits;  // one more than the panel holds: shown, and refused on entry
    const std::optional<QChar> put = NumberFieldKey(key, text, false, separator);
    if (!put || !put->isDigit())
        return put;
    qsizetype at = text.indexOf(separator);
    if (at < 0)
        at = std::max(text.indexOf(QLatin1Char(',')), text.indexOf(QLatin1Char('.')));
    const bool room = at < 0 ? text.size() < wholeDigits : text.size() - at - 1 < 1;
    return room ? put : std::nullopt;
}

std::optional<double> ReadLengthEntry(const QString& text, const NumberFormat& numbers)
{
    QString entry = text.trimmed();
    if (!onlyDigitsBlanksAndSeparators(entry))
        return std::nullopt;
    for (QChar& c : entry)
        if (c.isSpace())
            c = QLatin1Char('0');
    // Positions left blank count as 0, also all of them around the separator.
    if (entry.isEmpty() || entry == QLatin1String(",") || entry == QLatin1String("."))
        return 0.0;
    const std::optional<long double> value = numbers.userToNumber(entry);
    return value ? std::optional(static_cast<double>(*value)) : std::nullopt;
}

std::optional<QString> StoreLength(TSystema& system, const LengthTarget& target, double length, EditionId edition)
{
    double* cell = cellOf(system, target);
    if (!cell)
        return std::nullopt;
    if (length >= std::pow(10.0, LengthWholeDigits(target.cell)))
        return QString::fromUtf8(PipingMessages::LengthOverLimit);
    const double old = *cell;
    *cell = length;
    if (length <= old)
        return std::nullopt;  // a shorter segment never takes a measure further over a limit
    const double path = LongestBranchPath(system);
    const double total = TotalSegmentLength(system);
    if (!exceeds(total + system.MainLength, system.MaxTotalLength)
        && !exceeds(system.MainLength + path, system.MaxOutdoorToFar) && !exceeds(path, system.MaxBranchToFar))
        return std::nullopt;
    *cell = old;
    return refusal(system, path, edition);
}

double LengthOf(const TSystema& system, const LengthTarget& target)
{
    const double* cell = cellOf(system, target);
    return cell ? *cell : 0;
}
