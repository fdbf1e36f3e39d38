#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class QMainWindow;
class QStatusBar;
class ScrollingClient;

// A main window made for one outer size (its designed size, frame included) on the screen it
// opens on, with its controls on a scrolling client (ScrollingClient) over its status bar:
// - it opens centred at the designed size; on a smaller screen as large as the screen's available
//   area and wholly inside it, the client scrolling what does not fit. That size is its start size;
// - the start size is the outer size: the frame is the desktop's and known only once the window
//   stands on the desktop, and a window still at its start size then gives the frame's room from
//   its client area;
// - the client never becomes smaller than the window's client area at the designed size;
// - the controls that follow the client (the page controls) are scaled in proportion to the
//   client area each time it changes size: lefts and widths with its width, tops and heights with
//   its height;
// - a control kept in view (a scroll box of its own) ends, on a screen smaller than the design,
//   inside the visible part of the client scrolled to its top left corner, so that its own scroll
//   bars and what it shows can be reached without scrolling the client.
class MainWindowFit : public QObject {
public:
    MainWindowFit(QMainWindow& window, ScrollingClient& client, QStatusBar& statusBar);

    // Takes the window's present outer size as the designed size, sizes the window to the screen
    // and centres it there; its outer size then is the start size.
    void placeOnScreen();
    QSize startSize() const { return start_; }

    // The control follows the client in proportion, after those added before it; one kept in view
    // also keeps inside the visible part of the client.
    void follow(QWidget& control);
    void followInView(QWidget& control);

    // Told after the controls followed a change of the client's size, with the ratios of the old
    // size to the new one (the design's ResizeRatioX and ResizeRatioY).
    std::function<void(double ratioX, double ratioY)> followed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Follower {
        QPointer<QWidget> control;
        QRect geometry;  // in proportion to the client area, before it is kept in view
        bool keptInView;
    };

    void keepClientAtDesignedSize();
    void fitStartSizeToFrame();
    QSize pagesArea() const;
    int statusBarHeight() const;
    void followPagesArea();
    void place(const Follower& follower) const;

    QMainWindow& window_;
    ScrollingClient& client_;
    QStatusBar& statusBar_;
    // The client's content and view, watched; known by themselves, as the client may be on its
    // way out while they still report events.
    QPointer<QWidget> content_, view_;
    QSize designed_;     // the window's designed outer size
    QSize start_;        // the start size, outer; empty until the window is placed
    QSize startClient_;  // the client size that gives the start size with the frame known so far
    QSize knownFrame_;   // the frame's room around the client, as far as the desktop has told it
    QSize pagesRef_;     // the client area the followers were last scaled to (see pagesArea)
    std::vector<Follower> followers_;
};
