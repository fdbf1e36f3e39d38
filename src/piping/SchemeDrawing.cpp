#include "SchemeDrawing.h"

#include "SchemeLettering.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueSql.h"
#include "platform/NumberFormat.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <utility>

namespace {

// The pictures are drawn at 96 dots per inch, so that the fonts' point sizes give the same
// pixels everywhere.
constexpr int DotsPerMeterAt96Dpi = 3780;

constexpr int HalfScale = 2;
constexpr int JointSize = 7;
// The extra width of one unit's pictures (screenSize, reportSize).
constexpr int OneUnitExtraWidth = 200;

// Pipes are pure blue when their length is entered and pure red while it is 0; the hit-test
// tells pipes from everything else by these two colours.
const QColor PipeBlue(0, 0, 255);
const QColor PipeRed(255, 0, 0);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
// The screen's background grid and its grey annotations of the outdoor unit.
const QColor GridColour(191, 205, 219);
const QColor ShadowColour(160, 160, 160);

QColor pipeColour(double length)
{
    return length != 0 ? PipeBlue : PipeRed;
}

// ---------------------------------------------------------------------------------------------
// The cells a picture reads

// A cell of a matrix, or the element's zero outside it: a system whose matrices do not match
// its unit count is drawn from what it has.
template <typename T>
T cellOf(const Matrix<T>& matrix, int row, int column)
{
    if (row < 0 || row >= matrix.rowCount() || column < 0 || column >= matrix.columnCount())
        return T{};
    return matrix.at(row, column);
}

// The scheme as one picture reads it: `rows` rows and `columns` branch columns. The horizontal
// cell [k][l] is the segment of row k that ends at column l + 1, the one of the last column
// ending at the unit; the vertical cell [k][l] is the segment of column l whose lower end is
// in row k + 1.
struct SchemeCells {
    SchemeCells(int rowCount, int columnCount) : rows(rowCount), columns(columnCount)
    {
        for (auto* m : {&nodes, &hLength, &hLiquid, &hGas})
            m->resize(rows, columns);
        for (auto* m : {&vLength, &vLiquid, &vGas})
            m->resize(std::max(rows - 1, 0), columns);
        links.resize(rows, columns);
        names.resize(rows, columns);
    }

    // The first column whose link is set in the row; -1 when the row turns up nowhere.
    int turnUpColumn(int row) const
    {
        for (int l = 0; l < columns; ++l)
            if (links[row][l] == 1)
                return l;
        return -1;
    }

    // The column of the first branch joint after the outdoor unit: the first node of row 0.
    int firstJointColumn() const
    {
        for (int l = 0; l < columns; ++l)
            if (nodes[0][l] != 0)
                return l;
        return 0;
    }

    int rows;
    int columns;
    TMatrInt links;
    TMatrFloat nodes;
    NumberMatrix<QString> names;
    TMatrFloat hLength, hLiquid, hGas;
    TMatrFloat vLength, vLiquid, vGas;
};

// Copies the cells of system column `from` into picture column `to` (links, nodes, names and
// the vertical segments).
void copyColumn(const TSystema& s, SchemeCells& cells, int from, int to)
{
    for (int k = 0; k < cells.rows; ++k) {
        cells.links[k][to] = cellOf<std::int32_t>(s.Links, k, from);
        cells.nodes[k][to] = cellOf<double>(s.Cells, k, from);
        cells.names[k][to] = cellOf<QString>(s.CellNames, k, from);
        if (k + 1 < cells.rows) {
            cells.vLength[k][to] = cellOf<double>(s.VLengths, k, from);
            cells.vLiquid[k][to] = cellOf<double>(s.VLiquidDia, k, from);
            cells.vGas[k][to] = cellOf<double>(s.VGasDia, k, from);
        }
    }
}

// Copies the horizontal segments of system column `from` into picture column `to`.
void copySegments(const TSystema& s, SchemeCells& cells, int from, int to)
{
    for (int k = 0; k < cells.rows; ++k) {
        cells.hLength[k][to] = cellOf<double>(s.HLengths, k, from);
        cells.hLiquid[k][to] = cellOf<double>(s.HLiquidDia, k, from);
        cells.hGas[k][to] = cellOf<double>(s.HGasDia, k, from);
    }
}

// The screen shows every branch column of the system as it is.
SchemeCells screenCells(const TSystema& s, int n)
{
    SchemeCells cells(n, n - 1);
    for (int j = 0; j < n - 1; ++j) {
        copyColumn(s, cells, j, j);
        copySegments(s, cells, j, j);
    }
    return cells;
}

// The branch columns that some row turns up into or that hold a node, in their order. A scheme
// with none (never computed) keeps column 0, so that its rows still have a place to end.
std::vector<int> usedColumns(const TSystema& s, int n)
{
    std::vector<int> used;
    for (int j = 0; j < n - 1; ++j) {
        for (int k = 0; k < n; ++k) {
            if (cellOf<std::int32_t>(s.Links, k, j) == 1 || cellOf<double>(s.Cells, k, j) > 0) {
                used.push_back(j);
                break;
            }
        }
    }
    if (used.empty())
        used.push_back(0);
    return used;
}

// The report leaves out the columns no row uses. The segment into each unit goes to the last
// column; the segment that ends at a used column goes just left of it (the first used column
// has nothing to its left, and the unused columns' segments hold nothing).
SchemeCells reportCells(const TSystema& s, int n)
{
    const std::vector<int> used = usedColumns(s, n);
    const int e = int(used.size());
    SchemeCells cells(n, e);
    copySegments(s, cells, n - 2, e - 1);
    for (int l = 0; l < e; ++l) {
        const int j = used[std::size_t(l)];
        copyColumn(s, cells, j, l);
        if (j > 0 && l > 0)
            copySegments(s, cells, j - 1, l - 1);
    }
    return cells;
}

// ---------------------------------------------------------------------------------------------
// The texts of the unit boxes

struct UnitLabel {
    QString model;
    QString second;  // planner: "помещение №" + room number; quick editions: the place name
};

UnitLabel plannerUnit(const Project& project, const TSystema& s, int row)
{
    const int slot = row < int(s.RowSlot.size()) ? s.RowSlot[std::size_t(row)] : -1;
    const int unit = row < int(s.RowUnit.size()) ? s.RowUnit[std::size_t(row)] : -1;
    if (slot < 0 || slot >= int(s.Slots.size()))
        return {};
    const TNum& place = s.Slots[std::size_t(slot)];
    if (unit < 0 || unit >= int(place.Blocks.size()))
        return {};
    UnitLabel label{place.Blocks[std::size_t(unit)].Mod, {}};
    if (place.Room >= 0 && place.Room < int(project.Rooms.size()))
        label.second = QStringLiteral("помещение №") + QString::number(project.Rooms[std::size_t(place.Room)].Number);
    return label;
}

UnitLabel quickUnit(const TSystema& s, int row)
{
    const int index = row < int(s.RowSlot.size()) ? s.RowSlot[std::size_t(row)] : -1;
    if (index < 0 || index >= int(s.Blocks.size()))
        return {};
    const TBlocks& unit = s.Blocks[std::size_t(index)];
    return {unit.Mod, unit.PlaceName};
}

// One label per row; a row that names no unit gets empty texts.
std::vector<UnitLabel> unitLabels(const Project& project, const TSystema& s, int n, EditionId edition)
{
    std::vector<UnitLabel> labels;
    labels.reserve(std::size_t(n));
    for (int r = 0; r < n; ++r)
        labels.push_back(edition == EditionId::Planner ? plannerUnit(project, s, r) : quickUnit(s, r));
    return labels;
}

// ---------------------------------------------------------------------------------------------
// Painting

QImage newPicture(QSize size, QImage previous = QImage())
{
    QImage image = previous.size() == size && previous.format() == QImage::Format_RGB32
                       ? std::move(previous)
                       : QImage(size, QImage::Format_RGB32);
    if (image.isNull() && !size.isEmpty())
        throw std::bad_alloc();  // Qt gives a null picture when it finds no memory for it
    image.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    image.fill(White);
    return image;
}

// The painter with the few shapes a scheme is made of, all drawn without antialiasing. Texts
// are placed by their top-left corner and written on white unless told otherwise.
//
// A canvas may be told the area that is to be seen (scheme coordinates): the parts that stand
// wholly above or below it are then left out, the texts unmeasured. Fonts keep the pixel size
// they have at 96 dots per inch on a device of another resolution.
class SchemeCanvas {
public:
    SchemeCanvas(QPainter& painter, const QRect& area, SchemeLettering& lettering)
        : painter_(painter), lettering_(lettering), paints_(lettering.paints()), area_(area),
          fontScale_(96.0 / painter.device()->logicalDpiY())
    {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
        useFont(SchemeFont());
    }

    // Whether anything between the heights top and bottom (both included) may be seen.
    bool rowsSeen(int top, int bottom) const
    {
        constexpr int pen = 2;  // a pen or a text's fill reaches this far beyond its place
        return area_.isNull() || (bottom + pen >= area_.top() && top - pen <= area_.bottom());
    }

    // Square ends by default, so that pipes meeting at a corner close it.
    // A canvas that only collects its texts paints nothing.
    void pen(const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine, Qt::PenCapStyle cap = Qt::SquareCap)
    {
        if (paints_)
            painter_.setPen(QPen(colour, width, style, cap, Qt::MiterJoin));
    }
    void brush(const QColor& colour)
    {
        if (paints_)
            painter_.setBrush(colour);
    }
    void noBrush()
    {
        if (paints_)
            painter_.setBrush(Qt::NoBrush);
    }

    void line(QPoint from, QPoint to)
    {
        if (paints_)
            painter_.drawLine(from, to);
    }
    void polyline(const QPolygon& points)
    {
        if (paints_)
            painter_.drawPolyline(points);
    }
    // A rectangle, or the ellipse inside it, from corner to corner with the current pen and brush.
    void rectangle(QPoint from, QPoint to)
    {
        if (!paints_)
            return;
        const QRect rect = corners(from, to);
        if (painter_.pen().style() != Qt::SolidLine && !area_.isNull() && !area_.contains(rect.adjusted(-2, -2, 2, 2)))
            drawWhole(rect);
        else
            painter_.drawRect(rect);
    }
    void ellipse(QPoint from, QPoint to)
    {
        if (paints_)
            painter_.drawEllipse(corners(from, to));
    }

    // A branch joint: a filled blue triangle; the pen in force stays.
    void joint(const QPolygon& corners)
    {
        if (!paints_)
            return;
        const QPen pen = painter_.pen();
        const QBrush brush = painter_.brush();
        painter_.setPen(QPen(PipeBlue, 1));
        painter_.setBrush(PipeBlue);
        painter_.drawPolygon(corners);
        painter_.setPen(pen);
        painter_.setBrush(brush);
    }

    void useFont(QFont font)
    {
        if (fontScale_ != 1.0)
            font.setPointSizeF(font.pointSizeF() * fontScale_);
        font_ = font;
        lettering_.setFont(font_);
    }
    void bold(bool on)
    {
        font_.setBold(on);
        lettering_.setFont(font_);
    }
    int textWidth(const QString& text) const { return lettering_.width(text); }
    int textHeight() const { return lettering_.height(); }

    void write(QPoint topLeft, const QString& text, const QColor& colour, bool opaque = true)
    {
        if (text.isEmpty())
            return;
        const int height = lettering_.height();
        if (!rowsSeen(topLeft.y(), topLeft.y() + height))
            return;
        if (opaque && paints_)
            painter_.fillRect(QRect(topLeft, QSize(lettering_.width(text), height)), White);
        if (paints_)
            painter_.setPen(colour);
        lettering_.write(topLeft, text);
    }
    // Writes the text so that it ends at x = right.
    void writeEndingAt(int right, int y, const QString& text, const QColor& colour)
    {
        if (rowsSeen(y, y + textHeight()))
            write(QPoint(right - textWidth(text), y), text, colour);
    }

private:
    static QRect corners(QPoint from, QPoint to) { return {from, QSize(to.x() - from.x(), to.y() - from.y())}; }

    // A dotted line cut by the edge of what is painted would begin its dots afresh there: the
    // rectangle is drawn whole apart, at the painter's pixel ratio, and laid over the painting.
    void drawWhole(const QRect& rect)
    {
        const qreal ratio = painter_.device()->devicePixelRatioF();
        const QRect box = rect.adjusted(-2, -2, 3, 3);
        QImage whole((QSizeF(box.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        whole.setDevicePixelRatio(ratio);
        whole.fill(Qt::transparent);
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(painter_.pen());
        painter.setBrush(painter_.brush());
        painter.translate(-box.topLeft());
        painter.drawRect(rect);
        painter.end();
        painter_.drawImage(box.topLeft(), whole);
    }

    QPainter& painter_;
    SchemeLettering& lettering_;
    bool paints_;
    QRect area_;  // null: everything is seen
    double fontScale_;
    QFont font_;
};

QPolygon jointPointingLeft(QPoint at)
{
    return QPolygon({QPoint(at.x(), at.y() - JointSize), QPoint(at.x(), at.y() + JointSize),
                     QPoint(at.x() - JointSize, at.y())});
}

QPolygon jointPointingUp(QPoint at)
{
    return QPolygon({QPoint(at.x() - JointSize, at.y()), QPoint(at.x() + JointSize, at.y()),
                     QPoint(at.x(), at.y() - JointSize)});
}

// ---------------------------------------------------------------------------------------------
// What the screen and the report draw differently

struct PictureKind {
    bool onScreen = false;
    int scale = 1;
    EditionId edition = EditionId::Planner;
    // The name a joint carries before its node label: the rule's item name on screen, the
    // catalogue designation in the report; node k (from 1).
    std::function<QString(int node)> jointName;

    // The numbers of the labels, with the user's decimal separator.
    NumberFormat numbers;

    bool halfScale() const { return onScreen && scale == HalfScale; }
    bool showsSizes() const { return !halfScale(); }
    bool showsJointNames() const { return !halfScale(); }
    // How far a length label stands above its pipe, besides the text height.
    int lengthRaise() const { return halfScale() ? 5 : 15; }
    // The screen draws the outdoor unit's annotations in grey, the report in black.
    QColor annotation() const { return onScreen ? ShadowColour : Black; }

    // Liquid and gas size, each to one decimal.
    QString sizesText(double liquid, double gas) const
    {
        return numbers.toTextRounded(liquid, 1) + QLatin1Char('/') + numbers.toTextRounded(gas, 1);
    }
    QString lengthText(double length) const { return numbers.toText(length) + QStringLiteral("м"); }
    // A module joint's liquid and gas size as the outdoor unit's record holds them.
    QString pairText(double liquid, double gas) const
    {
        return numbers.toText(liquid) + QLatin1Char('/') + numbers.toText(gas);
    }
};

// The node number in a node's cell text "(" + number + "*)": the digits after the first
// character; 0 when there are none.
int nodeNumberOf(const QString& cellText)
{
    int number = 0;
    for (qsizetype i = 1; i < cellText.size() && cellText[i].isDigit() && number < 1000000; ++i)
        number = number * 10 + cellText[i].digitValue();
    return number;
}

QString named(const QString& name, const QString& tag)
{
    return name.isEmpty() ? tag : name + QLatin1Char(' ') + tag;
}

// Module series whose combined units have one connecting line left of the modules and a second
// joint pair of their own.
bool singleLinkSeries(const QString& systemType, EditionId edition)
{
    if (edition == EditionId::PeloraQuick)
        return systemType.contains(QLatin1String("PRV"));
    return systemType.contains(QLatin1String("QT MAX III")) || systemType.contains(QLatin1String("QT MAX IV"));
}

// The number of module boxes drawn: a combined outdoor unit's CombinedModules (column 17 of its
// catalogue row), at most the four of the module table; 0 for a single outdoor unit.
int moduleCount(const TSystema& s)
{
    return std::clamp(s.Combined, 0, int(s.Modules.size()));
}

// ---------------------------------------------------------------------------------------------
// The drawing

// What every part of one drawing shares.
struct Drawing {
    Drawing(QPainter& painter, const QRect& area, SchemeLettering& lettering, const SchemeLayout& layout,
            const TSystema& system, PictureKind pictureKind)
        : canvas(painter, area, lettering), lay(layout), s(system), kind(std::move(pictureKind))
    {
    }

    void pipePen(double length, Qt::PenCapStyle cap = Qt::SquareCap)
    {
        canvas.pen(pipeColour(length), 2, Qt::SolidLine, cap);
    }

    SchemeCanvas canvas;
    const SchemeLayout& lay;
    const TSystema& s;
    PictureKind kind;
};

// Where the main line ends and what its first joint says there.
struct MainLineEnd {
    int x = 0;
    const TPipeNode* firstJoint = nullptr;  // none for one unit or a short node list
    QString jointLabel;
};

// The unit boxes, the grid, the pipes and joints of the branch columns and their labels; for one
// unit its box and pipe.
class BranchDrawer {
public:
    BranchDrawer(Drawing& drawing, const SchemeCells& cells)
        : d_(drawing), lay_(drawing.lay), cells_(cells), m_(cells.rows >= 2 ? cells.firstJointColumn() : 0)
    {
    }

    void draw(const std::vector<UnitLabel>& units)
    {
        if (cells_.rows < 2) {
            drawOneUnit(units.front());
            return;
        }
        drawUnitBoxes(units);
        if (d_.kind.onScreen)
            drawGrid();
        drawPipes();
        drawLabels();
    }

    MainLineEnd mainLineEnd() const
    {
        MainLineEnd end;
        end.x = cells_.rows >= 2 ? xAt(m_) : lay_.X(0);
        const TSystema& s = d_.s;
        if (cells_.rows < 2 || s.NodeCount < 1 || s.NodeCount > int(s.Nodes.size()))
            return end;
        end.firstJoint = &s.Nodes[std::size_t(s.NodeCount - 1)];
        // The screen writes the node number whole; the report takes row 0's cell text.
        const QString tag = d_.kind.onScreen ? QStringLiteral("(%1*)").arg(s.NodeCount) : cells_.names[0][m_];
        end.jointLabel = d_.kind.showsJointNames() ? named(d_.kind.jointName(s.NodeCount), tag) : tag;
        return end;
    }

private:
    // x of branch column l; columns right of the last shown one fall onto it.
    int xAt(int l) const { return lay_.X(std::min(l, lay_.P - 1)); }
    // x of the right-hand end of the horizontal segment of column l.
    int xEndOf(int l) const { return lay_.X(std::min(l, lay_.P - 1) + 1); }
    int y(int r) const { return lay_.y(r); }

    void drawUnitBox(QPoint topLeft, const UnitLabel& unit, bool withSecondLine)
    {
        SchemeCanvas& canvas = d_.canvas;
        canvas.pen(Black, 2);
        canvas.brush(White);
        canvas.rectangle(topLeft, topLeft + QPoint(lay_.L, lay_.H));
        canvas.useFont(SchemeFont());
        const int h = canvas.textHeight();
        canvas.bold(true);
        canvas.write(topLeft + QPoint(3, 3), unit.model, Black);
        canvas.bold(false);
        if (withSecondLine)
            canvas.write(topLeft + QPoint(3, h + 8), unit.second, Black);
    }

    void drawUnitBoxes(const std::vector<UnitLabel>& units)
    {
        for (int r = 0; r < cells_.rows; ++r)
            if (d_.canvas.rowsSeen(lay_.top(r), lay_.top(r) + lay_.H))
                drawUnitBox(QPoint(lay_.unitX(), lay_.top(r)), units[std::size_t(r)], true);
    }

    // Every point where a row can turn up: the rows' lines, the columns and, below row 0, the
    // branch points the user clicks. The pipes cover it where they run.
    void drawGrid()
    {
        SchemeCanvas& canvas = d_.canvas;
        canvas.brush(GridColour);
        canvas.pen(GridColour, 2);
        const int firstColumn = lay_.columnX(1);
        canvas.line(QPoint(lay_.M + lay_.L + 40, y(0)), QPoint(firstColumn, y(0)));
        for (int r = 0; r < cells_.rows; ++r)
            canvas.line(QPoint(firstColumn, y(r)), QPoint(lay_.unitX(), y(r)));
        for (int c = 1; c <= lay_.P; ++c) {
            const int x = lay_.columnX(c);
            canvas.pen(GridColour, 2);
            canvas.line(QPoint(x, y(0)), QPoint(x, y(cells_.rows - 1)));
            canvas.pen(GridColour, 1);
            for (int r = 1; r < cells_.rows; ++r)
                if (canvas.rowsSeen(y(r) - 3, y(r) + 3))
                    canvas.ellipse(QPoint(x - 3, y(r) - 3), QPoint(x + 3, y(r) + 3));
        }
    }

    // Row q's pipe from its unit leftwards to column `end`. Each piece between two nodes shows
    // the state of the segment that ends at its right-hand node.
    void drawRowPipe(int q, int end)
    {
        const int last = cells_.columns - 1;
        d_.pipePen(cells_.hLength[q][last]);
        QPoint to(xAt(last), y(q));
        d_.canvas.line(QPoint(lay_.unitX(), y(q)), to);
        for (int l = last - 1; l >= end; --l) {
            if (cells_.nodes[q][l + 1] != 0)
                d_.pipePen(cells_.hLength[q][l]);
            const QPoint from = to;
            to = QPoint(xAt(l), y(q));
            d_.canvas.line(from, to);
        }
    }

    // Where row q's rising pipe in column i ends: the first row above that also turns up into
    // column i (the joint points up, the flow keeps rising), or whose pipe passes column i (the
    // joint points left); rows whose pipes end right of column i are passed. Row 0 ends every
    // rise.
    std::pair<int, bool> riserEnd(int q, int i) const
    {
        for (int p = q - 1; p >= 1; --p) {
            const int c = cells_.turnUpColumn(p);
            if (c == i)
                return {p, true};
            if (c < i)
                return {p, false};
        }
        return {0, false};
    }

    // The rising pipe shows its own segment when a node stands at its foot, and otherwise
    // continues its row's pipe.
    void drawRiser(int q, int i)
    {
        if (cells_.nodes[q][i] != 0)
            d_.pipePen(cells_.vLength[q - 1][i]);
        const auto [p, pointsUp] = riserEnd(q, i);
        const QPoint top(xAt(i), y(p));
        d_.canvas.line(QPoint(xAt(i), y(q)), top);
        d_.canvas.joint(pointsUp ? jointPointingUp(top) : jointPointingLeft(top));
    }

    void drawPipes()
    {
        drawRowPipe(0, 0);
        for (int q = 1; q < cells_.rows; ++q) {
            const int i = cells_.turnUpColumn(q);
            if (i < 0)
                continue;  // a row that turns up nowhere has no pipe to draw
            drawRowPipe(q, i);
            drawRiser(q, i);
        }
    }

    QString jointLabel(const QString& tag) const
    {
        if (!d_.kind.showsJointNames())
            return tag;
        return named(d_.kind.jointName(nodeNumberOf(tag)), tag);
    }

    // The labels of cell (k, l): its joint (but the first one, labelled with the main line), the
    // sizes and length of the horizontal segment that ends right of it, above the pipe before
    // its end, and those of the vertical segment below it, left of the pipe above row k + 1.
    void drawCellLabels(int k, int l)
    {
        SchemeCanvas& canvas = d_.canvas;
        const PictureKind& kind = d_.kind;
        const int h = canvas.textHeight();
        if (cells_.nodes[k][l] != 0 && !(k == 0 && l == m_))
            canvas.write(QPoint(xAt(l) + 3, y(k) + 3), jointLabel(cells_.names[k][l]), Black);
        const int raise = h + kind.lengthRaise();
        if (cells_.hLiquid[k][l] != 0 && kind.showsSizes())
            canvas.writeEndingAt(xEndOf(l) - 7, y(k) - 15, kind.sizesText(cells_.hLiquid[k][l], cells_.hGas[k][l]),
                                 Black);
        if (cells_.hLength[k][l] != 0)
            canvas.writeEndingAt(xEndOf(l) - 7, y(k) - raise, kind.lengthText(cells_.hLength[k][l]), Black);
        if (k + 1 >= cells_.rows)
            return;
        if (cells_.vLength[k][l] != 0)
            canvas.writeEndingAt(xAt(l) - 7, y(k + 1) - raise, kind.lengthText(cells_.vLength[k][l]), Black);
        if (cells_.vLiquid[k][l] != 0 && kind.showsSizes())
            canvas.writeEndingAt(xAt(l) - 7, y(k + 1) - 15, kind.sizesText(cells_.vLiquid[k][l], cells_.vGas[k][l]),
                                 Black);
    }

    // The labels of cell (k, l) stand between the length above row k and the sizes above row
    // k + 1.
    bool labelsSeen(int k) const
    {
        const int h = d_.canvas.textHeight();
        return d_.canvas.rowsSeen(y(k) - h - 15, y(k + 1) - 15 + h);
    }

    void drawLabels()
    {
        d_.canvas.useFont(SchemeLabelFont());
        for (int l = 0; l < cells_.columns; ++l)
            for (int k = 0; k < cells_.rows; ++k)
                if (labelsSeen(k))
                    drawCellLabels(k, l);
    }

    // The box stands one column further right; the unit's pipe starts a little right of the
    // end of the main line (flat ends keep the gap as wide as told).
    void drawOneUnit(const UnitLabel& unit)
    {
        SchemeCanvas& canvas = d_.canvas;
        const int boxX = lay_.M + lay_.L + 2 * lay_.C;
        const int mainEnd = lay_.M + lay_.L + lay_.C;
        drawUnitBox(QPoint(boxX, lay_.M), unit, d_.kind.edition == EditionId::Planner);
        if (d_.kind.onScreen) {
            canvas.pen(GridColour, 2);
            canvas.line(QPoint(lay_.M + lay_.L + 40, y(0)), QPoint(mainEnd, y(0)));
            canvas.line(QPoint(mainEnd, y(0)), QPoint(boxX, y(0)));
        }
        const double length = cellOf<double>(d_.s.HLengths, 0, 0);
        d_.pipePen(length, Qt::FlatCap);
        canvas.line(QPoint(mainEnd + (d_.kind.onScreen ? 3 : 5), y(0)), QPoint(boxX, y(0)));
        d_.pipePen(d_.s.MainLength, Qt::FlatCap);
        canvas.line(QPoint(mainEnd, y(0)), QPoint(lay_.M + lay_.L + 40, y(0)));

        canvas.useFont(SchemeLabelFont());
        const double liquid = cellOf<double>(d_.s.HLiquidDia, 0, 0);
        if (liquid != 0 && d_.kind.showsSizes())
            canvas.writeEndingAt(boxX - 7, y(0) - 15, d_.kind.sizesText(liquid, cellOf<double>(d_.s.HGasDia, 0, 0)),
                                 Black);
        const int raise = canvas.textHeight() + d_.kind.lengthRaise();
        if (length != 0)
            canvas.writeEndingAt(boxX - 7, y(0) - raise, d_.kind.lengthText(length), Black);
    }

    Drawing& d_;
    const SchemeLayout& lay_;
    const SchemeCells& cells_;
    int m_;  // the column of the first branch joint
};

// The outdoor unit (single, or the stacked modules of a combined one) in its dotted frame, and
// the main line with its texts.
class OutdoorDrawer {
public:
    OutdoorDrawer(Drawing& drawing, MainLineEnd mainLine)
        : d_(drawing), lay_(drawing.lay), s_(drawing.s), main_(std::move(mainLine)), modules_(moduleCount(s_)),
          singleLink_(singleLinkSeries(s_.SysType, drawing.kind.edition))
    {
    }

    void draw()
    {
        drawBody(lay_.M);
        d_.canvas.useFont(SchemeLabelFont());
        if (modules_ == 0) {
            d_.canvas.write(QPoint(lay_.M + 60, lay_.M - 25), QStringLiteral("Наружный блок"), annotation());
            d_.canvas.write(QPoint(lay_.M - 2, lay_.M + 8), s_.OutdoorModel, Black);
        } else {
            d_.canvas.write(QPoint(lay_.M - 2, lay_.M + 8), s_.Modules[0].ModuleModel, Black);
        }
        drawMainLine();
        if (modules_ == 0) {
            drawSingleFrame();
            return;
        }
        drawFirstModule();
        for (int c = 2; c <= modules_; ++c)
            drawModule(c);
        drawLastModuleStub();
        drawCombinedFrame();
    }

private:
    int y(int r) const { return lay_.y(r); }
    QColor annotation() const { return d_.kind.annotation(); }

    void drawBody(int top)
    {
        d_.canvas.pen(Black, 2);
        d_.canvas.brush(White);
        d_.canvas.rectangle(QPoint(lay_.M - 5, top + 5), QPoint(lay_.M + lay_.L - 25, top + lay_.H - 10));
        d_.canvas.rectangle(QPoint(lay_.M + 5, top), QPoint(lay_.M + lay_.L - 35, top + 6));
    }

    int mainLengthRaise() const
    {
        if (!d_.kind.halfScale())
            return 30;
        return modules_ == 0 ? 20 : 22;
    }

    // The first joint's label and the main line's sizes (one unit has neither), the length
    // above, and the line from the first joint to the outdoor unit's frame.
    void drawMainLine()
    {
        SchemeCanvas& canvas = d_.canvas;
        const int x = main_.x;
        if (const TPipeNode* joint = main_.firstJoint) {
            canvas.write(QPoint(x + 3, y(0) + 3), main_.jointLabel, Black);
            const double liquid = joint->PortLiquidDiam[2];
            if (liquid != 0 && d_.kind.showsSizes())
                canvas.writeEndingAt(x - 7, y(0) - 15, d_.kind.sizesText(liquid, joint->PortGasDiam[2]), Black);
        }
        if (s_.MainLength != 0)
            canvas.writeEndingAt(x - 5, y(0) - mainLengthRaise(), d_.kind.lengthText(s_.MainLength), Black);
        d_.pipePen(s_.MainLength);
        canvas.line(QPoint(x - 7, y(0)), QPoint(lay_.M + lay_.L + 40, y(0)));
    }

    void drawSingleFrame()
    {
        d_.canvas.pen(annotation(), 1, Qt::DotLine);
        d_.canvas.noBrush();
        d_.canvas.rectangle(QPoint(lay_.M - 30, lay_.M - 30), QPoint(lay_.M + lay_.L + 40, lay_.M + lay_.H + 20));
        d_.canvas.pen(PipeBlue, 1);
        d_.canvas.line(QPoint(lay_.M + lay_.L + 40, y(0)), QPoint(lay_.M + lay_.L - 25, y(0)));
    }

    void writeModuleSizes(int top, const TOutdoorModule& module)
    {
        d_.canvas.write(QPoint(lay_.M + lay_.L / 2 - 25, top + lay_.H - 10),
                        d_.kind.sizesText(module.ModuleValue1, module.ModuleValue2), annotation());
    }

    // The module's pipe down from its body, right and up; the flow joins at the corner.
    void drawModulePipe(int top, int upTo, bool withJoint)
    {
        const int x = lay_.M + lay_.L / 2 - 30;
        const int bottom = top + lay_.H + 5;
        const int riser = lay_.M + lay_.L + 30;
        d_.canvas.pen(PipeBlue, 1);
        d_.canvas.polyline(QPolygon({QPoint(x, top + lay_.H - 10), QPoint(x, bottom), QPoint(riser, bottom),
                                     QPoint(riser, upTo)}));
        if (withJoint)
            d_.canvas.joint(jointPointingUp(QPoint(riser, bottom)));
    }

    void drawFirstModule()
    {
        const int M = lay_.M, L = lay_.L, H = lay_.H;
        writeModuleSizes(M, s_.Modules[0]);
        d_.canvas.writeEndingAt(M + L + 25, M + H + 7, s_.OutdoorPos18, annotation());
        if (modules_ > 2)
            d_.canvas.writeEndingAt(M + L + 25, M + H + 22, d_.kind.pairText(s_.OutdoorPos19, s_.OutdoorPos20),
                                    annotation());
        drawModulePipe(M, y(0), true);
        d_.canvas.line(QPoint(M + L + 30, y(0)), QPoint(M + L + 40, y(0)));
    }

    // The joint pair under module c: the ordinary series write it under every module but the
    // last; the single-link series write their four-module pair under the third from last.
    void writeJointPair(int c, int top)
    {
        const int right = lay_.M + lay_.L + 25;
        if (!singleLink_ && c < modules_)
            d_.canvas.writeEndingAt(right, top + lay_.H + 22, d_.kind.pairText(s_.OutdoorPos19, s_.OutdoorPos20),
                                    annotation());
        else if (singleLink_ && c == modules_ - 2)
            d_.canvas.writeEndingAt(right, top + lay_.H + 22, d_.kind.pairText(s_.OutdoorPos38, s_.OutdoorPos39),
                                    annotation());
    }

    void writeLinkSizes()
    {
        const NumberFormat& numbers = d_.kind.numbers;
        d_.canvas.write(QPoint(lay_.M - 15, y(0) + 10), numbers.toTextRounded(s_.OutdoorPos35, 1), annotation());
        if (!singleLink_)
            d_.canvas.write(QPoint(lay_.M - 27, y(0) - 20), numbers.toTextRounded(s_.OutdoorPos37, 1), annotation());
    }

    // The connecting lines left of the modules from row d up to the row above, with the dots
    // where they branch.
    void drawConnectingLines(int c, int d)
    {
        SchemeCanvas& canvas = d_.canvas;
        const int M = lay_.M;
        canvas.pen(annotation(), 1);
        canvas.brush(annotation());
        if (c < modules_) {
            canvas.ellipse(QPoint(M - 20, y(d) - 3), QPoint(M - 14, y(d) + 3));
            if (!singleLink_)
                canvas.ellipse(QPoint(M - 27, y(d) - 10), QPoint(M - 21, y(d) - 4));
        }
        const int above = y(d - 1);
        canvas.polyline(QPolygon({QPoint(M - 17, y(d)), QPoint(M - 17, above), QPoint(M - 5, above)}));
        if (!singleLink_)
            canvas.polyline(QPolygon({QPoint(M - 24, y(d) - 7), QPoint(M - 24, above - 7), QPoint(M - 5, above - 7)}));
    }

    // Module c (2 … K) in row c − 1.
    void drawModule(int c)
    {
        const int d = c - 1;
        const int top = lay_.top(d);
        const TOutdoorModule& module = s_.Modules[std::size_t(d)];
        drawBody(top);
        d_.canvas.write(QPoint(lay_.M - 2, top + 8), module.ModuleModel, Black);
        writeModuleSizes(top, module);
        writeJointPair(c, top);
        drawModulePipe(top, y(d - 1), c < modules_);
        writeLinkSizes();
        drawConnectingLines(c, d);
    }

    // The connecting lines end at the last module, in the annotations' colour.
    void drawLastModuleStub()
    {
        const int M = lay_.M;
        const int yLast = y(modules_ - 1);
        d_.canvas.pen(annotation(), 1);
        d_.canvas.line(QPoint(M - 17, yLast), QPoint(M - 5, yLast));
        if (!singleLink_)
            d_.canvas.line(QPoint(M - 24, yLast - 7), QPoint(M - 5, yLast - 7));
    }

    void drawCombinedFrame()
    {
        const int M = lay_.M;
        const int bottom = M + modules_ * lay_.H + (modules_ - 1) * lay_.G + 30;
        d_.canvas.pen(annotation(), 1, Qt::DotLine);
        d_.canvas.noBrush();
        d_.canvas.rectangle(QPoint(M - 30, M - 30), QPoint(M + lay_.L + 40, bottom));
        const QString title = QStringLiteral("Наружный блок  ") + s_.OutdoorModel.text();
        d_.canvas.write(QPoint(M - 25, M - 25), title, annotation(), false);
    }

    Drawing& d_;
    const SchemeLayout& lay_;
    const TSystema& s_;
    MainLineEnd main_;
    int modules_;
    bool singleLink_;
};

// Draws the scheme with the painter, its texts by the lettering; only what may be seen of `area`
// when it is not null.
void drawScheme(QPainter& painter, SchemeLettering& lettering, const QRect& area, const SchemeLayout& layout,
                const TSystema& system, const SchemeCells& cells, PictureKind kind,
                const std::vector<UnitLabel>& units)
{
    Drawing drawing(painter, area, lettering, layout, system, std::move(kind));
    BranchDrawer branches(drawing, cells);
    branches.draw(units);
    OutdoorDrawer(drawing, branches.mainLineEnd()).draw();
}

// ---------------------------------------------------------------------------------------------
// Sizes

// Rows: one per unit, and one per module of a combined outdoor unit when it has more.
int pictureHeight(const SchemeLayout& lay, int modules)
{
    const int rows = std::max(lay.n, modules);
    return 2 * lay.M + rows * lay.H + (rows - 1) * lay.G;
}

// The screen is as wide as its shown columns; one unit's picture does not widen with C.
QSize screenSize(const SchemeLayout& lay, int modules)
{
    const int width = 2 * lay.M + 2 * lay.L + (lay.n >= 2 ? (lay.P + 1) * lay.C : OneUnitExtraWidth);
    return {width, pictureHeight(lay, modules)};
}

QSize reportSize(const SchemeLayout& lay, int modules)
{
    const int width = 2 * lay.M + 2 * lay.L + (lay.n >= 2 ? (lay.P + 1) * lay.C : 2 * lay.C + OneUnitExtraWidth);
    return {width, pictureHeight(lay, modules)};
}

// The designations of the joints in the catalogue, each code read once per picture. A code
// the catalogue does not name is shown as the code itself.
class Designations {
public:
    explicit Designations(Catalogue& catalogue) : catalogue_(catalogue) {}

    QString of(const QString& code)
    {
        const auto known = known_.find(code);
        if (known != known_.end())
            return known->second;
        QString designation = code;
        catalogue_.ZaprosOt(QString::fromUtf8(CatalogueSql::JointDesignationByCode), {code});
        if (!catalogue_.MS_QOt.Eof()) {
            const QString model = catalogue_.MS_QOt.Fields(0).AsString();
            if (!model.isEmpty())
                designation = model;
        }
        known_.emplace(code, designation);
        return designation;
    }

private:
    Catalogue& catalogue_;
    std::map<QString, QString> known_;
};

const TSystema* systemAt(const Project& project, int system)
{
    if (system < 0 || system >= int(project.Systems.size()))
        return nullptr;
    return &project.Systems[std::size_t(system)];
}

// A 96 dots-per-inch device that keeps nothing painted on it: a drawing that only collects its
// texts costs no pixels.
class NothingPainted final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;  // one pixel
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        Type type() const override { return User; }
    };
    mutable Engine engine_;
};

SchemeCells reportCellsOf(const TSystema& s)
{
    return s.UnitCount >= 2 ? reportCells(s, s.UnitCount) : SchemeCells(1, 0);
}

// The report's picture of system s (with units) drawn onto the device, its texts written by the
// lettering made for the device's painter; false when a joint the catalogue could not name
// stopped the drawing there, as the failed reading would have.
bool drawReportScheme(QPaintDevice& device, const SchemeCells& cells, const JointDesignations& designations,
                      const Project& project, const TSystema& s, EditionId edition, const NumberFormat& numbers,
                      const std::function<std::unique_ptr<SchemeLettering>(QPainter&)>& letteringFor)
{
    const SchemeLayout layout = ReportLayout(s.UnitCount, cells.columns);
    struct Unnamed {};
    PictureKind kind{false, 1, edition, [&designations](int node) {
                         if (node < 1 || node > int(designations.size()))
                             return QString();
                         const std::optional<QString>& name = designations[std::size_t(node - 1)];
                         if (!name)
                             throw Unnamed();
                         return *name;
                     },
                     numbers};
    try {
        QPainter painter(&device);
        const std::unique_ptr<SchemeLettering> lettering = letteringFor(painter);
        drawScheme(painter, *lettering, QRect(), layout, s, cells, std::move(kind),
                   unitLabels(project, s, s.UnitCount, edition));
    } catch (const Unnamed&) {
        return false;
    }
    return true;
}

}  // namespace

// What a screen scheme draws: the system as the computation left it, its cells and unit
// labels, the joints' names and the picture's kind.
struct ScreenScheme::Scene {
    Scene(const Project& project, const TSystema& s, std::vector<QString> names, int scale, EditionId edition,
          const NumberFormat& numbers)
        : system(s), cells(s.UnitCount >= 2 ? screenCells(s, s.UnitCount) : SchemeCells(1, 0)),
          labels(unitLabels(project, s, s.UnitCount, edition)), jointNames(std::move(names)), scale(scale),
          edition(edition), numbers(numbers), layout(OnScreenLayout(s.UnitCount, scale)),
          size(screenSize(layout, moduleCount(s)))
    {
    }

    PictureKind kind() const
    {
        return {true, scale, edition,
                [this](int node) {
                    return node >= 1 && node <= int(jointNames.size()) ? jointNames[std::size_t(node - 1)] : QString();
                },
                numbers};
    }

    TSystema system;
    SchemeCells cells;
    std::vector<UnitLabel> labels;
    std::vector<QString> jointNames;
    int scale;
    EditionId edition;
    NumberFormat numbers;
    SchemeLayout layout;
    QSize size;
};

ScreenScheme::ScreenScheme(const Project& project, int system, const std::vector<QString>& jointNames, int scale,
                           EditionId edition, const NumberFormat& numbers)
{
    const TSystema* s = systemAt(project, system);
    if (s && s->UnitCount >= 1)
        scene_ = std::make_shared<const Scene>(project, *s, jointNames, scale, edition, numbers);
}

const SchemeLayout& ScreenScheme::layout() const
{
    static const SchemeLayout none;
    return scene_ ? scene_->layout : none;
}

QSize ScreenScheme::size() const
{
    return scene_ ? scene_->size : QSize();
}

void ScreenScheme::paint(QPainter& painter, const QRect& area) const
{
    painter.save();
    painter.fillRect(area, White);
    if (scene_) {
        PainterLettering lettering(painter);
        drawScheme(painter, lettering, area, scene_->layout, scene_->system, scene_->cells, scene_->kind(),
                   scene_->labels);
    }
    painter.restore();
}

QImage ScreenScheme::picture(const QRect& area, QImage previous) const
{
    const QRect part = area.intersected(QRect(QPoint(0, 0), size()));
    if (part.isEmpty())
        return {};
    QImage image = newPicture(part.size(), std::move(previous));
    {
        QPainter painter(&image);
        painter.translate(-part.topLeft());
        PainterLettering lettering(painter);
        drawScheme(painter, lettering, part, scene_->layout, scene_->system, scene_->cells, scene_->kind(),
                   scene_->labels);
    }
    return image;
}

SchemePicture DrawPipeSchemeOnScreen(const Project& project, int system, const std::vector<QString>& jointNames,
                                     int scale, EditionId edition, const NumberFormat& numbers, QImage previous)
{
    const ScreenScheme scheme(project, system, jointNames, scale, edition, numbers);
    if (scheme.isNull())
        return {};
    return {scheme.picture(QRect(QPoint(0, 0), scheme.size()), std::move(previous)), scheme.layout()};
}

SchemePicture DrawPipeSchemeToBitmap(Catalogue& catalogue, const Project& project, int system, EditionId edition,
                                     const NumberFormat& numbers)
{
    const JointDesignations designations = ReadJointDesignations(catalogue, project, system);
    SchemeTexts texts;
    PrepareSchemeTexts(texts, designations, project, system, edition, numbers);
    return DrawPipeSchemeToBitmap(designations, texts.lettered(), project, system, edition, numbers);
}

JointDesignations ReadJointDesignations(Catalogue& catalogue, const Project& project, int system)
{
    const TSystema* s = systemAt(project, system);
    if (!s || s->UnitCount < 1)
        return {};
    Designations designations(catalogue);
    JointDesignations names;
    for (const auto& node : s->Nodes) {
        try {
            names.emplace_back(designations.of(node.JointCode));
        } catch (const CatalogueError&) {
            names.emplace_back(std::nullopt);
        }
    }
    return names;
}

void PrepareSchemeTexts(SchemeTexts& texts, const JointDesignations& designations, const Project& project,
                        int system, EditionId edition, const NumberFormat& numbers)
{
    const TSystema* s = systemAt(project, system);
    if (!s || s->UnitCount < 1)
        return;
    NothingPainted nowhere;
    drawReportScheme(nowhere, reportCellsOf(*s), designations, project, *s, edition, numbers,
                     [&texts](QPainter&) { return std::make_unique<TextCollecting>(texts); });
}

SchemePicture DrawPipeSchemeToBitmap(const JointDesignations& designations, const LetteredTexts& texts,
                                     const Project& project, int system, EditionId edition,
                                     const NumberFormat& numbers)
{
    const TSystema* s = systemAt(project, system);
    if (!s || s->UnitCount < 1)
        return {};
    const SchemeCells cells = reportCellsOf(*s);
    SchemePicture picture{QImage(), ReportLayout(s->UnitCount, cells.columns)};
    picture.image = newPicture(reportSize(picture.layout, moduleCount(*s)));
    picture.complete = drawReportScheme(picture.image, cells, designations, project, *s, edition, numbers,
                                        [&texts](QPainter& painter) {
                                            return std::make_unique<PreparedLettering>(painter, texts);
                                        });
    return picture;
}
