#include "ScrollingClient.h"

#include "KeyboardFocus.h"

#include <QApplication>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

namespace {

// The scroll value that shows the span [first, first + length) in a view of `view` pixels from
// `value`, moving as little as it can: a span larger than the view that covers it stays; one
// that does not is brought in by its nearer edge.
int valueShowing(int value, int first, int length, int view)
{
    const int last = first + length;
    if (length <= view) {
        if (first < value)
            return first;
        return last > value + view ? last - view : value;
    }
    if (first > value)
        return first;
    return last < value + view ? last - view : value;
}

}  // namespace

// Notes a Tab key on its way to a control of the client; the note lasts while the key is handled.
class ScrollingClient::TabKeyNote : public QObject {
public:
    TabKeyNote(ScrollingClient& client, QWidget& content) : QObject(&client), content_(&content)
    {
        qApp->installEventFilter(this);
    }

    bool taken()
    {
        const bool pressed = pressed_;
        pressed_ = false;
        return pressed;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!pressed_ && IsTabKey(*event) && watched->isWidgetType() && content_
            && content_->isAncestorOf(static_cast<QWidget*>(watched))) {
            pressed_ = true;
            QTimer::singleShot(0, this, [this] { pressed_ = false; });
        }
        return false;
    }

private:
    QPointer<QWidget> content_;
    bool pressed_ = false;
};

ScrollingClient::ScrollingClient(QWidget* content, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(content);
    tabKey_ = new TabKeyNote(*this, *content);
}

QPoint ScrollingClient::position() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void ScrollingClient::setPosition(QPoint position)
{
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

void ScrollingClient::followPages(std::initializer_list<QTabWidget*> pageControls,
                                  std::function<QWidget*()> pageInFront)
{
    pageInFront_ = std::move(pageInFront);
    shownPage_ = pageInFront_();
    for (QTabWidget* pages : pageControls)
        if (pages)
            connect(pages, &QTabWidget::currentChanged, this, &ScrollingClient::pageChanged);
}

void ScrollingClient::pageChanged()
{
    QWidget* page = pageInFront_();
    if (page == shownPage_)
        return;
    if (shownPage_)
        pagePositions_[shownPage_] = position();
    shownPage_ = page;
    setPosition(pagePositions_.value(page));
}

// The focus moves on as in any window. The scroll area's own rule would then bring the new focus
// into view, whoever moved it; here only Tab and Shift+Tab do.
bool ScrollingClient::focusNextPrevChild(bool next)
{
    const bool byKey = tabKey_->taken();
    if (!QWidget::focusNextPrevChild(next))
        return false;
    QWidget* focused = QApplication::focusWidget();
    if (byKey && focused && widget() && widget()->isAncestorOf(focused))
        bringIntoView(*focused);
    return true;
}

// The part of the control its parents let be seen, scrolled into the view as little as it needs.
void ScrollingClient::bringIntoView(const QWidget& control)
{
    QRect shown(control.mapTo(widget(), QPoint(0, 0)), control.size());
    for (const QWidget* above = control.parentWidget(); above && above != widget(); above = above->parentWidget())
        shown &= QRect(above->mapTo(widget(), QPoint(0, 0)), above->size());
    if (shown.isEmpty())
        return;
    const QSize view = viewport()->size();
    const QPoint at = position();
    setPosition({valueShowing(at.x(), shown.left(), shown.width(), view.width()),
                 valueShowing(at.y(), shown.top(), shown.height(), view.height())});
}
