#pragma once

#include <QObject>

// A grid's current cell moves only where the user moves it: with a click on a cell, the arrow
// keys or the program. A click on a column or row heading changes nothing (the grids neither sort
// nor select a column; a heading may still have a handler of its own). Tab and Shift+Tab leave the
// grid for the next or previous control, as in any form, also from a cell being edited, whose text
// is then taken as leaving it by a click elsewhere takes it; they never step through the cells.
//
// The rule watches the whole application while the object lives, so it holds for every grid,
// those made later (pages built on first need, dialogs) included.
class GridsKeepTheirCell : public QObject {
public:
    explicit GridsKeepTheirCell(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};
