#pragma once

#include "piping/SchemeDrawing.h"

#include <QWidget>

// Shows the scheme at its own size, top-left aligned. It paints only the part the scroll box
// exposes, straight onto the screen at its pixel ratio, so that lines and texts stay sharp on a
// screen scaled to 125 or 150 % and no picture of the whole scheme is kept.
class SchemeView : public QWidget {
public:
    explicit SchemeView(QWidget* parent = nullptr);

    const ScreenScheme& scheme() const { return scheme_; }
    // Shows the scheme (none: an empty view).
    void setScheme(ScreenScheme scheme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScreenScheme scheme_;
};
