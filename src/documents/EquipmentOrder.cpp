/*
 * Builds the equipment order form as five tables typed one after another at the selection:
 * heading, contacts, request, items and signature. Each table is added at the selection and then
 * fetched by the running count TableCount, so the count must equal the number of tables that come
 * before the new one. Most tables read the width the new table gets and then set fixed widths for
 * all columns but one, which takes the rest so the total stays unchanged. WriteOrderDocument sets
 * up the pages and styles, reports progress once, writes the form, and last fits every table's
 * columns to the words they hold.
 */
#include "EquipmentOrder.h"

#include "ColumnsFitWords.h"
#include "OrderItems.h"
#include "ReportFrame.h"
#include "ReportHeader.h"
#include "ReportStyleNames.h"
#include "platform/docx/WordDocument.h"

#include <initializer_list>
#include <optional>

namespace {

constexpr double FormFontSize = 14;
constexpr double TableFontSize = 10;
constexpr double LabelFontSize = 12;
constexpr double OrderWordSize = 18;
// Height of the empty row left for handwritten additions, signature and date.
constexpr double SignatureRowHeight = 70;
// The single position passed to the progress callback, before the form is written.
constexpr int OrderProgress = 50;

const QString OrderWord = QStringLiteral("З А К А З");
const QString DealerLabel = QStringLiteral("ДИЛЕР");
const QString OrderNumberLabel = QStringLiteral("Заказ №");
// One label per column 1-3 of the contact table's second row.
const QString DateLabels[] = {QStringLiteral("Число"), QStringLiteral("Месяц"), QStringLiteral("Год")};
const QString ManagerLabel = QStringLiteral("Менеджеру Вормак:");
// One label per row 3-5 of a contact block. The array-reference parameter of writeContactBlock
// takes exactly three.
const QString ManagerContactLabels[] = {QStringLiteral("тел"), QStringLiteral("факс"), QStringLiteral("e-mail")};
const QString ExecutorLabel = QStringLiteral("От отв. исполнителя:");
const QString ExecutorContactLabels[] = {QStringLiteral("тел/факс"), QStringLiteral("e-mail"),
                                         QStringLiteral("Подпись")};
const QString RequestText = QStringLiteral("Просим произвести поставку оборудования.");
const QString PaymentText = QStringLiteral(
    "При наличии товара на складе в Москве, гарантируем оплату заказанного оборудования в течение 7 "
    "календарных дней.");
const QString InternalNumberLabel = QStringLiteral("внутр. № Вормак");
// One heading per column of the five-column items table.
const QString ItemHeadings[] = {QStringLiteral("№"), QStringLiteral("Номер по каталогу"),
                                QStringLiteral("Наименование оборудования"), QStringLiteral("Кол. шт."),
                                QStringLiteral("Дата поставки")};
const QString SignatureHeadings[] = {QStringLiteral("Дополнения:"), QStringLiteral("Менеджер Вормак"),
                                     QStringLiteral("Дата")};
const QString SignatureLabel = QStringLiteral("Подпись");

// ---- cells -----------------------------------------------------------------------------------

void setBold(const WordCell& cell, double size)
{
    // Applies to the whole range of the cell, so a merged cell is set throughout.
    WordFont font = cell.Range().Font();
    font.SetBold(true);
    font.SetSize(size);
}

void centre(const WordCell& cell)
{
    cell.Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
}

void centreBothWays(const WordCell& cell)
{
    centre(cell);
    cell.SetVerticalAlignment(WdVerticalAlignment::Center);
}

// A heading cell: bold text of the given size, centred both ways.
void writeHeading(const WordCell& cell, const QString& text, double size)
{
    cell.SetText(text);
    setBold(cell, size);
    centreBothWays(cell);
}

// The outline of the cells in lines of 2.25 pt.
void frame(const WordCell& cells)
{
    // Only the outer sides of the range are set, so a block of cells gets one outline and its
    // inner lines are left as they are.
    for (WdBorderSide side : {WdBorderSide::Top, WdBorderSide::Left, WdBorderSide::Bottom, WdBorderSide::Right})
        cells.SetBorder(side, WdLine::Single225pt);
}

// ---- tables ----------------------------------------------------------------------------------

WordTable addTable(OrderContext& context, int& TableCount, int rows, int columns)
{
    // The new table is fetched by number right after the count is raised. This works only while
    // the table just added is table number TableCount.
    context.document.Tables().Add(context.document.Selection(), rows, columns);
    ++TableCount;
    return context.document.Tables().Item(TableCount);
}

// The table's width as the word processor reports it: the column widths added up and the sum
// rounded once, or the running sum rounded after every column (the two ways give different
// widths when the columns are not whole points).
double widthRoundedOnce(const WordTable& table)
{
    // The two ways can disagree on widths of 100.4 each: added up, 301.2 rounds to 301, while
    // rounding after every column gives 100, 200 and then 300.
    double sum = 0;
    for (int column = 1; column <= table.ColumnCount(); ++column)
        sum += table.Columns(column).Width();
    return double(Round(sum));
}

double widthRoundedPerColumn(const WordTable& table)
{
    double sum = 0;
    for (int column = 1; column <= table.ColumnCount(); ++column)
        sum = double(Round(sum + table.Columns(column).Width()));
    return sum;
}

// Widths go to columns 1, 2 and so on in order. Columns after the last width given keep theirs.
void setWidths(WordTable& table, std::initializer_list<double> widths)
{
    int column = 1;
    for (double width : widths)
        table.Columns(column++).SetWidth(width);
}

// From the table to the paragraph after it, then one empty paragraph before what follows.
void leaveTable(WordSelection& selection)
{
    // The new paragraph leaves one empty line between this table and the next one.
    selection.MoveOutOfTable();
    NewParagraph(selection);
}

// ---- the form's tables -----------------------------------------------------------------------

// The order form's picture, "З А К А З" and the dealer's cell, framed on its own.
void writeHeadingTable(OrderContext& context, int& TableCount)
{
    WordTable table = addTable(context, TableCount, 3, 3);
    const double width = widthRoundedOnce(table);
    // The 200-point side columns leave the middle with width - 400, so the table keeps the width
    // it was added with.
    setWidths(table, {200, width - 400, 200});
    for (int column : {1, 2}) {
        // Columns 1 and 2 lose their lines and each becomes one tall cell. Column 3 keeps a
        // heading cell above the merged dealer cell.
        table.Column(column).SetAllBorders(WdLine::None);
        table.Column(column).Merge();
    }
    const WordCell picture = table.Cell(1, 1);
    // Without a form picture the cell stays empty but is still centred.
    if (!context.formPicture.isNull()) {
        picture.Select();
        context.document.Selection().AddPicture(context.formPicture);
    }
    centreBothWays(picture);
    writeHeading(table.Cell(1, 2), OrderWord, OrderWordSize);
    writeHeading(table.Cell(1, 3), DealerLabel, FormFontSize);
    const WordCell dealer = table.Cells(2, 3, 3, 3);
    dealer.Merge();
    centreBothWays(dealer);
    dealer.Range().Font().SetSize(TableFontSize);
    // Only the dealer column gets an outline.
    frame(table.Column(3));
}

// Columns 1-3: the order's number and date; columns 5-6: the distributor's manager; columns
// 8-9: the dealer's responsible person. Columns 4 and 7 keep the blocks apart.
void writeOrderNumberBlock(const WordTable& table)
{
    // The label spans columns 1-2, and column 3 of the first row stays empty.
    const WordCell number = table.Cells(1, 1, 1, 2);
    number.Merge();
    number.SetText(OrderNumberLabel);
    setBold(number, LabelFontSize);
    centre(number);
    for (int column = 1; column <= 3; ++column) {
        table.Cell(2, column).SetText(DateLabels[column - 1]);
        centre(table.Cell(2, column));
    }
    // Rows 3-5 of all three date columns merge into one cell, left empty for the date.
    const WordCell date = table.Cells(3, 1, 5, 3);
    date.Merge();
    setBold(date, FormFontSize);
    centreBothWays(date);
    frame(table.Cells(1, 1, 2, 3));
    frame(date);
}

void writeContactBlock(const WordTable& table, int column, const QString& label, const QString (&rowLabels)[3],
                       const QString (&values)[3])
{
    // A block takes two columns: the heading and the name each span both, and rows 3-5 hold a
    // label beside a value.
    const WordCell heading = table.Cells(1, column, 1, column + 1);
    heading.Merge();
    heading.SetText(label);
    setBold(heading, LabelFontSize);
    centre(heading);
    const WordCell name = table.Cells(2, column, 2, column + 1);
    name.Merge();
    centre(name);
    for (int row = 3; row <= 5; ++row) {
        table.Cell(row, column).SetText(rowLabels[row - 3]);
        table.Cell(row, column + 1).SetText(values[row - 3]);
    }
    centre(table.Cells(3, column + 1, 5, column + 1));
    frame(table.Cells(1, column, 5, column + 1));
    // Set after frame, this line divides the name from the contact rows.
    name.SetBorder(WdBorderSide::Bottom, WdLine::Single225pt);
}

// Removes the top line of the first row and the bottom line of every row, so the spacer column
// shows no horizontal lines between the blocks.
void clearHorizontalLines(const WordTable& table, int column)
{
    table.Cell(1, column).SetBorder(WdBorderSide::Top, WdLine::None);
    for (int row = 1; row <= table.RowCount(); ++row)
        table.Cell(row, column).SetBorder(WdBorderSide::Bottom, WdLine::None);
}

void writeContactTable(OrderContext& context, int& TableCount)
{
    WordTable table = addTable(context, TableCount, 5, 9);
    const double width = widthRoundedPerColumn(table);
    // The fixed widths add up to 410, so column 6 takes the rest and the total stays at the width
    // read.
    setWidths(table, {30, 40, 50, 20, 50, width - 410, 20, 50, 150});
    clearHorizontalLines(table, 4);
    clearHorizontalLines(table, 7);
    writeOrderNumberBlock(table);
    // The manager's e-mail and all the executor's values stay empty, to be filled in by hand.
    const QString managerValues[] = {context.distributor.telephone, context.distributor.fax, QString()};
    writeContactBlock(table, 5, ManagerLabel, ManagerContactLabels, managerValues);
    const QString executorValues[] = {QString(), QString(), QString()};
    writeContactBlock(table, 8, ExecutorLabel, ExecutorContactLabels, executorValues);
}

// The request and the payment promise; the distributor's internal number beside them.
void writeRequestTable(OrderContext& context, int& TableCount)
{
    WordTable table = addTable(context, TableCount, 3, 3);
    const double width = widthRoundedOnce(table);
    // Column 2 is a 20-point gap. All lines are removed, and then only columns 1 and 3 are framed.
    setWidths(table, {width - 220, 20, 200});
    table.Whole().SetAllBorders(WdLine::None);
    writeHeading(table.Cell(1, 1), RequestText, LabelFontSize);
    const WordCell payment = table.Cells(2, 1, 3, 1);
    payment.Merge();
    payment.SetText(PaymentText);
    payment.Range().Font().SetSize(TableFontSize);
    centreBothWays(payment);
    frame(table.Column(1));
    const WordCell number = table.Cells(1, 3, 2, 3);
    number.Merge();
    setBold(number, FormFontSize);
    centreBothWays(number);
    table.Cell(3, 3).SetText(InternalNumberLabel);
    frame(table.Column(3));
}

// A header row and one row per order line; the catalogue number and delivery date stay empty
// for the distributor.
WordTable writeItemsTable(OrderContext& context, int& TableCount)
{
    // The items are read first because the table's row count depends on them. An empty list gives
    // a table with the header row only.
    const std::vector<OrderItem> items =
        OrderItemList(context.catalogue, context.project, context.edition, context.numbers);
    WordTable table = addTable(context, TableCount, 1 + int(items.size()), 5);
    const double width = widthRoundedPerColumn(table);
    // The fixed columns take 380, and the name column takes the rest.
    setWidths(table, {40, width - 380, 120, 70, 150});
    for (int column = 1; column <= 5; ++column)
        writeHeading(table.Cell(1, column), ItemHeadings[column - 1], LabelFontSize);
    table.Rows(1).SetHeadingFormat(true);  // a long order goes on under its headings
    int row = 2;
    for (const OrderItem& item : items) {
        // The row number minus the header gives item numbers from 1.
        table.Cell(row, 1).SetText(QString::number(row - 1));
        table.Cell(row, 3).SetText(item.text);
        table.Cell(row, 4).SetText(item.quantity);
        ++row;
    }
    // The thick lines go only around the outside of the whole table, and the inner lines stay as
    // they are.
    table.Row(1).SetBorder(WdBorderSide::Top, WdLine::Single225pt);
    table.Row(table.RowCount()).SetBorder(WdBorderSide::Bottom, WdLine::Single225pt);
    table.Column(1).SetBorder(WdBorderSide::Left, WdLine::Single225pt);
    table.Column(5).SetBorder(WdBorderSide::Right, WdLine::Single225pt);
    return table;
}

WordTable writeSignatureTable(OrderContext& context, int& TableCount)
{
    WordTable table = addTable(context, TableCount, 2, 3);
    const double width = widthRoundedPerColumn(table);
    // The two 110-point columns take 220, and the additions column takes the rest.
    setWidths(table, {width - 220, 110, 110});
    table.Rows(2).SetHeight(SignatureRowHeight);
    for (int column = 1; column <= 3; ++column)
        writeHeading(table.Cell(1, column), SignatureHeadings[column - 1], LabelFontSize);
    table.Cell(2, 2).SetText(SignatureLabel);
    for (int column = 1; column <= 3; ++column)
        table.Column(column).SetBorder(WdBorderSide::Left, WdLine::Single225pt);
    table.Column(3).SetBorder(WdBorderSide::Right, WdLine::Single225pt);
    table.Row(1).SetBorder(WdBorderSide::Top, WdLine::Single225pt);
    table.Row(2).SetBorder(WdBorderSide::Bottom, WdLine::Single225pt);
    return table;
}

// The signature rows keep to one page, together with the last line of the order and the empty
// paragraph after it, so that a page they run onto also shows the items they sign for under the
// items table's headings.
void keepSignatureWithItems(WordDocument& document, const WordTable& items, const WordTable& signature)
{
    // Chains keep-with-next from the last item row, through the empty paragraph after the items
    // table, to the signature headings.
    items.Row(items.RowCount()).Range().ParagraphFormat().SetKeepWithNext(true);
    // If the items table is not found in the body, only the two row settings are applied.
    if (const std::optional<BodyPlace> place = document.placeOf(&items.data())) {
        const auto& blocks = document.body().sections[place->section]->blocks;
        // The block after the items table is the empty paragraph that leaveTable adds. If that
        // block holds no paragraph, nothing is set for it.
        if (docx::Paragraph* gap = blocks.at(place->block + 1).paragraph.get())
            WordRange({TextSpan{gap, 0, gap->length(), true}}).ParagraphFormat().SetKeepWithNext(true);
    }
    signature.Row(1).Range().ParagraphFormat().SetKeepWithNext(true);
}

}  // namespace

void ZakazObr(OrderContext& context, int& TableCount)
{
    WordSelection& selection = context.document.Selection();
    selection.PageSetup().SetOrientation(WdOrientation::Portrait);
    // 14 pt is the font the heading table is created in. The 10 pt set after it applies to
    // everything typed from then on.
    selection.Font().SetSize(FormFontSize);
    writeHeadingTable(context, TableCount);
    selection.MoveOutOfTable();
    selection.Font().SetSize(TableFontSize);
    NewParagraph(selection);
    writeContactTable(context, TableCount);
    leaveTable(selection);
    writeRequestTable(context, TableCount);
    leaveTable(selection);
    const WordTable items = writeItemsTable(context, TableCount);
    leaveTable(selection);
    // The signature table is added at the very end of the document.
    selection.MoveToDocumentEnd();
    const WordTable signature = writeSignatureTable(context, TableCount);
    leaveTable(selection);
    keepSignatureWithItems(context.document, items, signature);
}

void WriteOrderDocument(OrderContext& context, const std::function<void(int position)>& progress)
{
    SetUpReportPages(context.document.Selection());
    NameReportStyles(context.document);
    // Counting starts at 0, so the document must hold no table before the form.
    int TableCount = 0;
    progress(OrderProgress);
    ZakazObr(context, TableCount);
    // Runs after every table exists. Any column whose words do not fit has its width changed here,
    // overriding the widths set above.
    FitEveryTableToWords(context.document);
}
