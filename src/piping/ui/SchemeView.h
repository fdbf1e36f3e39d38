#pragma once

#include <QImage>
#include <QWidget>

// Shows the scheme picture at its own size, top-left aligned, painting only the part the scroll
// box exposes. It owns the picture itself (no pixmap copy), so that the next redraw can take
// the picture back and paint into the same memory when its size has not changed.
class SchemeView : public QWidget {
public:
    explicit SchemeView(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    void setPicture(QImage picture);
    // Hands the picture to the caller and shows nothing until the next setPicture.
    QImage takePicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
