#include "PagesOnDemand.h"

#include <QEvent>
#include <QWidget>

#include <utility>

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
    page_->removeEventFilter(this);
    std::exchange(build_, nullptr)();
    if (page_->isVisible())
        ShowControlsMadeLate(*page_);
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
