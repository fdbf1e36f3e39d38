#include "NumberPaste.h"

#include "MessageBox.h"
#include "platform/QuotedValue.h"
#include "platform/messages.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QValidator>

NumberPaste::NumberPaste(QLineEdit& edit, RefusalMessage refusal)
    : QObject(&edit), edit_(edit), refusal_(std::move(refusal))
{
    edit.installEventFilter(this);
}

NumberPaste* NumberPaste::of(const QLineEdit& edit)
{
    return edit.findChild<NumberPaste*>(QString(), Qt::FindDirectChildrenOnly);
}

QString NumberPaste::pastedValue(const QString& text)
{
    return text.trimmed();
}

std::optional<QString> NumberPaste::refusalOf(const QString& value) const
{
    QString after = edit_.text();
    const int start = edit_.hasSelectedText() ? edit_.selectionStart() : edit_.cursorPosition();
    after.replace(start, edit_.hasSelectedText() ? edit_.selectionLength() : 0, value);
    if (after.size() > edit_.maxLength())
        return PlatformMessages::pasteTooLong(QuotedValue(value), edit_.maxLength());
    int position = start + int(value.size());
    const QValidator* validator = edit_.validator();
    if (!validator || validator->validate(after, position) != QValidator::Invalid)
        return std::nullopt;
    return refusal_(value);
}

// The edit, the message and its window are taken before `beforeMessage` runs, which may close the
// cell editor this paste goes into.
bool NumberPaste::paste(const QString& text, const std::function<void()>& beforeMessage)
{
    const QString value = pastedValue(text);
    const std::optional<QString> refusal = refusalOf(value);
    if (!refusal) {
        edit_.insert(value);
        return true;
    }
    const QPointer<QWidget> window = edit_.window();
    if (beforeMessage)
        beforeMessage();
    ShowInformation(*refusal, window);
    return false;
}

namespace {

// The paste entry of an edit's standard context menu: named so by later Qt releases, known by the
// paste keys written after its text in every release.
bool isPasteEntry(const QAction& action)
{
    const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    return action.objectName() == QLatin1String("edit-paste")
           || (!keys.isEmpty() && action.text().endsWith(QLatin1Char('\t') + keys));
}

}  // namespace

// The context menu's other entries are the edit's own; its "Вставить" pastes here.
void NumberPaste::showContextMenu(const QPoint& at)
{
    QMenu* menu = edit_.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (!isPasteEntry(*action))
            continue;
        action->disconnect();
        connect(action, &QAction::triggered, this, [this] { paste(QGuiApplication::clipboard()->text()); });
    }
    menu->popup(at);
}

namespace {

// The events the paste takes over. Only these may touch the edit: a field being destroyed still
// passes others (the pointer leaving it) through its filters when it is no longer an edit.
bool isPasteEvent(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::ContextMenu || type == QEvent::Drop
           || type == QEvent::MouseButtonRelease;
}

}  // namespace

bool NumberPaste::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &edit_ || !isPasteEvent(event->type()) || edit_.isReadOnly())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return false;
        paste(QGuiApplication::clipboard()->text());
        return true;
    case QEvent::ContextMenu:
        showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->source() == &edit_ || !drop->mimeData()->hasText())
            return false;  // text moved inside the edit, or nothing to put in: the edit's own
        edit_.deselect();
        edit_.setCursorPosition(edit_.cursorPositionAt(drop->position().toPoint()));
        paste(drop->mimeData()->text());
        drop->acceptProposedAction();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const QClipboard& clipboard = *QGuiApplication::clipboard();
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton || !clipboard.supportsSelection())
            return false;
        edit_.deselect();
        paste(clipboard.text(QClipboard::Selection));
        return true;
    }
    default:
        return false;
    }
}
