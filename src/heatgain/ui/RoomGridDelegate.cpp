#include "RoomGridDelegate.h"

#include "heatgain/RoomList.h"
#include "platform/ui/KeyRuleValidator.h"
#include "platform/ui/SavedTextEdits.h"
#include "platform/ui/TypedCellText.h"
#include "project/TRoom.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int NumberColumn = 1;
constexpr int NameColumn = 2;

}  // namespace

RoomGridDelegate::RoomGridDelegate(QObject* parent, Typed typed, Entered entered)
    : QStyledItemDelegate(parent), typed_(std::move(typed)), entered_(std::move(entered))
{
}

QWidget* RoomGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    if (!editor)
        return nullptr;
    if (index.column() == NameColumn) {
        KeepToSavedText(*editor);  // the room's name goes into the project file
        // The cell takes no more than the room keeps, so the grid, the record, the other views
        // and the file show the same name: typing stops there, a paste is cut there.
        editor->setMaxLength(decltype(TRoom::Name)::Width);
    } else if (index.column() == NumberColumn) {
        // The number follows the rule of the editor's whole-number fields, typed or pasted alike:
        // a text with anything but digits (a sign, a separator, a unit) is refused whole.
        new KeyRuleValidator(*editor, [](QChar key, const QString& text) { return RoomNumberKey(key, text); });
    }
    editor->setProperty("column", index.column());
    editor->setProperty("row", index.row() + 1);
    const int column = index.column();
    const int row = index.row() + 1;
    ReportCellTyping(*this, *editor, index.data().toString(),
                     [this, column, row](const QString& text) { typed_(column, row, text); });
    return editor;
}

bool RoomGridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (!editor || event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        const int column = editor->property("column").toInt();
        const int row = editor->property("row").toInt();
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        entered_(column, row);
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
