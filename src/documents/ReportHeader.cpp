/*
 * Builds and measures the header block that opens each report. ReportHeaderBlock opens the
 * report's section, adds the 4 x 3 header table, fills it, sets the value column to
 * context.headerValueSize when that is smaller, and types the title. HeaderTableHeight estimates
 * the same table without a document, so HeaderValueSize can choose a value size before anything is
 * written. It steps down until HeaderExcessHeight, which is the height above a header with empty
 * values plus two spare lines, fits the allowance.
 */
#include "ReportHeader.h"

#include "TextHeightEstimate.h"
#include "platform/docx/WordDocument.h"
#include "platform/docx/WordSelection.h"
#include "platform/docx/WordTable.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double TitleFontSize = 16;
constexpr double LabelColumnWidth = 100;

const QString HeaderLabels[] = {QStringLiteral("Проект:"), QStringLiteral("Заказчик:"), QStringLiteral("Исполнитель:"),
                                QStringLiteral("Дата:")};

// A report after the first opens a next-page section of its own; either way the section takes
// the report's orientation.
void openReportSection(ReportContext& context, int TableCount, WdOrientation orientation)
{
    WordSelection& selection = context.document.Selection();
    // A nonzero count means an earlier report has already written its header table, so only later
    // reports get a section break.
    if (TableCount >= 1) {
        context.document.InsertSectionBreakAtEnd();
        selection.MoveToNextSection();
    }
    selection.PageSetup().SetOrientation(orientation);
}

// Labels in column 2 without a line to their values in column 3, both bold; the logo over the
// four rows of column 1, centred.
void fillHeaderTable(ReportContext& context, WordTable& table)
{
    // Keeps the table's total width: the logo and label columns become 100 pt each, and the values
    // take the rest, so a 515 pt table leaves 315 pt for values.
    const double width = std::round(table.Columns(1).Width() + table.Columns(2).Width() + table.Columns(3).Width());
    table.Columns(1).SetWidth(LabelColumnWidth);
    table.Columns(2).SetWidth(LabelColumnWidth);
    table.Columns(3).SetWidth(width - 2 * LabelColumnWidth);

    const ReportHeaderTexts& header = context.header;
    const QString values[] = {header.project, header.customer, header.executor, header.date};
    for (int row = 1; row <= 4; ++row) {
        const WordCell label = table.Cell(row, 2);
        label.SetBorder(WdBorderSide::Right, WdLine::None);
        label.Range().Font().SetBold(true);
        label.SetText(HeaderLabels[row - 1]);
        table.Cell(row, 3).Range().Font().SetBold(true);
    }
    for (int row = 1; row <= 4; ++row)
        table.Cell(row, 3).SetText(values[row - 1]);

    // Merged after filling, so Cell(1, 1) is then the merged logo cell that spans the four rows.
    table.Cells(1, 1, 4, 1).Merge();
    const WordCell logoCell = table.Cell(1, 1);
    // A null image leaves the cell empty, but it is still centred.
    if (const QImage& logo = context.logo.image(); !logo.isNull()) {
        logoCell.Select();
        context.document.Selection().AddPicture(logo);
    }
    logoCell.Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
}

}  // namespace

// The labels' column may take a few points from the values' to hold "Исполнитель:" whole.
double HeaderTableHeight(const ReportHeaderTexts& header, const QImage& logo, double textWidth, double valueFontSize)
{
    constexpr double CellMargins = 2 * 5.76;
    constexpr double LabelsWidening = 3;
    const QString values[] = {header.project, header.customer, header.executor, header.date};
    double rows = 0;
    for (int row = 0; row < 4; ++row) {
        const double label = MeasuredLines(HeaderLabels[row], LabelColumnWidth - CellMargins, HeaderFontSize, true)
                             * LineHeight(HeaderFontSize);
        // An empty value still counts one line, so each row is at least one value line high.
        const double value = std::max(1, MeasuredLines(values[row],
                                                       textWidth - 2 * LabelColumnWidth - CellMargins - LabelsWidening,
                                                       valueFontSize, true))
                             * LineHeight(valueFontSize);
        // Each row adds 6 pt beyond its text lines.
        rows += std::max(label, value) + 6;
    }
    // A tall logo can set the height alone, through its pixel height times 0.75 plus 6.
    return std::max(rows, logo.height() * 0.75 + 6);
}

double ReportHeaderBlockHeight(const ReportContext& context, double textWidth, const QString& title,
                               double valueFontSize)
{
    return HeaderTableHeight(context.header, context.logo.image(), textWidth, valueFontSize)
           + 2 * ParagraphHeight(QString(), textWidth, HeaderFontSize)
           + ParagraphHeight(title, textWidth, TitleFontSize, true);
}

double HeaderExcessHeight(const ReportContext& context, double textWidth, double valueFontSize)
{
    constexpr double SpareLines = 2;
    const QImage& logo = context.logo.image();
    // The reference header has empty values at the full size plus two spare label lines, so
    // typical short values give an excess of 0 or less.
    const double usual =
        HeaderTableHeight(ReportHeaderTexts{}, logo, textWidth, HeaderFontSize) + SpareLines * LineHeight(HeaderFontSize);
    return HeaderTableHeight(context.header, logo, textWidth, valueFontSize) - usual;
}

double HeaderValueSize(const ReportContext& context, double textWidth, double allowance)
{
    constexpr double SmallestValueSize = 8;
    double valueSize = HeaderFontSize;
    // Stops at 8 pt even when the table is still taller than the allowance, so the result is never
    // below 8.
    while (valueSize > SmallestValueSize && HeaderExcessHeight(context, textWidth, valueSize) > allowance)
        valueSize -= 1;
    return valueSize;
}

void NewParagraph(WordSelection& selection)
{
    selection.InsertParagraph();
}

void ReportHeaderBlock(ReportContext& context, int& TableCount, WdOrientation orientation, const QString& title)
{
    openReportSection(context, TableCount, orientation);
    WordSelection& selection = context.document.Selection();
    selection.Font().SetSize(HeaderFontSize);
    context.document.Tables().Add(selection, 4, 3);
    ++TableCount;
    // The table just added is found by its count, which holds only while every table in the
    // document went through TableCount.
    WordTable table = context.document.Tables().Item(TableCount);
    fillHeaderTable(context, table);
    // Left untouched at the full size, so the values keep the 14 pt set before the table was
    // added.
    if (context.headerValueSize < HeaderFontSize)
        table.Column(3).Range().Font().SetFittedSize(context.headerValueSize);

    selection.MoveOutOfTable();
    NewParagraph(selection);
    NewParagraph(selection);
    WordFont titleFont = selection.TypeText(title).Font();
    titleFont.SetSize(TitleFontSize);
    titleFont.SetBold(true);
}

void RepeatHeadingRows(const WordTable& table, int rows)
{
    // The minimum keeps a request for more rows than the table has within its rows.
    for (int row = 1; row <= std::min(rows, table.RowCount()); ++row)
        table.Rows(row).SetHeadingFormat(true);
}

void FinishReportTitle(WordSelection& selection)
{
    selection.ParagraphFormat().SetAlignment(WdAlignment::Center);
    NewParagraph(selection);
    // The new paragraph inherits centring from the title, so it is reset to left here.
    selection.ParagraphFormat().SetAlignment(WdAlignment::Left);
}
