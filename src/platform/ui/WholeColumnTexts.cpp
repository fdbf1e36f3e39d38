#include "WholeColumnTexts.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QHash>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTimer>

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

// Gives each column too narrow for its needed width that width, taking the room from the columns
// that can spare it, each in proportion to what it can spare.
void fitColumns(QTableWidget& grid, const std::vector<int>& needed)
{
    const int count = grid.columnCount();
    std::vector<int> width(static_cast<std::size_t>(count));
    int missing = 0, spare = 0;
    for (int c = 0; c < count; ++c) {
        const auto k = std::size_t(c);
        width[k] = grid.isColumnHidden(c) ? 0 : grid.columnWidth(c);
        if (needed[k] > width[k])
            missing += needed[k] - width[k];
        else if (needed[k] > 0)
            spare += width[k] - needed[k];
    }
    if (missing == 0)
        return;
    const double share = spare > 0 ? std::min(1.0, double(missing) / spare) : 0.0;
    for (int c = 0; c < count; ++c) {
        const auto k = std::size_t(c);
        if (needed[k] > width[k])
            grid.setColumnWidth(c, needed[k]);
        else if (needed[k] > 0 && width[k] > needed[k])
            grid.setColumnWidth(c, width[k] - int(std::ceil((width[k] - needed[k]) * share)));
    }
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
        schedule();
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
