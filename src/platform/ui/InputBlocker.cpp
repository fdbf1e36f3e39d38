/*
 * Blocks user input to watched widgets while an operation runs: block installs an application-wide
 * event filter, unblock removes it, and while installed the filter swallows each input event whose
 * receiver is a watched widget or lies inside one. Repeated block or unblock calls do nothing.
 */
#include "InputBlocker.h"

#include <QApplication>
#include <QEvent>

namespace {

// Event types counted as user input; paint, resize, focus and all other types pass, so watched
// widgets still redraw and update.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

}  // namespace

// The filter sits on the application only while blocking, so that events cost nothing extra
// between operations.
void InputBlocker::block()
{
    // A second block would install the filter twice; without an application there is nothing to
    // filter.
    if (blocking_ || !qApp)
        return;
    blocking_ = true;
    qApp->installEventFilter(this);
}

void InputBlocker::unblock()
{
    if (!blocking_)
        return;
    blocking_ = false;
    if (qApp)
        qApp->removeEventFilter(this);
}

bool InputBlocker::eventFilter(QObject* receiver, QEvent* event)
{
    // Only widgets can lie inside a watched window; returning true swallows the event.
    if (!isInput(event->type()) || !receiver->isWidgetType())
        return false;
    return watches(*static_cast<QWidget*>(receiver));
}

bool InputBlocker::watches(const QWidget& widget) const
{
    // A watched widget already destroyed leaves a null pointer, which is skipped.
    for (const QPointer<QWidget>& watched : watched_)
        if (watched && (watched == &widget || watched->isAncestorOf(&widget)))
            return true;
    return false;
}
