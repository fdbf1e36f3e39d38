/*
 * Installs an event filter on an item view that turns a paste key on a closed editable cell into
 * opening its editor and pasting there. A plain line edit takes the clipboard over its selected
 * text. An edit that has a NumberPaste gets the text checked, and a refusal sends Escape to
 * abandon the edit.
 */
#include "CellPaste.h"

#include "NumberPaste.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class CellPaste : public QObject {
public:
    // The filter is a child of the view, so it is destroyed together with it.
    explicit CellPaste(QAbstractItemView& view) : QObject(&view), view_(view) { view.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &view_ || event->type() != QEvent::KeyPress
            || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return false;
        const QModelIndex cell = view_.currentIndex();
        if (!cell.isValid() || !(cell.flags() & Qt::ItemIsEditable) || view_.indexWidget(cell))
            return false;  // no cell to paste into, or its editor open, which takes the paste itself
        view_.edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(view_.indexWidget(cell));
        // An editor that is not a line edit stays open, and the key is still consumed.
        if (!editor)
            return true;
        // Selecting everything makes the paste replace the cell's text, as a typed key would.
        editor->selectAll();
        NumberPaste* numbers = NumberPaste::of(*editor);
        if (!numbers) {
            editor->paste();
            return true;
        }
        // Escape abandons the edit through the cell's delegate, as the user's Escape does.
        numbers->paste(QApplication::clipboard()->text(), [editor] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(editor, &escape);
        });
        return true;
    }

private:
    QAbstractItemView& view_;
};

}  // namespace

void PasteOpensCellEditors(QAbstractItemView& view)
{
    new CellPaste(view);
}
