#pragma once

#include <QString>

// How tall a text comes out in the documents' serif font, estimated without laying it out: for
// sizing a picture to the room that the texts around it leave on a page. The text is broken at
// blanks with a generous average letter width, so that the estimate errs on the side of more
// lines and the picture on the side of less room.

// The height of one line of the font size, in points.
double LineHeight(double fontSize);

// The number of lines the text takes in a column of the width (points), at least one.
int EstimatedLines(const QString& text, double width, double fontSize, bool bold = false);

// A paragraph of the text with the documents' 3 pt of space before and after it.
double ParagraphHeight(const QString& text, double width, double fontSize, bool bold = false);

// The lines the text takes in a column of the width (points), its lines broken between words at
// the printed widths of their letters (TextWidthEstimate) and a tab taken on to the next tab stop;
// a word wider than the column takes a line of its own, and every break character ends a line.
// Closer to the laid-out text than EstimatedLines, for texts above or under a picture that is to
// fill the page.
int MeasuredLines(const QString& text, double width, double fontSize, bool bold = false);

// A paragraph of the text as ParagraphHeight gives it, its lines as MeasuredLines counts them.
double MeasuredParagraphHeight(const QString& text, double width, double fontSize);
