#include "Proposal.h"

#include "ProposalContents.h"
#include "ReportHeader.h"
#include "TableParts.h"
#include "platform/docx/WordDocument.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int Columns = 6;
constexpr double BodyFontSize = 12;
// Widths of columns 1 and 3 to 6; column 2 takes the rest of the text width.
constexpr double NumberWidth = 20;
constexpr double ModelWidth = 120;
constexpr double FigureWidth = 60;
constexpr double FixedWidths = NumberWidth + ModelWidth + 3 * FigureWidth;

const QString Blanks = QStringLiteral("      ");
const QString Currency = QStringLiteral(" у.е.");

// How a row merged into one cell looks.
struct BannerStyle {
    bool bold = true;
    bool italic = false;
    std::optional<WdAlignment> alignment;
};

constexpr BannerStyle SectionTitle{true, false, WdAlignment::Center};
constexpr BannerStyle Subtotal{true, true, WdAlignment::Center};
constexpr BannerStyle EquipmentTotal{true, true, WdAlignment::Left};
constexpr BannerStyle Closing{true, true, std::nullopt};
constexpr BannerStyle Blank{false, false, std::nullopt};

// Where the rows of the two tables stand. The first holds section I: its title, headings, model
// rows and subtotal; the second section II: its title, headings, option rows and subtotal, the
// totals that close the proposal and, in a row without lines, the signature lines.
struct ProposalLayout {
    int modelRows = 0;
    int optionRows = 0;

    int firstModelRow() const { return 3; }
    int mainSubtotalRow() const { return modelRows + 3; }
    int mainRowCount() const { return modelRows + 3; }
    int firstOptionRow() const { return 3; }
    int optionsSubtotalRow() const { return optionRows + 3; }
    int signatureRow() const { return optionRows + 8; }
    int optionsRowCount() const { return optionRows + 8; }
};

// Section II keeps a row for every listed option, an empty one when the catalogue does not know
// the code; a family pattern matching several catalogue rows gets a row for each.
ProposalLayout layoutOf(const ProposalContents& contents)
{
    return {int(contents.models.size()), std::max(contents.OptionCount, int(contents.options.size()))};
}

void writeOpening(ReportContext& context, int& TableCount)
{
    ReportHeaderBlock(context, TableCount, WdOrientation::Portrait,
                      QStringLiteral("Технико-коммерческое предложение № _________"));
    WordSelection& selection = context.document.Selection();
    NewParagraph(selection);
    const WordRange validity = selection.TypeText(QStringLiteral("Срок действия предложения: _____ дней"));
    validity.Font().SetSize(BodyFontSize);
    validity.Font().SetBold(true);
    validity.LastCharacters(5).Font().SetItalic(true);
    NewParagraph(selection);
    NewParagraph(selection);
    selection.Font().SetSize(BodyFontSize);
}

void setColumnWidths(WordTable& table)
{
    const double width = std::round(Columns * table.Columns(1).Width());
    table.Columns(1).SetWidth(NumberWidth);
    table.Columns(2).SetWidth(width - FixedWidths);
    table.Columns(3).SetWidth(ModelWidth);
    for (int column = 4; column <= Columns; ++column)
        table.Columns(column).SetWidth(FigureWidth);
}

void writeBanner(const WordTable& table, int row, const QString& text, const BannerStyle& style)
{
    table.Row(row).Merge();
    const WordCell cell = table.Cell(row, 1);
    cell.SetText(text);
    if (style.bold)
        cell.Range().Font().SetBold(true);
    if (style.italic)
        cell.Range().Font().SetItalic(true);
    if (style.alignment)
        cell.Range().ParagraphFormat().SetAlignment(*style.alignment);
}

void writeHeadings(const WordTable& table, int row)
{
    const QString headings[Columns] = {QStringLiteral("№"),    QStringLiteral("Наименование"),
                                       QStringLiteral("Модель"), QStringLiteral("Цена"),
                                       QStringLiteral("Кол-во"), QStringLiteral("Сумма")};
    for (int column = 1; column <= Columns; ++column)
        table.Cell(row, column).SetText(headings[column - 1]);
    table.Row(row).Range().Font().SetBold(true);
    table.Row(row).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
}

// Number, price, count and sum are centred; name and model are left-aligned, set so because the
// table would otherwise take the justified alignment of the cover letter's paragraphs, which
// stretches the gaps of a wrapped name.
void writeItemRow(const WordTable& table, int row, const QStringList& texts)
{
    for (int column = 1; column <= Columns; ++column)
        table.Cell(row, column).SetText(texts.value(column - 1));
    table.Cell(row, 1).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
    table.Cells(row, 2, row, 3).Range().ParagraphFormat().SetAlignment(WdAlignment::Left);
    table.Cells(row, 4, row, Columns).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
}

void writeModelRows(const WordTable& table, const ProposalLayout& layout, const ProposalContents& contents,
                    const NumberFormat& numbers)
{
    for (int i = 0; i < layout.modelRows; ++i) {
        const ProposalModelRow& model = contents.models[std::size_t(i)];
        writeItemRow(table, layout.firstModelRow() + i,
                     {QString::number(i + 1), model.kind, model.model, numbers.toText(model.price),
                      QString::number(model.count), numbers.toText(model.sum)});
    }
}

QStringList optionTexts(int number, const ProposalOptionRow& option, const NumberFormat& numbers)
{
    QStringList texts{QString::number(number), option.name, option.model, numbers.toText(option.price)};
    if (option.counted)
        texts << numbers.toText(option.quantity) << numbers.toText(option.price * option.quantity);
    return texts;
}

void writeOptionRows(const WordTable& table, const ProposalLayout& layout, const ProposalContents& contents,
                     const NumberFormat& numbers)
{
    for (int i = 0; i < layout.optionRows; ++i) {
        const std::size_t index = std::size_t(i);
        const QStringList texts = index < contents.options.size()
                                      ? optionTexts(i + 1, contents.options[index], numbers)
                                      : QStringList();
        writeItemRow(table, layout.firstOptionRow() + i, texts);
    }
}

QString amountText(const QString& label, double amount, const NumberFormat& numbers)
{
    return label + Blanks + numbers.toText(amount) + Currency;
}

// A section's title and column headings, repeated at the top of every page its table runs onto.
void writeSectionHeadings(const WordTable& table, const QString& title)
{
    writeBanner(table, 1, title, SectionTitle);
    writeHeadings(table, 2);
    RepeatHeadingRows(table, 2);
}

// A section's last row stays on the page of its subtotal, so that the section's title and
// headings, repeated at the top of a page the subtotal goes on to, stand over a row of the section.
void keepLastRowWithSubtotal(const WordTable& table, int subtotalRow)
{
    if (subtotalRow > 3)
        table.Row(subtotalRow - 1).Range().ParagraphFormat().SetKeepWithNext(true);
}

void writeMainTable(const WordTable& table, const ProposalLayout& layout, const ProposalContents& contents,
                    const NumberFormat& numbers)
{
    writeSectionHeadings(table, QStringLiteral("I. Основное оборудование"));
    writeModelRows(table, layout, contents, numbers);
    keepLastRowWithSubtotal(table, layout.mainSubtotalRow());
    writeBanner(table, layout.mainSubtotalRow(),
                amountText(QStringLiteral("Итого стоимость основного оборудования (включая НДС 18%)"),
                           contents.SumMain, numbers),
                Subtotal);
}

void writeOptionsTable(const WordTable& table, const ProposalLayout& layout, const ProposalContents& contents,
                       const NumberFormat& numbers)
{
    writeSectionHeadings(table, QStringLiteral("II. Дополнительное оборудование"));
    writeOptionRows(table, layout, contents, numbers);
    const int last = layout.optionsSubtotalRow();
    writeBanner(table, last,
                amountText(QStringLiteral("Итого стоимость дополнительного оборудования (включая НДС 18%)"),
                           contents.SumOptions, numbers),
                Subtotal);
    writeBanner(table, last + 1,
                amountText(QStringLiteral("Всего по оборудованию:"), contents.SumMain + contents.SumOptions, numbers),
                EquipmentTotal);
    writeBanner(table, last + 2, QStringLiteral("Монтаж, пуск и наладка:"), Closing);
    writeBanner(table, last + 3, QString(), Blank);
    writeBanner(table, last + 4, QStringLiteral("Всего по объекту:"), Closing);
}

// The signature lines, after four empty lines, stand in the table's last row, which draws no
// lines but the one above it: the section's last row, its subtotal, the totals and the signature
// lines are kept together on one page, which they go on to under the section's repeated title
// and headings when they do not fit at the foot of the page before. (Rows of one table are kept
// with the next as reliably as a word processor keeps paragraphs; a table that runs over pages
// cannot be kept with the paragraphs after it.)
void writeSignatures(const WordTable& table, const ProposalLayout& layout)
{
    const WordCell signatures = table.Row(layout.signatureRow());
    signatures.Merge();
    signatures.SetBorder(WdBorderSide::Left, WdLine::None);
    signatures.SetBorder(WdBorderSide::Right, WdLine::None);
    signatures.SetBorder(WdBorderSide::Bottom, WdLine::None);
    signatures.SetText(QStringLiteral("\r\r\r\rС уважением,\rМенеджер _____________________ ,\r"
                                      "Технический специалист _____________________ ."));
    signatures.Range().ParagraphFormat().SetAlignment(WdAlignment::Left);
    keepLastRowWithSubtotal(table, layout.optionsSubtotalRow());
    table.Cells(layout.optionsSubtotalRow(), 1, layout.signatureRow() - 1, Columns)
        .Range()
        .ParagraphFormat()
        .SetKeepWithNext(true);
}

// A price table of the proposal at the selection, counted in TableCount.
WordTable addTable(ReportContext& context, int& TableCount, int rows)
{
    context.document.Tables().Add(context.document.Selection(), rows, Columns);
    ++TableCount;
    WordTable table = context.document.Tables().Item(TableCount);
    setColumnWidths(table);
    return table;
}

// The second price table reads as the rest of the first, with no line doubled between them: the
// line between them is the second's top line. The first draws none under its last row, which
// stays on the page of the second's first rows so that it never ends a page without it.
WordTable addTableBelow(ReportContext& context, int& TableCount, const WordTable& above, int rows)
{
    const WordCell lastRow = above.Row(above.RowCount());
    lastRow.SetBorder(WdBorderSide::Bottom, WdLine::None);
    lastRow.Range().ParagraphFormat().SetKeepWithNext(true);
    return AddTablePart(context, TableCount, above, rows);
}

}  // namespace

void OtTechKom(ReportContext& context, int& TableCount)
{
    const ProposalContents contents = CollectProposalContents(context);
    const ProposalLayout layout = layoutOf(contents);

    writeOpening(context, TableCount);
    const WordTable main = addTable(context, TableCount, layout.mainRowCount());
    writeMainTable(main, layout, contents, context.numbers);
    const WordTable options = addTableBelow(context, TableCount, main, layout.optionsRowCount());
    writeOptionsTable(options, layout, contents, context.numbers);
    writeSignatures(options, layout);
    context.document.Selection().MoveToDocumentEnd();
}
