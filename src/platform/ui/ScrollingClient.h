#pragma once

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QScrollArea>

#include <functional>
#include <initializer_list>

class QTabWidget;

// The client area of a window made for a larger size than the screen may give it: a frameless
// scroll area holding the window's controls, which keep at least their minimum size. While the
// window is smaller the client scrolls; otherwise it fills the window as if there were no scroll
// area. It takes no focus and draws nothing of its own.
//
// The client moves only when the user moves it: with its scroll bars, with the wheel over the
// page, or when Tab or Shift+Tab takes the focus to a control out of view, and then only as far
// as that control needs. Focus the program hands over (a panel that closes, a control that is
// disabled, a page that sets up its focus) never moves it, so that nothing moves under the
// pointer the user aims with. Each page of the window's page controls is shown from where the
// user last left it, from its top the first time.
class ScrollingClient : public QScrollArea {
public:
    explicit ScrollingClient(QWidget* content, QWidget* parent = nullptr);

    // Keeps a scroll position for each page that `pageInFront` names, whenever one of the page
    // controls turns to another page.
    void followPages(std::initializer_list<QTabWidget*> pageControls, std::function<QWidget*()> pageInFront);

    // The scroll position: the content's point at the view's top left corner.
    QPoint position() const;
    void setPosition(QPoint position);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    class TabKeyNote;

    void pageChanged();
    void bringIntoView(const QWidget& control);

    std::function<QWidget*()> pageInFront_;
    QPointer<QWidget> shownPage_;
    QHash<const QWidget*, QPoint> pagePositions_;
    TabKeyNote* tabKey_;
};
