#include "WholeColumnTexts.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QSet>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The width a column needs for its header and the cells that start in it, as the header and the
// cells' delegate ask for them; 0 for a column without a header, which carries buttons or
// pictures and keeps its width.
int neededWidth(const QTableWidget& grid, int column)
{
    const QTableWidgetItem* header = grid.horizontalHeaderItem(column);
    if (!header || header->text().trimmed().isEmpty())
        return 0;
    const int gridLine = grid.showGrid() ? 1 : 0;
    int needed = grid.horizontalHeader()->sectionSizeHint(column);
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    option.font = grid.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.decorationSize = grid.iconSize();
    // A list of many rows repeats its texts (types, indices, prices): a text in a font is measured
    // once. Cells with a picture or a check box are measured each.
    QSet<QString> measured;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QTableWidgetItem* item = grid.item(row, column);
        if (!item || item->text().isEmpty() || grid.columnSpan(row, column) > 1)
            continue;
        if (item->icon().isNull() && !item->data(Qt::CheckStateRole).isValid()) {
            const QString key = item->font().key() + QChar(0) + item->text();
            if (measured.contains(key))
                continue;
            measured.insert(key);
        }
        const QModelIndex index = grid.model()->index(row, column);
        needed = std::max(needed, grid.itemDelegateForIndex(index)->sizeHint(option, index).width() + gridLine);
    }
    return needed;
}

// Fits the columns when the texts have changed, once for a whole series of changes.
class ColumnFitter : public QObject {
public:
    explicit ColumnFitter(QTableWidget& grid) : QObject(&grid), grid_(grid)
    {
        setObjectName(QStringLiteral("ColumnFitter"));
        QAbstractItemModel* model = grid.model();
        connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFitter::schedule);
        connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnFitter::schedule);
        connect(model, &QAbstractItemModel::columnsInserted, this, &ColumnFitter::schedule);
        connect(model, &QAbstractItemModel::modelReset, this, &ColumnFitter::schedule);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ColumnFitter::schedule);
        schedule();
    }

private:
    void schedule()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            FitColumnsToTexts(grid_);
        });
    }

    QTableWidget& grid_;
    bool pending_ = false;
};

}  // namespace

void KeepColumnTextsWhole(QTableWidget& grid)
{
    if (!grid.findChild<QObject*>(QStringLiteral("ColumnFitter"), Qt::FindDirectChildrenOnly))
        new ColumnFitter(grid);
}

void FitColumnsToTexts(QTableWidget& grid)
{
    const int count = grid.columnCount();
    std::vector<int> width(static_cast<std::size_t>(count)), needed(static_cast<std::size_t>(count));
    int missing = 0, spare = 0;
    for (int c = 0; c < count; ++c) {
        const auto k = std::size_t(c);
        width[k] = grid.isColumnHidden(c) ? 0 : grid.columnWidth(c);
        needed[k] = grid.isColumnHidden(c) ? 0 : neededWidth(grid, c);
        if (needed[k] > width[k])
            missing += needed[k] - width[k];
        else if (needed[k] > 0)
            spare += width[k] - needed[k];
    }
    if (missing == 0)
        return;
    // The spare room is taken from each column in proportion to what it can spare.
    const double share = spare > 0 ? std::min(1.0, double(missing) / spare) : 0.0;
    for (int c = 0; c < count; ++c) {
        const auto k = std::size_t(c);
        if (needed[k] > width[k])
            grid.setColumnWidth(c, needed[k]);
        else if (needed[k] > 0 && width[k] > needed[k])
            grid.setColumnWidth(c, width[k] - int(std::ceil((width[k] - needed[k]) * share)));
    }
}
