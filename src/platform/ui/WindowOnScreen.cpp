#include "WindowOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The start of a span of `length` put inside [low, high], its low end first where both cannot be.
int within(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length + 1));
}

// The part of the widget, in its own coordinates, that its ancestors and the screen let be seen.
QRect shownPart(const QWidget& widget)
{
    QRect shown = widget.rect();
    QPoint origin;  // the widget's origin in the coordinates of `ancestor`
    const QWidget* ancestor = &widget;
    while (!ancestor->isWindow() && ancestor->parentWidget()) {
        origin += ancestor->pos();
        ancestor = ancestor->parentWidget();
        shown &= ancestor->rect().translated(-origin);
    }
    const QRect screen = AvailableArea(widget);
    if (!screen.isEmpty())
        shown &= QRect(widget.mapFromGlobal(screen.topLeft()), screen.size());
    return shown;
}

// The room the window's frame takes around its client: its own once the desktop has framed it;
// until then that of the window it belongs to, which the desktop frames alike; none for a
// window without a frame.
QSize frameRoom(const QWidget& window)
{
    if (window.windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QSize own = window.frameGeometry().size() - window.size();
    if (own.width() > 0 || own.height() > 0)
        return own;
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        return (owner->frameGeometry().size() - owner->size()).expandedTo(QSize(0, 0));
    return {};
}

}  // namespace

QSize SizeOnScreen(const QSize& designed, const QRect& available, int scrollBar)
{
    if (available.isEmpty())
        return designed;
    QSize size = designed.boundedTo(available.size());
    if (size.height() < designed.height())
        size.setWidth(std::min(size.width() + scrollBar, available.width()));
    if (size.width() < designed.width())
        size.setHeight(std::min(size.height() + scrollBar, available.height()));
    return size;
}

QPoint PlaceOnScreen(const QRect& frame, const QRect& available)
{
    if (available.isEmpty())
        return frame.topLeft();
    const QPoint centred = available.center() - frame.center() + frame.topLeft();
    return {within(centred.x(), frame.width(), available.left(), available.right()),
            within(centred.y(), frame.height(), available.top(), available.bottom())};
}

QRect AvailableArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void FitOnScreen(QWidget& window)
{
    const QRect available = AvailableArea(window);
    const QSize frame = frameRoom(window);
    const QSize outer = SizeOnScreen(window.size() + frame, available);
    const QSize client = outer - frame;
    if (client != window.size()) {
        window.setMinimumSize(window.minimumSize().boundedTo(client));
        window.resize(client);
    }
    window.move(PlaceOnScreen(QRect(window.frameGeometry().topLeft(), outer), available));
}

void KeepInView(QWidget& child)
{
    const QWidget* parent = child.parentWidget();
    if (!parent)
        return;
    const QRect shown = shownPart(*parent);
    if (shown.isEmpty())
        return;
    const QRect at = child.geometry();
    child.move(within(at.x(), at.width(), shown.left(), shown.right()),
               within(at.y(), at.height(), shown.top(), shown.bottom()));
}
