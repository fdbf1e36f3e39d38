#pragma once

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

// Turns the mouse wheel one notch (`notches` < 0: towards the user) with the pointer over the
// middle of `control`, as the desktop delivers it: to the innermost widget under the pointer
// (a spin box's edit, say), from where Qt passes it up to the parents while none takes it.
inline void TurnWheelOver(QWidget& control, int notches)
{
    QWidget* window = control.window();
    const QPoint inWindow = control.mapTo(window, control.rect().center());
    QWidget* under = window->childAt(inWindow);
    if (!under)
        under = window;
    const QPointF local = under->mapFrom(window, inWindow);
    QWheelEvent wheel(local, under->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(under, &wheel);
}
