/*
 * Keeps one scheme, sizes itself to it and paints only the rectangle each paint event exposes.
 */
#include "SchemeView.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

SchemeView::SchemeView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void SchemeView::setScheme(ScreenScheme scheme)
{
    scheme_ = std::move(scheme);
    // An invalid size (no scheme) leaves an empty widget, so the scroll box has nothing to scroll.
    resize(scheme_.size().isValid() ? scheme_.size() : QSize(0, 0));
    update();
}

void SchemeView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    scheme_.paint(painter, event->rect());
}
