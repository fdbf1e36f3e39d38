#include "WholeColumnTexts.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QHash>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QStyleOptionViewItem viewOption(const QTableWidget& grid)
{
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    option.font = grid.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.decorationSize = grid.iconSize();
    return option;
}

// Whether the column has a header text; a column without one carries buttons or pictures and
// keeps its width.
bool fitted(const QTableWidget& grid, int column)
{
    const QTableWidgetItem* header = grid.horizontalHeaderItem(column);
    return header && !header->text().trimmed().isEmpty() && !grid.isColumnHidden(column);
}

// The widths of plain cell texts measured before, by delegate, font and text. A list of many rows
// repeats its texts (types, indices, prices), and a page rewrites its grids whole with mostly the
// same texts: a text is measured once. Cells with a picture or a check box are measured each.
using KnownWidths = QHash<QString, int>;

class CellMeasure {
public:
    CellMeasure(const QTableWidget& grid, KnownWidths& known)
        : grid_(grid), option_(viewOption(grid)), gridLine_(grid.showGrid() ? 1 : 0), known_(known)
    {
    }

    // The width the cell's text needs as its delegate asks for it; 0 for an empty cell.
    int width(int row, int column)
    {
        const QTableWidgetItem* item = grid_.item(row, column);
        if (!item || item->text().isEmpty())
            return 0;
        const QModelIndex index = grid_.model()->index(row, column);
        QAbstractItemDelegate* delegate = grid_.itemDelegateForIndex(index);
        const bool plain = item->icon().isNull() && !item->data(Qt::CheckStateRole).isValid();
        const QString key = plain ? QString::number(quintptr(delegate)) + QChar(0) + item->font().key() + QChar(0)
                                        + item->text()
                                  : QString();
        if (plain) {
            if (const auto known = known_.constFind(key); known != known_.constEnd())
                return *known;
        }
        const int width = delegate->sizeHint(option_, index).width() + gridLine_;
        if (plain)
            known_.insert(key, width);
        return width;
    }

private:
    const QTableWidget& grid_;
    QStyleOptionViewItem option_;
    int gridLine_;
    KnownWidths& known_;
};

// Takes `missing` pixels from the columns that are wider than they need (needed > 0), each in
// proportion to what it can spare, at most all of it.
void takeSpare(std::vector<int>& width, const std::vector<int>& needed, int missing)
{
    int spare = 0;
    for (std::size_t k = 0; k < width.size(); ++k)
        if (needed[k] > 0 && width[k] > needed[k])
            spare += width[k] - needed[k];
    if (missing <= 0 || spare == 0)
        return;
    const double share = std::min(1.0, double(missing) / spare);
    for (std::size_t k = 0; k < width.size(); ++k)
        if (needed[k] > 0 && width[k] > needed[k])
            width[k] -= int(std::ceil((width[k] - needed[k]) * share));
}

// The width a grid without a horizontal scroll bar shows its columns in: inside its frame, less
// the row header and the vertical scroll bar when the rows need it. Taken from the grid's own
// size, which is right also before the grid is first shown.
int shownWidth(const QTableWidget& grid)
{
    const QRect inside = grid.contentsRect();
    const QHeaderView& header = *grid.horizontalHeader();
    const QHeaderView& rows = *grid.verticalHeader();
    const int rowsRoom = inside.height() - (header.isHidden() ? 0 : header.sizeHint().height());
    const Qt::ScrollBarPolicy policy = grid.verticalScrollBarPolicy();
    const bool bar = policy == Qt::ScrollBarAlwaysOn || (policy == Qt::ScrollBarAsNeeded && rows.length() > rowsRoom);
    return inside.width() - (rows.isHidden() ? 0 : rows.sizeHint().width())
           - (bar ? grid.verticalScrollBar()->sizeHint().width() : 0);
}

// The width every text column keeps when the longest texts are cut: its header's, which has no
// tooltip to show it whole, as long as all the headers fit; else none.
std::vector<int> headerWidths(const QTableWidget& grid, const std::vector<int>& width,
                              const std::vector<std::size_t>& texts, int room)
{
    std::vector<int> kept(width.size(), 0);
    int total = 0;
    for (std::size_t k : texts) {
        kept[k] = std::min(width[k], grid.horizontalHeader()->sectionSizeHint(int(k)));
        total += kept[k];
    }
    if (total > room)
        std::fill(kept.begin(), kept.end(), 0);
    return kept;
}

// The text columns cut to a common width, the widest that lets them fit the room: a column
// narrower than that stays whole, none goes below what it keeps (`kept`). The pixels the common
// width leaves over go one each to the cut columns, the narrowest first.
void cutToCommonWidth(std::vector<int>& width, std::vector<std::size_t> texts, const std::vector<int>& kept, int room)
{
    const auto widthAt = [&](std::size_t k, int common) { return std::max(kept[k], std::min(width[k], common)); };
    const auto totalAt = [&](int common) {
        int total = 0;
        for (std::size_t k : texts)
            total += widthAt(k, common);
        return total;
    };
    int low = 0, high = 0;
    for (std::size_t k : texts)
        high = std::max(high, width[k]);
    while (low < high) {  // the widest common width whose total fits the room
        const int middle = (low + high + 1) / 2;
        if (totalAt(middle) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    int left = room - totalAt(low);
    std::sort(texts.begin(), texts.end(), [&width](std::size_t a, std::size_t b) { return width[a] < width[b]; });
    for (std::size_t k : texts) {
        const bool cut = width[k] > low && kept[k] <= low;
        width[k] = widthAt(k, low) + (cut && left > 0 ? 1 : 0);
        if (cut && left > 0)
            --left;
    }
}

// Keeps the columns of a grid that cannot scroll sideways inside it. The columns that keep their
// widths (buttons, pictures) stay whole; the text columns share the rest: first those wider than
// their texts give up their spare room, then, where the texts are still too wide, the short
// texts stay whole and the longest are cut to a common width (their cells elide them and show
// them whole as a tooltip), never below their headers' widths while the headers fit.
void keepInside(const QTableWidget& grid, std::vector<int>& width, const std::vector<int>& needed)
{
    int room = shownWidth(grid), total = 0;
    std::vector<std::size_t> texts;
    for (std::size_t k = 0; k < width.size(); ++k) {
        if (needed[k] > 0) {
            texts.push_back(k);
            total += width[k];
        } else {
            room -= width[k];
        }
    }
    if (total <= room || texts.empty())
        return;
    takeSpare(width, needed, total - room);
    total = 0;
    for (std::size_t k : texts)
        total += width[k];
    if (total <= room)
        return;
    room = std::max(room, 0);
    cutToCommonWidth(width, texts, headerWidths(grid, width, texts, room), room);
}

// Gives each column too narrow for its needed width that width, taking the room from the columns
// that can spare it, each in proportion to what it can spare. In a grid that cannot scroll
// sideways the columns then stay inside it.
void fitColumns(QTableWidget& grid, const std::vector<int>& needed)
{
    const int count = grid.columnCount();
    std::vector<int> width(static_cast<std::size_t>(count));
    int missing = 0;
    for (int c = 0; c < count; ++c) {
        const auto k = std::size_t(c);
        width[k] = grid.isColumnHidden(c) ? 0 : grid.columnWidth(c);
        if (needed[k] > width[k])
            missing += needed[k] - width[k];
    }
    std::vector<int> fitted = width;
    for (std::size_t k = 0; k < fitted.size(); ++k)
        fitted[k] = std::max(fitted[k], needed[k]);
    takeSpare(fitted, needed, missing);
    if (grid.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        keepInside(grid, fitted, needed);
    for (int c = 0; c < count; ++c)
        if (fitted[std::size_t(c)] != width[std::size_t(c)])
            grid.setColumnWidth(c, fitted[std::size_t(c)]);
}

// The width a column needs for its header and for the widest of its cells that start in it;
// `cellWidth` gives a cell's.
template <class CellWidth>
int neededWidth(const QTableWidget& grid, int column, CellWidth&& cellWidth)
{
    if (!fitted(grid, column))
        return 0;
    int needed = grid.horizontalHeader()->sectionSizeHint(column);
    for (int row = 0; row < grid.rowCount(); ++row)
        if (grid.columnSpan(row, column) <= 1)
            needed = std::max(needed, cellWidth(row, column));
    return needed;
}

// Fits the columns when the texts have changed, once for a whole series of changes. It keeps the
// width each cell needs and looks again only at the cells changed since the last fitting (all of
// them after a reset, a change of columns or of the grid's font), measuring only texts it has not
// measured before.
class ColumnFitter : public QObject {
public:
    explicit ColumnFitter(QTableWidget& grid) : QObject(&grid), grid_(grid)
    {
        setObjectName(QStringLiteral("ColumnFitter"));
        QAbstractItemModel* model = grid.model();
        connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFitter::cellsChanged);
        connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnFitter::rowsInserted);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &ColumnFitter::rowsRemoved);
        connect(model, &QAbstractItemModel::columnsInserted, this, &ColumnFitter::measureAll);
        connect(model, &QAbstractItemModel::columnsRemoved, this, [this] { widthsKept_ = false; });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { widthsKept_ = false; });
        connect(model, &QAbstractItemModel::modelReset, this, &ColumnFitter::measureAll);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ColumnFitter::schedule);
        // A column without a header widened for its buttons leaves the others less room.
        connect(grid.horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
            if (!fitted(grid_, column))
                schedule();
        });
        grid.viewport()->installEventFilter(this);
        schedule();
    }

protected:
    // A text cut to its column's width shows whole as the cell's tooltip (unless the cell has a
    // tooltip of its own).
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = grid_.indexAt(help->pos());
        const QTableWidgetItem* item = grid_.item(index.row(), index.column());
        if (!item || !item->toolTip().isEmpty())
            return false;
        KnownWidths known;
        if (CellMeasure(grid_, known).width(index.row(), index.column()) <= grid_.columnWidth(index.column())) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(help->globalPos(), item->text(), grid_.viewport(), grid_.visualRect(index));
        return true;
    }

private:
    static constexpr int unmeasured = -1;
    static constexpr qsizetype maxKnownTexts = 20000;  // a long session's numbers are let go now and then

    void cellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
    {
        if (widthsKept_)
            for (int c = topLeft.column(); c <= bottomRight.column() && c < int(widths_.size()); ++c)
                for (int r = topLeft.row(); r <= bottomRight.row() && r < int(widths_[std::size_t(c)].size()); ++r)
                    widths_[std::size_t(c)][std::size_t(r)] = unmeasured;
        schedule();
    }

    void rowsInserted(const QModelIndex&, int first, int last)
    {
        if (widthsKept_)
            for (std::vector<int>& column : widths_)
                column.insert(column.begin() + std::min<std::ptrdiff_t>(first, std::ptrdiff_t(column.size())),
                              std::size_t(last - first + 1), unmeasured);
        schedule();
    }

    void rowsRemoved(const QModelIndex&, int first, int last)
    {
        if (widthsKept_)
            for (std::vector<int>& column : widths_)
                if (last < int(column.size()))
                    column.erase(column.begin() + first, column.begin() + last + 1);
    }

    void measureAll()
    {
        widthsKept_ = false;
        schedule();
    }

    void schedule()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            fit();
        });
    }

    void fit()
    {
        const auto columns = std::size_t(grid_.columnCount()), rows = std::size_t(grid_.rowCount());
        const bool sizesKept = widths_.size() == columns
                               && std::all_of(widths_.begin(), widths_.end(),
                                              [rows](const std::vector<int>& column) { return column.size() == rows; });
        if (grid_.font() != font_ || known_.size() > maxKnownTexts)
            known_.clear();
        if (!widthsKept_ || !sizesKept || grid_.font() != font_)
            widths_.assign(columns, std::vector<int>(rows, unmeasured));
        widthsKept_ = true;
        font_ = grid_.font();
        CellMeasure measure(grid_, known_);
        std::vector<int> needed(columns);
        for (int c = 0; c < int(columns); ++c)
            needed[std::size_t(c)] = neededWidth(grid_, c, [&](int row, int column) {
                int& width = widths_[std::size_t(column)][std::size_t(row)];
                if (width == unmeasured)
                    width = measure.width(row, column);
                return width;
            });
        fitColumns(grid_, needed);
    }

    QTableWidget& grid_;
    bool pending_ = false;
    bool widthsKept_ = false;               // widths_ has every cell's width or `unmeasured`
    std::vector<std::vector<int>> widths_;  // by column, then row
    QFont font_;                            // the grid's font when widths_ and known_ were measured
    KnownWidths known_;
};

}  // namespace

void KeepColumnTextsWhole(QTableWidget& grid)
{
    if (!grid.findChild<QObject*>(QStringLiteral("ColumnFitter"), Qt::FindDirectChildrenOnly))
        new ColumnFitter(grid);
}

void FitColumnsToTexts(QTableWidget& grid)
{
    KnownWidths known;
    CellMeasure measure(grid, known);
    std::vector<int> needed(static_cast<std::size_t>(grid.columnCount()));
    for (int c = 0; c < grid.columnCount(); ++c)
        needed[std::size_t(c)] = neededWidth(grid, c, [&measure](int row, int column) { return measure.width(row, column); });
    fitColumns(grid, needed);
}
