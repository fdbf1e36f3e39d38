#pragma once

#include <QObject>

#include <functional>

class QTabBar;
class QTabWidget;

// Asks before the user moves a page control to another page, and refuses the move when the
// answer is no. It watches the tab bar's mouse clicks and wheel and the page control's keys;
// pages set by the program are not asked about. The field of the window that has the focus is
// left first, with all that leaving it does (a click on a tab takes no focus), so that the page
// left and the page shown next work with what was typed into it. Installed on construction and
// removed when it is destroyed. The owner destroys it before the page control: while a page
// control is being destroyed its tab bar and itself still send events, which the guard must no
// longer look at.
class TabChangeGuard : public QObject {
    Q_OBJECT
public:
    // allowChange(from, to): true lets the page change go ahead.
    TabChangeGuard(QTabWidget& tabs, std::function<bool(int from, int to)> allowChange);
    ~TabChangeGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int targetOf(QObject* watched, QEvent* event) const;

    QTabWidget& tabs_;
    QTabBar* bar_;
    std::function<bool(int, int)> allowChange_;
};
