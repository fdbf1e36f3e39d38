/*
 * Helpers for keyboard focus: telling Tab presses apart, testing where the focus is, moving it to
 * a page's first control, and committing a typed value by taking the focus away and back.
 * FocusKeeper hears every focus move of the application, remembers the last control of its window
 * that got the focus, and gives it back when the window is enabled again with nothing focused.
 */
#include "KeyboardFocus.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Shown, also while a panel that holds it is being hidden, and enabled.
bool takesFocus(const QWidget& control)
{
    // A control with a focus proxy is skipped, as its proxy takes the focus; isVisibleTo the
    // window rather than isVisible keeps a control in a panel being hidden.
    return (control.focusPolicy() & Qt::TabFocus) && !control.focusProxy() && control.isVisibleTo(control.window())
           && control.isEnabled();
}

}  // namespace

bool IsTabKey(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    // Shift+Tab arrives as Backtab; with Ctrl or Alt held the press is not counted.
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
           && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool HoldsFocus(const QWidget& area)
{
    const QWidget* focused = area.window()->focusWidget();
    return focused && (focused == &area || area.isAncestorOf(focused));
}

void FocusFirstControl(QWidget& page)
{
    // Walks the window's focus chain once round from the page back to it; controls in the chain
    // outside the page are passed over.
    for (QWidget* control = page.nextInFocusChain(); control != &page; control = control->nextInFocusChain()) {
        if (page.isAncestorOf(control) && takesFocus(*control)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TakeTypedValue(QWidget& window)
{
    QWidget* field = window.focusWidget();
    // When the window is not the active one its focus widget has no focus, and nothing is taken.
    if (!field || !field->hasFocus())
        return;
    field->clearFocus();
    // Clearing the focus moved it to another control, which keeps it.
    if (window.focusWidget())
        return;
    // Starts at the field itself, so a field that still takes the focus gets it back.
    for (QWidget* control = field; control && control != &window; control = control->parentWidget()) {
        if (takesFocus(*control)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

FocusKeeper::FocusKeeper(QWidget& window, std::function<QWidget*()> pageInFront)
    : QObject(&window), window_(window), pageInFront_(std::move(pageInFront))
{
    window.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { focusMoved(old, now); });
}

void FocusKeeper::focusMoved(QWidget* old, QWidget* now)
{
    if (!now || now->window() != &window_)
        return;
    last_ = now;
    QWidget* page = pageInFront_();
    // Acts only when the focus left the page because the control in it became hidden; a move to a
    // visible control elsewhere is left alone.
    if (old && page && page->isAncestorOf(old) && !page->isAncestorOf(now) && !old->isVisibleTo(page))
        FocusFirstControl(*page);
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event)
{
    // Runs only as the window becomes enabled and no control of it holds the focus.
    if (watched == &window_ && event->type() == QEvent::EnabledChange && window_.isEnabled()
        && !window_.focusWidget())
        giveBack();
    return false;
}

void FocusKeeper::giveBack()
{
    // last_ is null once its control is destroyed, and a hidden or disabled one is passed over.
    if (last_ && takesFocus(*last_)) {
        last_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (QWidget* page = pageInFront_())
        FocusFirstControl(*page);
}
