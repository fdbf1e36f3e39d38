#pragma once

#include <QObject>

#include <functional>

class QTabWidget;

// Asks before the user moves a page control to another page, and refuses the move when the
// answer is no. It watches the tab bar's mouse clicks and wheel and the page control's keys;
// pages set by the program are not asked about. Installed on construction; the page control owns it.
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
    std::function<bool(int, int)> allowChange_;
};
