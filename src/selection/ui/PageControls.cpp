/*
 * Builds the shared controls of the unit pages. Each creating helper goes through PlaceControl,
 * which names the widget and sets its place, and then gives it one look: navy or bold captions,
 * centred edits, single-shot timers. The two set-up functions fix how the systems tree and the
 * list grids behave. SetGridColumns turns each GridColumn into a header label and a column width,
 * and then hands the grid to KeepColumnTextsWhole.
 */
#include "PageControls.h"

#include "platform/ui/SavedTextEdits.h"
#include "platform/ui/WholeColumnTexts.h"
#include "project/TSystema.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

QLabel* NavyCaption(QWidget& parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = PlaceControl<QLabel>(parent, name, geometry);
    label->setText(text);
    QPalette palette = label->palette();
    // QColor(0, 0, 128) is the navy of every caption, and it is set only in this label's own
    // palette.
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(palette);
    return label;
}

QLabel* BoldCaption(QWidget& parent, const char* name, const QRect& geometry)
{
    // Built on NavyCaption, so the bold heading keeps the navy colour; its text starts empty and
    // is filled later.
    QLabel* label = NavyCaption(parent, name, QString(), geometry);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLineEdit* ValueEdit(QWidget& parent, const char* name, const QRect& geometry, bool enabled)
{
    auto* edit = PlaceControl<QLineEdit>(parent, name, geometry);
    edit->setEnabled(enabled);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

QTimer* OneShotTimer(QObject* owner, const char* name, int intervalMs)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    // Single-shot, so each start() gives one timeout after intervalMs; calling start() again
    // before it fires restarts the wait rather than adding a second timeout.
    timer->setSingleShot(true);
    return timer;
}

void SetUpSystemsTree(QTreeWidget& tree)
{
    tree.setHeaderHidden(true);
    tree.setIndentation(28);
    tree.setRootIsDecorated(false);
    tree.setItemsExpandable(false);
    // With root decoration off, items not expandable and no branch images, nodes show no expand
    // marks and cannot be collapsed.
    tree.setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    tree.setSelectionMode(QAbstractItemView::NoSelection);
    // Editing opens only on a double click or the edit key, so a single click does not open the
    // editor.
    tree.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // The system's name goes into the project file, at most the characters a system keeps.
    tree.setItemDelegate(new SavedTextDelegate(&tree, decltype(TSystema::Name)::Width));
}

void SetUpListGrid(QTableWidget& grid, int rowHeight)
{
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void SetGridColumns(QTableWidget& grid, std::span<const GridColumn> columns)
{
    grid.setColumnCount(int(columns.size()));
    QStringList headers;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // Each ";" becomes a line break, so a header "Price;each" shows "Price" over "each".
        headers << QString::fromUtf8(columns[c].header).replace(QLatin1Char(';'), QLatin1Char('\n'));
        grid.setColumnWidth(int(c), columns[c].width);
    }
    grid.setHorizontalHeaderLabels(headers);
    // Runs after the headers and widths are set on the grid.
    KeepColumnTextsWhole(grid);
}
