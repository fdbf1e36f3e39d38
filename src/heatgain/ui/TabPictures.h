#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

// The decorations of the heat-gain tab, drawn once when the tab is built.

// The background of the parameter block and the wall table: the button-face colour with a
// thin frame around each of the seven parameter rows and the grid of the wall table (a header
// row and six rows; a title column and four wall columns). Drawn straight into the pixmap the
// page shows, as wide as the page: no picture of that size is made first and then converted.
QPixmap DrawParameterFrames(QSize size);

// The 2 × 2 results table: a light blue box framed in navy, split after its head row and
// between the total and the sensible column.
QImage DrawResultsBox();
