#pragma once

#include <QString>
#include <QTableWidget>

// The grids of the selection pages by their design coordinates: row 0 is the header, data rows
// are 1, 2, …; a grid of n design rows has n − 1 data rows (at least one).

inline void SetGridRowCount(QTableWidget& grid, int rows)
{
    grid.setRowCount(std::max(rows, 2) - 1);
}

inline int GridRowCount(const QTableWidget& grid)
{
    return grid.rowCount() + 1;
}

inline void SetGridCell(QTableWidget& grid, int column, int row, const QString& text)
{
    QTableWidgetItem* item = grid.item(row - 1, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled);
        grid.setItem(row - 1, column, item);
    }
    item->setText(text);
    item->setTextAlignment(Qt::AlignCenter);
}

inline QString GridCell(const QTableWidget& grid, int column, int row)
{
    const QTableWidgetItem* item = grid.item(row - 1, column);
    return item ? item->text() : QString();
}

// Two rows, the data row empty but for `lastCell` in the last column.
inline void ClearGrid(QTableWidget& grid, const QString& lastCell = QString())
{
    grid.clearContents();
    SetGridRowCount(grid, 2);
    for (int column = 0; column < grid.columnCount(); ++column)
        SetGridCell(grid, column, 1, column == grid.columnCount() - 1 ? lastCell : QString());
}
