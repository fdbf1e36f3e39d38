#include "MainWindowFit.h"

#include "ScrollingClient.h"
#include "WindowOnScreen.h"
#include "platform/NumberFormat.h"

#include <QEvent>
#include <QMainWindow>
#include <QScrollBar>
#include <QStatusBar>

#include <algorithm>

namespace {

// What a control kept in view leaves free to the edges of the visible client, as the design
// leaves it to the left of the scheme.
constexpr int viewMargin = 8;

QRect scaled(const QRect& r, double ratioX, double ratioY)
{
    return {int(Round(r.left() / ratioX)), int(Round(r.top() / ratioY)), int(Round(r.width() / ratioX)),
            int(Round(r.height() / ratioY))};
}

}  // namespace

MainWindowFit::MainWindowFit(QMainWindow& window, ScrollingClient& client, QStatusBar& statusBar)
    : QObject(&window),
      window_(window),
      client_(client),
      statusBar_(statusBar),
      content_(client.widget()),
      view_(client.viewport())
{
    window.installEventFilter(this);
    content_->installEventFilter(this);
    view_->installEventFilter(this);
}

// On a screen smaller than the designed size the window takes, where the screen has the room, a
// scroll bar's width more beside a cut height and below a cut width.
void MainWindowFit::placeOnScreen()
{
    designed_ = window_.frameGeometry().size();
    keepClientAtDesignedSize();
    const QRect available = AvailableArea(window_);
    const int scrollBar = client_.verticalScrollBar()->sizeHint().width();
    const QSize frame = window_.frameGeometry().size() - window_.size();
    window_.resize(SizeOnScreen(designed_, available, scrollBar) - frame);
    window_.move(PlaceOnScreen(window_.frameGeometry(), available));
    start_ = window_.frameGeometry().size();
    startClient_ = window_.size();
    pagesRef_ = designed_;
}

void MainWindowFit::follow(QWidget& control)
{
    followers_.push_back({&control, control.geometry(), false});
}

void MainWindowFit::followInView(QWidget& control)
{
    followers_.push_back({&control, control.geometry(), true});
    control.installEventFilter(this);
    place(followers_.back());
}

bool MainWindowFit::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == &window_) {
        if (type == QEvent::Resize)
            keepClientAtDesignedSize();
        else if (type == QEvent::Move || type == QEvent::Show)
            fitStartSizeToFrame();
    } else if (watched == content_) {
        if (type == QEvent::Resize && !start_.isEmpty())
            followPagesArea();
    } else if (type == QEvent::Resize || type == QEvent::Show) {
        // the visible client changed, or a control kept in view comes to the front
        for (const Follower& follower : followers_)
            if (follower.keptInView && (watched == view_ || watched == follower.control))
                place(follower);
    }
    return false;
}

// How much of the outer size the frame takes is known only once the window stands on the
// desktop; a window still at its start size then gives the frame's room from its client area, so
// that the whole window, status bar included, fits a screen of the start size.
void MainWindowFit::fitStartSizeToFrame()
{
    keepClientAtDesignedSize();
    const QSize frame = window_.frameGeometry().size() - window_.size();
    if (start_.isEmpty() || frame == knownFrame_ || window_.size() != startClient_ || window_.isMaximized()
        || window_.isFullScreen())
        return;
    knownFrame_ = frame;
    startClient_ = start_ - frame;
    window_.resize(startClient_);
}

void MainWindowFit::keepClientAtDesignedSize()
{
    if (designed_.isEmpty() || !content_)
        return;
    const QSize frame = window_.frameGeometry().size() - window_.size();
    content_->setMinimumSize(designed_ - frame - QSize(0, statusBarHeight()));
}

// The window's client area the pages are laid out for: the client with the status bar under it.
// It is the window's own client area wherever the window is at least the designed size, and the
// client area at the designed size where the window is smaller and scrolls.
QSize MainWindowFit::pagesArea() const
{
    return content_->size() + QSize(0, statusBarHeight());
}

int MainWindowFit::statusBarHeight() const
{
    return statusBar_.isVisible() ? statusBar_.height() : statusBar_.sizeHint().height();
}

void MainWindowFit::followPagesArea()
{
    const QSize area = pagesArea();
    const double ratioX = double(pagesRef_.width()) / area.width();
    const double ratioY = double(pagesRef_.height()) / area.height();
    pagesRef_ = area;
    if (ratioX == 1.0 && ratioY == 1.0)
        return;
    for (Follower& follower : followers_) {
        follower.geometry = scaled(follower.geometry, ratioX, ratioY);
        place(follower);
    }
    if (followed)
        followed(ratioX, ratioY);
}

// A control kept in view is cut, where the client scrolls, to the visible client at its top left
// corner, a margin inside its right and bottom edges; it never grows past its place in
// proportion, and keeps it where the client shows whole. Until the client shows, its view has no
// size yet: the control keeps that place too.
void MainWindowFit::place(const Follower& follower) const
{
    QWidget* control = follower.control;
    if (!control || !content_ || !view_)
        return;
    QRect at = follower.geometry;
    if (follower.keptInView && control->parentWidget() && view_->isVisible()) {
        const QPoint origin = control->parentWidget()->mapTo(content_, QPoint(0, 0));
        const QSize view = view_->size();
        const QSize content = content_->size();
        if (view.width() < content.width())
            at.setWidth(std::max(1, std::min(at.width(), view.width() - viewMargin - origin.x() - at.left())));
        if (view.height() < content.height())
            at.setHeight(std::max(1, std::min(at.height(), view.height() - viewMargin - origin.y() - at.top())));
    }
    control->setGeometry(at);
}
