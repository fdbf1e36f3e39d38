#include "PagesOnDemand.h"

#include <QEvent>
#include <QWidget>

#include <utility>

PagesOnDemand::PagesOnDemand()
{
    later_.setSingleShot(true);
    later_.callOnTimeout(this, [this] {
        if (busy_ && busy_())
            later_.start();
        else
            ensure();
    });
}

void PagesOnDemand::arm(QWidget& page, std::function<void()> build)
{
    page_ = &page;
    build_ = std::move(build);
    page.installEventFilter(this);
}

// Marked as started before the build, so that a call back from the objects being made does not
// build them again; a build that fails is not tried again over its half-made controls.
void PagesOnDemand::ensure()
{
    if (!page_ || started_)
        return;
    started_ = true;
    later_.stop();
    page_->removeEventFilter(this);
    std::exchange(build_, nullptr)();
    if (page_->isVisible())
        ShowControlsMadeLate(*page_);
}

void PagesOnDemand::ensureLater(std::chrono::milliseconds delay, std::function<bool()> busy)
{
    if (!page_ || started_)
        return;
    busy_ = std::move(busy);
    later_.setInterval(delay);
    later_.start();
}

bool PagesOnDemand::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == page_ && event->type() == QEvent::Show)
        ensure();
    return false;
}

// A control made on a hidden parent is marked to show with it; one made on a shown parent is
// marked hidden, as if hidden by hand, though nothing hid it (no explicit show or hide). Shown
// now, or marked to show with its parent, it stands as it would had its parent been hidden.
void ShowControlsMadeLate(QWidget& root)
{
    for (QWidget* control : root.findChildren<QWidget*>()) {
        if (!control->isWindow() && control->isHidden() && !control->testAttribute(Qt::WA_WState_ExplicitShowHide))
            control->show();
    }
}
