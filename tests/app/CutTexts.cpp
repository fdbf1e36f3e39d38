/*
 * Reports the texts that do not fit their controls by walking every widget under the root that is
 * visible to it and handing it to one checker chosen by its class. Each checker measures the size
 * its text needs in the control's font, works out the room the control gives it, and adds an entry
 * to the one list passed along when the text does not fit. Labels, check boxes and radio buttons
 * are compared in both dimensions, other buttons, line edits and combo boxes by width only. Tables
 * are checked for their header and each plain cell, trees for their header only.
 */
#include "CutTexts.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The width and height the text takes in the font, line by line.
QSize textSize(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // Line spacing is not added between lines: for "ab\nabcd" the width is that of "abcd" and the
    // height is two line heights.
    return {width, int(lines.size()) * metrics.height()};
}

QString nameOf(const QWidget& control)
{
    QString name = control.objectName();
    // The walk goes up only while no name has been found, so an unnamed control takes its nearest
    // named ancestor's name.
    for (const QWidget* parent = control.parentWidget(); name.isEmpty() && parent; parent = parent->parentWidget())
        if (!parent->objectName().isEmpty())
            name = QStringLiteral("in ") + parent->objectName();
    // The entry starts with the class name, so two controls with the same name can still be told
    // apart.
    return QString::fromLatin1(control.metaObject()->className()) + QLatin1Char(' ') + name;
}

QString entry(const QWidget& control, const QString& text, const QSize& needed, const QSize& room)
{
    return QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
        .arg(nameOf(control), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

bool fits(const QSize& needed, const QSize& room)
{
    // A zero height on both sides always passes, which is how the width-only checks use this.
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void checkLabel(const QLabel& label, QStringList& cut)
{
    // Markup would be measured as plain characters, so rich text is left out.
    if (label.text().isEmpty() || Qt::mightBeRichText(label.text()))
        return;
    const QSize room = label.contentsRect().size();
    QSize needed = textSize(label.font(), label.text());
    if (label.wordWrap())
        needed = QSize(std::min(needed.width(), room.width()), label.heightForWidth(label.width()));
    if (!fits(needed, room))
        cut << entry(label, label.text(), needed, room);
}

void checkButton(const QAbstractButton& button, QStringList& cut)
{
    if (button.text().isEmpty())
        return;
    QSize needed;
    QSize room = button.size();
    if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button)) {
        // The size hint already holds the indicator and spacing, so it is compared with the whole
        // widget in both dimensions.
        needed = button.sizeHint();
    } else {
        // Widths only: the buttons over a grid's rows are cut at the grid's edge while they scroll.
        const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
        needed = QSize(textSize(button.font(), button.text()).width(), 0);
        // The frame is taken off both sides: a button 80 px wide with a 2 px frame gives 76 px for
        // its text.
        room = QSize(button.width() - 2 * frame, 0);
    }
    if (!fits(needed, room))
        cut << entry(button, button.text(), needed, room);
}

void checkLineEdit(const QLineEdit& edit, QStringList& cut)
{
    if (edit.text().isEmpty() || edit.echoMode() != QLineEdit::Normal)
        return;
    // A frameless edit loses no frame width.
    const int frame = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit) : 0;
    const QMargins margins = edit.textMargins();
    const int room = edit.width() - 2 * frame - margins.left() - margins.right() - 4;  // the edit's own 2 px a side
    const int needed = QFontMetrics(edit.font()).horizontalAdvance(edit.text());
    if (needed > room)
        cut << entry(edit, edit.text(), {needed, 0}, {room, 0});
}

void checkComboBox(const QComboBox& combo, QStringList& cut)
{
    if (combo.currentText().isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    // The style's edit-field rectangle already leaves out the arrow and the frame, so it is the
    // whole room for the current text.
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const int needed = QFontMetrics(combo.font()).horizontalAdvance(combo.currentText());
    if (needed > field.width())
        cut << entry(combo, combo.currentText(), {needed, 0}, {field.width(), 0});
}

// Header and cell texts need what the header and the cells' delegate ask for them, as the view
// lays them out.
void checkHeader(const QWidget& view, const QHeaderView& header, const std::function<QString(int)>& textOf,
                 QStringList& cut)
{
    if (!header.isVisible())
        return;
    for (int section = 0; section < header.count(); ++section) {
        // Zero-width sections are collapsed columns with nothing shown.
        if (header.isSectionHidden(section) || header.sectionSize(section) == 0)
            continue;
        const QString text = textOf(section);
        // The section's size hint is the width the header itself asks for, so padding and any sort
        // indicator count, while the height comes from the text's lines.
        const QSize needed(header.sectionSizeHint(section), textSize(header.font(), text).height());
        const QSize room(header.sectionSize(section), header.height());
        if (!text.isEmpty() && !fits(needed, room))
            cut << entry(view, text, needed, room);
    }
}

void checkTable(const QTableWidget& table, QStringList& cut)
{
    checkHeader(table, *table.horizontalHeader(),
                [&table](int column) {
                    const QTableWidgetItem* item = table.horizontalHeaderItem(column);
                    // A column without a header item gives an empty text, which checkHeader passes
                    // over.
                    return item ? item->text() : QString();
                },
                cut);
    QStyleOptionViewItem option;
    option.initFrom(&table);
    option.font = table.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.decorationSize = table.iconSize();
    // A shown grid takes one pixel from each cell, so it is added to the width needed.
    const int gridLine = table.showGrid() ? 1 : 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.isRowHidden(row))
            continue;
        for (int column = 0; column < table.columnCount(); ++column) {
            const QTableWidgetItem* item = table.item(row, column);
            // Cells covered by a widget, such as the row buttons, are skipped here and checked as
            // widgets themselves.
            if (!item || item->text().isEmpty() || table.isColumnHidden(column) || table.cellWidget(row, column))
                continue;
            int width = 0;
            // A spanning cell gets the sum of its columns: a span of 2 over columns 60 and 40 px
            // wide gives 100 px.
            for (int k = 0; k < table.columnSpan(row, column); ++k)
                width += table.columnWidth(column + k);
            int height = 0;
            for (int k = 0; k < table.rowSpan(row, column); ++k)
                height += table.rowHeight(row + k);
            const QModelIndex index = table.model()->index(row, column);
            const QVariant font = item->data(Qt::FontRole);
            // The height uses the cell's own font when it has one, else the table's.
            const QSize needed(table.itemDelegateForIndex(index)->sizeHint(option, index).width() + gridLine,
                               textSize(font.isValid() ? font.value<QFont>() : table.font(), item->text()).height());
            if (!fits(needed, {width, height}))
                cut << entry(table, item->text(), needed, {width, height});
        }
    }
}

void checkTree(const QTreeWidget& tree, QStringList& cut)
{
    // Tree items are not measured, so with the header hidden there is nothing to check.
    if (tree.isHeaderHidden())
        return;
    checkHeader(tree, *tree.header(),
                [&tree](int column) { return tree.headerItem() ? tree.headerItem()->text(column) : QString(); }, cut);
}

}  // namespace

QStringList CutTexts(const QWidget& root)
{
    QStringList cut;
    const QList<QWidget*> controls = root.findChildren<QWidget*>();
    for (const QWidget* control : controls) {
        // Controls hidden under the root, such as those on other tab pages, are not checked.
        if (!control->isVisibleTo(&root))
            continue;
        // Check and radio boxes are buttons too, so each control gets exactly one of these checks.
        if (const auto* label = qobject_cast<const QLabel*>(control))
            checkLabel(*label, cut);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            checkButton(*button, cut);
        else if (const auto* edit = qobject_cast<const QLineEdit*>(control))
            checkLineEdit(*edit, cut);
        else if (const auto* combo = qobject_cast<const QComboBox*>(control))
            checkComboBox(*combo, cut);
        else if (const auto* table = qobject_cast<const QTableWidget*>(control))
            checkTable(*table, cut);
        else if (const auto* tree = qobject_cast<const QTreeWidget*>(control))
            checkTree(*tree, cut);
    }
    return cut;
}
