#pragma once

#include <QObject>

class QWidget;

// Combo boxes, spin boxes and tab bars take the mouse wheel only while they have the keyboard focus. Over
// one without the focus the wheel goes on to what lies under it (the page, the grid or the
// scroll area scrolls) as if the control were not there: a pointer resting on a list while the
// user scrolls a page must not change a value the user did not choose. With the focus the wheel
// steps the value as usual.
//
// The rule watches the whole application while the object lives, so it holds for every such
// control, those made later (pages built on first need, in-cell editors, dialogs) included.
class WheelNeedsFocus : public QObject {
public:
    explicit WheelNeedsFocus(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};
