/*
 * Draws the heat-gain tab's two decorations with QPainter from fixed coordinates, the shared
 * colours and the boundary arrays below: a filled pixmap of row frames and the wall-table grid,
 * and a transparent image with the results box. No state is kept between calls.
 */
#include "TabPictures.h"

#include <QPainter>

namespace {

const QColor buttonFace(240, 240, 240);
const QColor inactiveCaption(191, 205, 219);
const QColor navy(0, 0, 128);
const QColor resultsFill(164, 200, 221);

// The wall table in the block's own coordinates: column and row boundaries.
constexpr int wallColumns[] = {258, 376, 446, 516, 586, 656};
// Six column boundaries make five columns (title plus four walls), and eight row boundaries make
// seven bands (header plus six rows).
constexpr int wallRows[] = {52, 71, 100, 128, 157, 185, 213, 242};

}  // namespace

QPixmap DrawParameterFrames(QSize size)
{
    QPixmap frames(size);
    frames.fill(buttonFace);
    {
        // The painter lives in its own block so that it has finished with the pixmap before the
        // pixmap is returned.
        QPainter painter(&frames);
        painter.setPen(inactiveCaption);
        // The frames start at y = 4, 38, …, 208, and the last one ends at 238.
        for (int row = 0; row < 7; ++row)
            painter.drawRect(3, 4 + 34 * row, 240, 30);
        for (int x : wallColumns)
            painter.drawLine(x, wallRows[0], x, wallRows[7]);
        for (int y : wallRows)
            painter.drawLine(wallColumns[0], y, wallColumns[5], y);
    }
    return frames;
}

QImage DrawResultsBox()
{
    // The canvas is larger than the 160 × 55 box, so the margin right of and below the frame stays
    // transparent.
    QImage image(170, 60, QImage::Format_ARGB32_Premultiplied);  // the form the screen draws without converting
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(navy);
    painter.setBrush(resultsFill);
    painter.drawRect(0, 0, 160, 55);
    // The line at x = 80 halves the box, and the line at y = 20 closes off the head row.
    painter.drawLine(80, 0, 80, 55);
    painter.drawLine(0, 20, 160, 20);
    return image;
}
