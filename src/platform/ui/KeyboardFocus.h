#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QEvent;
class QWidget;

// A press of Tab or Shift+Tab that moves the focus on or back (not with Ctrl or Alt).
bool IsTabKey(const QEvent& event);

// Whether the keyboard focus of `area`'s window is on `area` or one of its children (also while
// the window is not the active one).
bool HoldsFocus(const QWidget& area);

// Gives the focus to the first control of `page` that takes it by Tab, in the window's focus
// order; nothing when the page has none.
void FocusFirstControl(QWidget& page);

// Takes the focus from the control of `window` that has it and gives it back, so that a value
// typed into a field and not yet entered is taken as leaving the field takes it. Commands that
// work on the whole project run it first: a click on the toolbar takes no focus from the field,
// and closing asks about changes before the focus goes anywhere. When the field no longer takes
// the focus (a grid's cell editor closes as it is left), its nearest parent that does gets it,
// unless leaving the field gave the focus to another control.
void TakeTypedValue(QWidget& window);

// Keeps the keyboard focus in the page in front of a window, where the window's focus order
// would move it to the window's first control (the "Новый" button):
// - disabling the window (the progress window of an operation) takes the focus away; when the
//   window is enabled again, the control that last had the focus gets it back, or, when that one
//   is gone, hidden or disabled, the first control of the page in front;
// - a control of the page that is hidden while it has the focus (a panel that closes, a row
//   button that goes) hands it to the first control of the page.
class FocusKeeper : public QObject {
public:
    FocusKeeper(QWidget& window, std::function<QWidget*()> pageInFront);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMoved(QWidget* old, QWidget* now);
    void giveBack();

    QWidget& window_;
    std::function<QWidget*()> pageInFront_;
    QPointer<QWidget> last_;
};
