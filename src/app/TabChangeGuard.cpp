/*
 * Filters events on a tab widget and its tab bar and works out which page each event would bring
 * to front. For a real change to an enabled page, it first commits the focused field's value and
 * then asks allowChange; a false answer swallows the event. On the bar, mouse presses, the wheel
 * and keys are judged; on the page control, only key presses are.
 */
#include "TabChangeGuard.h"

#include "platform/ui/KeyboardFocus.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

TabChangeGuard::TabChangeGuard(QTabWidget& tabs, std::function<bool(int, int)> allowChange)
    : tabs_(tabs), bar_(tabs.tabBar()), allowChange_(std::move(allowChange))
{
    bar_->installEventFilter(this);
    tabs_.installEventFilter(this);
}

TabChangeGuard::~TabChangeGuard()
{
    bar_->removeEventFilter(this);
    tabs_.removeEventFilter(this);
}

namespace {

// The tab bar moves with the arrow keys, the page control with Ctrl+Tab and Ctrl+PgUp/PgDown.
int keyTarget(const QKeyEvent& key, bool onBar, int current, int count)
{
    const bool ctrl = key.modifiers() & Qt::ControlModifier;
    switch (key.key()) {
    case Qt::Key_Left: return onBar ? current - 1 : current;
    case Qt::Key_Right: return onBar ? current + 1 : current;
    case Qt::Key_PageUp: return ctrl ? current - 1 : current;
    case Qt::Key_PageDown: return ctrl ? current + 1 : current;
    // Ctrl+Tab wraps around: with 3 pages, from page 2 it gives (2+1)%3 = 0. Arrows and
    // PgUp/PgDown do not wrap, so from the last page they give an index that the filter lets
    // through as out of range.
    case Qt::Key_Tab: return ctrl ? (current + 1) % count : current;
    case Qt::Key_Backtab: return ctrl ? (current + count - 1) % count : current;
    default: return current;
    }
}

}  // namespace

// The page an event would bring to front, or the current page when it changes none.
int TabChangeGuard::targetOf(QObject* watched, QEvent* event) const
{
    const int current = tabs_.currentIndex();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A left click off any tab gives -1 from tabAt, which eventFilter passes on unchanged.
        return mouse->button() == Qt::LeftButton ? tabs_.tabBar()->tabAt(mouse->position().toPoint()) : current;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        return wheel->angleDelta().y() > 0 ? current - 1 : wheel->angleDelta().y() < 0 ? current + 1 : current;
    }
    case QEvent::KeyPress:
        return keyTarget(*static_cast<QKeyEvent*>(event), watched == tabs_.tabBar(), current, tabs_.count());
    default:
        return current;
    }
}

bool TabChangeGuard::eventFilter(QObject* watched, QEvent* event)
{
    const bool onBar = watched == tabs_.tabBar();
    const bool isKey = event->type() == QEvent::KeyPress;
    if (!onBar && !(watched == &tabs_ && isKey))
        return false;
    const int target = targetOf(watched, event);
    const int current = tabs_.currentIndex();
    if (target == current || target < 0 || target >= tabs_.count() || !tabs_.isTabEnabled(target))
        return false;
    TakeTypedValue(*tabs_.window());
    // Returning true consumes the event, so the page stays where it is.
    return !allowChange_(current, target);
}
