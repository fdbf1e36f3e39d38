#include "GridsKeepTheirCell.h"

#include "KeyboardFocus.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

namespace {

// Tab leaves the grid. A heading pressed (or dragged over) would have the table select its column
// or row, which moves the current cell to the top row in view or the first column: that link goes,
// the headings' own signals stay.
void keepCellFromHeadings(QTableView& grid)
{
    grid.setTabKeyNavigation(false);
    QObject::disconnect(grid.horizontalHeader(), SIGNAL(sectionPressed(int)), &grid, SLOT(selectColumn(int)));
    QObject::disconnect(grid.horizontalHeader(), SIGNAL(sectionEntered(int)), &grid, SLOT(_q_selectColumn(int)));
    QObject::disconnect(grid.verticalHeader(), SIGNAL(sectionPressed(int)), &grid, SLOT(selectRow(int)));
    QObject::disconnect(grid.verticalHeader(), SIGNAL(sectionEntered(int)), &grid, SLOT(_q_selectRow(int)));
}

// The grid whose cell the control edits: a control inside the grid's viewport.
QAbstractItemView* editedGrid(QObject* receiver)
{
    if (!receiver->isWidgetType())
        return nullptr;
    for (QWidget* above = static_cast<QWidget*>(receiver)->parentWidget(); above; above = above->parentWidget()) {
        auto* grid = qobject_cast<QTableView*>(above->parentWidget());
        if (grid && above == grid->viewport())
            return grid;
    }
    return nullptr;
}

}  // namespace

GridsKeepTheirCell::GridsKeepTheirCell(QObject* parent) : QObject(parent)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* grid = qobject_cast<QTableView*>(widget))
            keepCellFromHeadings(*grid);
    qApp->installEventFilter(this);
}

// A cell's editor would take Tab to the next cell, and the row after the last column: the grid
// takes the focus instead (the editor closes with its text taken) and the key, which moves the
// focus on from the grid.
bool GridsKeepTheirCell::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        if (auto* grid = qobject_cast<QTableView*>(receiver))
            keepCellFromHeadings(*grid);
    } else if (IsTabKey(*event)) {
        if (QAbstractItemView* grid = editedGrid(receiver)) {
            grid->setFocus(Qt::OtherFocusReason);
            const auto& key = static_cast<const QKeyEvent&>(*event);
            QKeyEvent again(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
            QApplication::sendEvent(grid, &again);
            return true;
        }
    }
    return false;
}
