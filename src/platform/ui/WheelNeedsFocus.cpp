#include "WheelNeedsFocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QTabBar>

namespace {

// A control whose value the wheel steps, or whose page it turns: a tab bar turned would leave
// the page in front and run what entering the next one does (a first system made, say).
QWidget* valueControl(QObject* object)
{
    if (auto* combo = qobject_cast<QComboBox*>(object))
        return combo;
    if (auto* tabs = qobject_cast<QTabBar*>(object))
        return tabs;
    return qobject_cast<QAbstractSpinBox*>(object);
}

// By default these controls take the focus from the wheel itself, before the wheel reaches them:
// they would always have it. They keep taking it from a click and from Tab.
void keepFocusFromWheel(QWidget& control)
{
    if (control.focusPolicy() == Qt::WheelFocus)
        control.setFocusPolicy(Qt::StrongFocus);
}

}  // namespace

WheelNeedsFocus::WheelNeedsFocus(QObject* parent) : QObject(parent)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (QWidget* control = valueControl(widget))
            keepFocusFromWheel(*control);
    qApp->installEventFilter(this);
}

// Controls made later are caught when they are first polished, which every widget is before it
// shows. A wheel turned over a control without the focus is passed on to its parent: the event
// filtered out, but not taken, goes on up the widgets under the pointer.
bool WheelNeedsFocus::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        if (QWidget* control = valueControl(receiver))
            keepFocusFromWheel(*control);
    } else if (event->type() == QEvent::Wheel) {
        const QWidget* control = valueControl(receiver);
        if (control && !control->hasFocus()) {
            event->ignore();
            return true;
        }
    }
    return false;
}
