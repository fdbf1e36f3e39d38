#pragma once

#include <QStyledItemDelegate>

#include <functional>

// The in-place editor of the room grid's number and name cells. The number cell takes what
// RoomNumberKey lets through, typed or pasted; the name cell takes what the project file can
// hold, up to the 30 characters a room keeps of its name. Each change of the text is reported as
// it is typed, and the cell's text again when Escape abandons the edit; Enter reports the cell as
// entered once its text is in the grid. Rows are reported as the grid's design rows (1 for the
// first room).
class RoomGridDelegate : public QStyledItemDelegate {
public:
    using Typed = std::function<void(int column, int row, const QString& text)>;
    using Entered = std::function<void(int column, int row)>;

    RoomGridDelegate(QObject* parent, Typed typed, Entered entered);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    Typed typed_;
    Entered entered_;
};
