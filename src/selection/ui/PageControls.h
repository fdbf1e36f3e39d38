#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <span>

class QLabel;
class QLineEdit;
class QObject;
class QTableWidget;
class QTimer;
class QTreeWidget;

// Building the controls of the unit pages (the planner's and the quick editions') by their
// design names and places, and the look their systems tree and lists share.

// A new control named `name` at `geometry` on `parent`.
template <class Control>
Control* PlaceControl(QWidget& parent, const char* name, const QRect& geometry)
{
    auto* control = new Control(&parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// A control the main window placed on the page, taken over and put where this page has it.
template <class Control>
Control* TakeOverControl(QWidget& page, const char* name, const QRect& geometry)
{
    auto* control = page.findChild<Control*>(QLatin1String(name));
    if (!control)
        control = PlaceControl<Control>(page, name, geometry);
    control->setGeometry(geometry);
    return control;
}

// A label in navy.
QLabel* NavyCaption(QWidget& parent, const char* name, const QString& text, const QRect& geometry);

// A label in navy and bold, empty at first (the headings Zag3 and Zag4).
QLabel* BoldCaption(QWidget& parent, const char* name, const QRect& geometry);

// A centred value edit.
QLineEdit* ValueEdit(QWidget& parent, const char* name, const QRect& geometry, bool enabled = true);

// A single-shot timer of `owner`, named for the rest of the program to find.
QTimer* OneShotTimer(QObject* owner, const char* name, int intervalMs);

// The systems tree Tr: no header, no branch lines, every node expanded, no selection colour (the
// tree paints its highlighted node itself), the system's name edited in place.
void SetUpSystemsTree(QTreeWidget& tree);

// A list grid the user reads and presses buttons over: no row header, no editing, no selection,
// no horizontal scroll bar, rows `rowHeight` high.
void SetUpListGrid(QTableWidget& grid, int rowHeight);

// A grid's columns: header texts (";" starts a new header line) and widths.
struct GridColumn {
    const char* header;
    int width;
};
void SetGridColumns(QTableWidget& grid, std::span<const GridColumn> columns);
