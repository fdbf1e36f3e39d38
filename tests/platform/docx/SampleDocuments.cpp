/*
 * Writes sample documents through the same WordDocument and WordSelection calls the reports use,
 * one step after another on the document's single selection. Each helper leaves the selection
 * where the next one carries on, so the helpers must run in the order the two public functions
 * call them: page setup first, then the cover page or the first header block, then the section
 * content. A table count passed by reference is shared among the helpers. headerBlock uses it to
 * decide whether a new section is needed, so the first header table goes into the section already
 * open and every later one starts its own.
 */
#include "SampleDocuments.h"

#include <QPainter>

namespace SampleDocuments {

namespace {

void newParagraph(WordSelection& selection)
{
    selection.InsertParagraph();
}

void pageSetup(WordSelection& selection)
{
    // Margins and paragraph spacing set here on the selection are carried into every later
    // paragraph and section.
    WordPageSetup page = selection.PageSetup();
    page.SetPaperA4();
    page.SetTopMargin(40);
    page.SetBottomMargin(40);
    page.SetLeftMargin(40);
    page.SetRightMargin(40);
    page.SetOrientation(WdOrientation::Portrait);
    selection.ParagraphFormat().SetSpaceBefore(3);
    selection.ParagraphFormat().SetSpaceAfter(3);
}

void coverPage(WordDocument& document)
{
    WordSelection& selection = document.Selection();
    // Indent and size are set before the first paragraph so that all of the cover text inherits
    // them.
    selection.ParagraphFormat().SetFirstLineIndent(20);
    selection.Font().SetSize(12);
    newParagraph(selection);
    const WordRange greeting = selection.TypeText(QStringLiteral("Уважаемые господа!"));
    greeting.Font().SetBold(true);
    greeting.ParagraphFormat().SetAlignment(WdAlignment::Center);
    newParagraph(selection);
    selection.ParagraphFormat().SetAlignment(WdAlignment::Justify);
    // The quotes, ampersand and angle brackets must come out escaped in the XML for the document
    // to stay readable.
    selection.TypeText(QStringLiteral("Благодарим Вас за проявленный интерес к \"VORMAK\" & <партнёрам>."));
    newParagraph(selection);
    // The cover page ends with its own section break; the next section starts in portrait without
    // a first-line indent.
    document.InsertSectionBreakAtEnd();
    selection.MoveToNextSection();
    selection.PageSetup().SetOrientation(WdOrientation::Portrait);
    selection.ParagraphFormat().SetFirstLineIndent(0);
}

// The header every report starts with: section, header table with the logo, title.
void headerBlock(WordDocument& document, int& tableCount, WdOrientation orientation, const QString& title,
                 const QImage& logo)
{
    WordSelection& selection = document.Selection();
    // Only the first header table goes into the section already open; each later one breaks to a
    // new section, so it can have its own orientation.
    if (tableCount >= 1) {
        document.InsertSectionBreakAtEnd();
        selection.MoveToNextSection();
    }
    selection.PageSetup().SetOrientation(orientation);
    selection.Font().SetSize(14);
    const WordTable table = document.Tables().Add(selection, 4, 3);
    ++tableCount;
    // The three default widths add up to the section's text width. The first two columns take 100
    // pt each and the third the rest: 515.3 pt of text width rounds to 515 and leaves 315 for the
    // third.
    const double width = table.Columns(1).Width() + table.Columns(2).Width() + table.Columns(3).Width();
    table.Columns(1).SetWidth(100);
    table.Columns(2).SetWidth(100);
    table.Columns(3).SetWidth(qRound(width) - 200);
    const QString labels[] = {QStringLiteral("Проект:"), QStringLiteral("Заказчик:"), QStringLiteral("Исполнитель:"),
                              QStringLiteral("Дата:")};
    for (int row = 1; row <= 4; ++row) {
        // Dropping the right border of the label column also drops the value column's left one,
        // because the two cells share it.
        table.Cell(row, 2).SetBorder(WdBorderSide::Right, WdLine::None);
        table.Cell(row, 2).Range().Font().SetBold(true);
        table.Cell(row, 2).SetText(labels[row - 1]);
        table.Cell(row, 3).Range().Font().SetBold(true);
        table.Cell(row, 3).SetText(QStringLiteral("Значение %1").arg(row));
    }
    // Column 1 merged over all four rows holds the logo; selecting it makes AddPicture put the
    // picture inside that cell.
    table.Cell(1, 1).Merge(table.Cell(4, 1));
    table.Cell(1, 1).Select();
    selection.AddPicture(logo);
    table.Cell(1, 1).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
    // The selection must leave the table before the title paragraphs are added.
    selection.MoveOutOfTable();
    newParagraph(selection);
    newParagraph(selection);
    const WordRange typed = selection.TypeText(title);
    typed.Font().SetSize(16);
    typed.Font().SetBold(true);
    typed.ParagraphFormat().SetAlignment(WdAlignment::Center);
    newParagraph(selection);
    // Left alignment is set after the title's paragraph ends, so the centred title does not carry
    // on into the text below.
    selection.ParagraphFormat().SetAlignment(WdAlignment::Left);
}

void summaryTable(WordDocument& document, int& tableCount)
{
    WordSelection& selection = document.Selection();
    newParagraph(selection);
    selection.Font().SetSize(10);
    const WordTable table = document.Tables().Add(selection, 5, 7);
    ++tableCount;
    // Row 1 is formatted while it still has all seven of its cells.
    table.Row(1).Range().Font().SetBold(true);
    table.Row(1).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
    table.Cell(1, 1).SetText(QStringLiteral("№"));
    table.Cell(1, 2).SetText(QStringLiteral("Площадь"));
    // The carriage return splits the heading into two paragraphs inside the cell.
    table.Cell(1, 3).SetText(QStringLiteral("Условия в\rпомещении"));
    table.Cell(1, 5).SetText(QStringLiteral("Итого"));
    table.Cell(3, 2).Select();
    selection.TypeText(QStringLiteral("м"));
    // Only the typed "2" is raised, giving square metres; the degrees below are written the same
    // way, with a raised "o".
    selection.TypeText(QStringLiteral("2")).Font().SetSuperscript(true);
    table.Cell(3, 3).Select();
    selection.TypeText(QStringLiteral("o")).Font().SetSuperscript(true);
    selection.TypeText(QStringLiteral("C"));
    table.Cell(4, 1).SetText(QStringLiteral("1"));
    table.Cell(4, 2).SetText(QStringLiteral("20,5"));
    // Headings 1 and 2 span both heading rows, columns 3-4 share one heading, and columns 5-7 of
    // both rows become a single 2 x 3 block.
    table.Cell(1, 1).Merge(table.Cell(2, 1));
    table.Cell(1, 2).Merge(table.Cell(2, 2));
    table.Cell(1, 2).SetTextDirection(WdTextDirection::BottomToTop);
    table.Cell(1, 3).Merge(table.Cell(1, 4));
    table.Cell(1, 5).Merge(table.Cell(2, 7));
    table.Cell(1, 5).SetVerticalAlignment(WdVerticalAlignment::Center);
    // The thick bottom border is set on the whole last row before its first two cells are merged.
    table.Cells(5, 1, 5, 7).SetBorder(WdBorderSide::Bottom, WdLine::Single225pt);
    table.Cell(5, 1).Merge(table.Cell(5, 2));
    table.Cell(5, 1).SetText(QStringLiteral("Итого:"));
    table.Cell(5, 1).Range().ParagraphFormat().SetAlignment(WdAlignment::Right);
    // A minimum height of 30 pt, which is 600 twips, for the totals row.
    table.Rows(5).SetHeight(30);
}

void schemeSection(WordDocument& document, int& tableCount, const QImage& logo, const QImage& scheme)
{
    WordSelection& selection = document.Selection();
    headerBlock(document, tableCount, WdOrientation::Portrait, QStringLiteral("Схема трубопровода"), logo);
    selection.Font().SetSize(12);
    selection.TypeText(QStringLiteral("Система:   С1"));
    newParagraph(selection);
    selection.AddPicture(scheme, scheme.width(), scheme.height());
    // Returns the selection to the end of the document before any more paragraphs are added.
    selection.MoveToDocumentEnd();
    newParagraph(selection);
    newParagraph(selection);
    // The tab and the repeated spaces are kept in the text as typed.
    selection.TypeText(QStringLiteral("Расчет дозаправки холодильного агента R410A\t R = L9,5 * 0,057 = 1,17кг"));
    newParagraph(selection);
    newParagraph(selection);
    selection.Font().SetSize(10);
    selection.TypeText(QStringLiteral("Примечание: в случае отсутствия на местном рынке труб диаметрам 25.4 возможна их замена."));
}

}  // namespace

QImage schemePicture(int width, int height)
{
    // A one-bit image filled with 1 and drawn over in color0: vertical lines every 40 px, starting
    // at x = 10 and stopping short of 10 px before the right edge, one line across at mid-height,
    // and a frame 5 px inside the edges. At width 300 that gives seven vertical lines, at x = 10,
    // 50, …, 250.
    QImage image(width, height, QImage::Format_Mono);
    image.fill(1);
    QPainter painter(&image);
    painter.setPen(Qt::color0);
    for (int x = 10; x < width - 10; x += 40)
        painter.drawLine(x, 10, x, height - 10);
    painter.drawLine(10, height / 2, width - 10, height / 2);
    painter.drawRect(5, 5, width - 11, height - 11);
    return image;
}

void writeEveryOperation(WordDocument& document, const QImage& logo)
{
    // One counter serves all tables of the document, so the header block inside schemeSection,
    // which comes after two tables, opens a new section.
    int tableCount = 0;
    pageSetup(document.Selection());
    coverPage(document);
    headerBlock(document, tableCount, WdOrientation::Landscape,
                QStringLiteral("Сводная таблица\rрасчета теплопоступления"), logo);
    summaryTable(document, tableCount);
    // Here the scheme is drawn at 300 by 200, and the header block inside schemeSection puts the
    // section in portrait.
    schemeSection(document, tableCount, logo, schemePicture(300, 200));
}

void writeSections(WordDocument& document, int sections, int rows, const QImage& logo, const QImage& scheme)
{
    int tableCount = 0;
    WordSelection& selection = document.Selection();
    pageSetup(selection);
    for (int section = 0; section < sections; ++section) {
        // Counting from zero, even sections are landscape and odd ones portrait, so the one titled
        // "Раздел 1" is landscape.
        const WdOrientation orientation = section % 2 == 0 ? WdOrientation::Landscape : WdOrientation::Portrait;
        headerBlock(document, tableCount, orientation, QStringLiteral("Раздел %1").arg(section + 1), logo);
        newParagraph(selection);
        selection.Font().SetSize(12);
        // The data table follows the header block with its own font size; afterwards its first
        // column is narrowed to 20 pt.
        const WordTable table = document.Tables().Add(selection, rows, 6);
        ++tableCount;
        table.Columns(1).SetWidth(20);
        for (int row = 1; row <= rows; ++row) {
            table.Cell(row, 1).SetText(QString::number(row));
            table.Cell(row, 2).SetText(QStringLiteral("Внутренний блок настенного типа"));
            table.Cell(row, 3).SetText(QStringLiteral("QTM-%1").arg(row * 7));
            table.Cell(row, 4).SetText(QStringLiteral("1234,5"));
            table.Cell(row, 5).SetText(QString::number(row % 3 + 1));
            table.Cell(row, 6).SetText(QStringLiteral("3703,5"));
            table.Row(row).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
        }
        // Row 1 is merged across all six columns only after every one of its cells has been
        // filled.
        table.Cell(1, 1).Merge(table.Cell(1, 6));
        // The selection goes to the document end, past the table, before the picture is added.
        selection.MoveToDocumentEnd();
        newParagraph(selection);
        // The scheme is placed at half its width and half its height.
        selection.AddPicture(scheme, scheme.width() / 2.0, scheme.height() / 2.0);
        newParagraph(selection);
    }
}

}  // namespace SampleDocuments
