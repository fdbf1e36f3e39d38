#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

// Keeps the user's input (mouse, keys, wheel, touch, pen, context menus, shortcuts, drops) from
// the widgets of the watched windows or pages while an operation runs on the GUI thread. The
// widgets keep their enabled state and look: disabling and enabling them again would repaint
// every one of them twice for each operation. Other windows (message boxes, the progress
// window) still take input.
class InputBlocker : public QObject {
public:
    // Adds a window or page whose widgets, itself included, are kept from input.
    void watch(QWidget& widget) { watched_.emplace_back(&widget); }

    void block();
    void unblock();
    bool blocking() const { return blocking_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool watches(const QWidget& widget) const;

    std::vector<QPointer<QWidget>> watched_;
    bool blocking_ = false;
};
