#include "SchemeView.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

SchemeView::SchemeView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void SchemeView::setPicture(QImage picture)
{
    picture_ = std::move(picture);
    resize(picture_.size());
    update();
}

QImage SchemeView::takePicture()
{
    return std::exchange(picture_, QImage());
}

void SchemeView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, Qt::white);
    if (!picture_.isNull())
        painter.drawImage(exposed.topLeft(), picture_, exposed);
}
