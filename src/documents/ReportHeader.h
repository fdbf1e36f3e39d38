#pragma once

#include "ReportContext.h"
#include "platform/docx/WordTypes.h"

#include <QString>

class WordSelection;
class WordTable;

// Ends the current paragraph and moves to the start of a new empty one that inherits its
// formatting. Two in a row leave one empty paragraph between the texts around them.
void NewParagraph(WordSelection& selection);

// The preamble of every report: a next-page section (unless this is the first report, which
// starts in the section the cover letter opened) turned to the report's orientation; the 4 x 3
// header table with the logo and the header values in the context's size (TableCount raised by
// one); two empty paragraphs; the title typed in 16 pt bold. The insertion point stays at the end
// of the title.
void ReportHeaderBlock(ReportContext& context, int& TableCount, WdOrientation orientation, const QString& title);

// The height of the header table with the values in bold of the font size (the labels keep
// theirs): each row as tall as its label or its value, whichever takes more lines; the four rows
// at least as tall as the logo. Estimated for text lines of the width (points) with the lines
// broken at the printed widths of the letters (MeasuredLines).
double HeaderTableHeight(const ReportHeaderTexts& header, const QImage& logo, double textWidth, double valueFontSize);

// The font size of the header table.
inline constexpr double HeaderFontSize = 14;

// The height the header block takes on the page (the header table with its logo and its values
// in the font size, the two empty paragraphs and the title), estimated for text lines of the
// width (points) as TextHeightEstimate does.
double ReportHeaderBlockHeight(const ReportContext& context, double textWidth, const QString& title,
                               double valueFontSize = HeaderFontSize);

// How much taller the header table is with the context's values in the font size than a header
// of short values with two lines to spare, estimated for text lines of the width (points); 0 or
// less when it is not taller.
double HeaderExcessHeight(const ReportContext& context, double textWidth, double valueFontSize);

// The size of the header values that a report's header needs: long values, which would take the
// room of the report below the header, are set smaller, all four alike, 1 pt at a time down to
// 8 pt (a longer value takes more lines), until the header table for text lines of the width is
// at most `allowance` points taller than a header of short values with two lines to spare.
double HeaderValueSize(const ReportContext& context, double textWidth, double allowance);

// The first `rows` rows of the table are its headings, repeated at the top of every page it runs
// onto (and kept with its first row of data).
void RepeatHeadingRows(const WordTable& table, int rows);

// The title finish of every report but the proposal: the title paragraph centred, a new
// paragraph, set to left alignment.
void FinishReportTitle(WordSelection& selection);
