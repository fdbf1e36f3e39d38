// The equipment order form: its five tables cell by cell, the lines of the demo projects in every
// edition, and the saved document as python-docx reads it.
#include "ReportFixtures.h"
#include "documents/EquipmentOrder.h"
#include "platform/docx/WordDocument.h"

#include <numeric>
#include <vector>

namespace {

const QString Telephone = QStringLiteral("+7 (495) 111-22-33");
const QString Fax = QStringLiteral("+7 (495) 111-22-34");

class EquipmentOrderTest : public ReportTest {
protected:
    // Writes the whole order document of the project.
    void writeOrder(const Project& project, EditionId edition)
    {
        QImage picture(230, 80, QImage::Format_RGB32);
        picture.fill(Qt::white);
        OrderContext order{document(), project, catalogue_, edition, NumberFormat(), picture, {Telephone, Fax}};
        WriteOrderDocument(order, [this](int position) { positions_.push_back(position); });
    }

    // Writes the order of the planner's demo project.
    void writePlannerOrder() { writeOrder(DemoPlannerProject(), EditionId::Planner); }

    WordTable table(int number) { return document().Tables().Item(number); }

    std::vector<int> positions_;
};

std::vector<double> widths(const WordTable& table)
{
    std::vector<double> result;
    for (int column = 1; column <= table.ColumnCount(); ++column)
        result.push_back(table.Columns(column).Width());
    return result;
}

// The edges of one cell's outline, grid cell (row, column) counted from 1: top, left, bottom, right.
std::vector<WdLine> edges(const WordTable& table, int row, int column)
{
    const docx::TableData& data = table.data();
    return {data.horizontalEdge(row - 1, column - 1), data.verticalEdge(row - 1, column - 1),
            data.horizontalEdge(row, column - 1), data.verticalEdge(row - 1, column)};
}

const docx::RunFormat& firstRunFormat(const WordCell& cell)
{
    return cell.Range().spans().front().paragraph->runs.front().format;
}

// "text|quantity" of every items row.
QStringList itemLines(const WordTable& items)
{
    QStringList lines;
    for (int row = 2; row <= items.RowCount(); ++row) {
        EXPECT_EQ(items.Cell(row, 1).Text(), QString::number(row - 1));
        EXPECT_EQ(items.Cell(row, 2).Text(), QString());
        EXPECT_EQ(items.Cell(row, 5).Text(), QString());
        lines << items.Cell(row, 3).Text() + QLatin1Char('|') + items.Cell(row, 4).Text();
    }
    return lines;
}

const QStringList PlannerLines = TextRow({"QTM4-224|2", "QTMC-120|1", "QTD-28L|4", "QTC-56|1", "QCR-1|2", "QBJ-100|3",
                                        "QSN-224|2", "QPM-1|1", "QBR-224|1"});
const QStringList QuickLines = TextRow({"QTM4-224|1", "QTMC-120|1", "QTD-28L|3", "QTC-56|1", "QCR-1|1", "QSN-224|1",
                                      "QBR-224|1", "QPM-1|1"});

const WdLine None = WdLine::None, Thin = WdLine::Default, Thick = WdLine::Single225pt;
using Edges = std::vector<WdLine>;

// One cell's expected outline: grid cell (row, column) counted from 1 and its edges top, left,
// bottom, right.
struct CellEdges {
    int row;
    int column;
    Edges edges;
};

void expectEdges(const WordTable& table, std::initializer_list<CellEdges> cells)
{
    for (const CellEdges& c : cells)
        EXPECT_EQ(edges(table, c.row, c.column), c.edges) << "cell (" << c.row << ", " << c.column << ")";
}

// The heading: the picture and "З А К А З" over three rows without lines, the dealer's column
// framed in 2.25 pt with its name cell merged over rows 2 and 3.
TEST_F(EquipmentOrderTest, HeadingTable)
{
    writePlannerOrder();
    EXPECT_EQ(positions_, std::vector<int>{50});
    ASSERT_EQ(document().Tables().Count(), 5);
    const WordTable heading = table(1);
    ASSERT_EQ(heading.RowCount(), 3);
    EXPECT_EQ(widths(heading), (std::vector<double>{200, 115, 200}));

    const WordCell picture = heading.Cell(2, 1);
    EXPECT_EQ(picture.firstRow(), 0);
    EXPECT_EQ(picture.lastRow(), 2);
    ASSERT_EQ(picture.Range().spans().front().paragraph->runs.size(), 1u);
    EXPECT_TRUE(picture.Range().spans().front().paragraph->runs.front().picture);
    EXPECT_EQ(heading.data().cell(0, 0).verticalAlignment, WdVerticalAlignment::Center);

    const WordCell order = heading.Cell(3, 2);
    EXPECT_EQ(order.firstRow(), 0);
    EXPECT_EQ(order.Text(), QStringLiteral("З А К А З"));
    EXPECT_EQ(firstRunFormat(order), (docx::RunFormat{18, true, false, false}));
    EXPECT_EQ(heading.Cell(1, 3).Text(), QStringLiteral("ДИЛЕР"));
    EXPECT_EQ(firstRunFormat(heading.Cell(1, 3)), (docx::RunFormat{14, true, false, false}));
    EXPECT_EQ(heading.Cell(3, 3).firstRow(), 1);
    EXPECT_EQ(heading.data().cell(1, 2).paragraphs.front()->markFormat.size, 10);

    expectEdges(heading, {{1, 1, {None, None, None, None}},
                          {3, 2, {None, None, None, Thick}},
                          {1, 3, {Thick, Thick, Thin, Thick}},
                          {3, 3, {Thin, Thick, Thick, Thick}}});
}

// The contact table: the order's number and date, the distributor's manager with its numbers
// and the dealer's responsible person, three framed blocks kept apart by columns without lines.
TEST_F(EquipmentOrderTest, ContactTable)
{
    writePlannerOrder();
    const WordTable contact = table(2);
    ASSERT_EQ(contact.RowCount(), 5);
    // "Число", "Месяц" and "тел/факс" take room from the other columns; the table keeps its width.
    const std::vector<double> part{30, 40, 50, 20, 50, 103, 20, 50, 150};
    const std::vector<double> fitted = widths(contact);
    ASSERT_EQ(fitted.size(), part.size());
    EXPECT_NEAR(std::accumulate(fitted.begin(), fitted.end(), 0.0), 513, 1e-6);
    for (std::size_t c = 0; c < part.size(); ++c)
        EXPECT_EQ(fitted[c] > part[c], c == 0 || c == 1 || c == 7) << "column " << c + 1 << ": " << fitted[c];

    EXPECT_EQ(contact.Cell(1, 2).Text(), QStringLiteral("Заказ №"));
    EXPECT_EQ(contact.Cell(1, 2).firstColumn(), 0);
    EXPECT_EQ(firstRunFormat(contact.Cell(1, 1)), (docx::RunFormat{12, true, false, false}));
    EXPECT_EQ(contact.Cell(2, 3).Text(), QStringLiteral("Год"));
    EXPECT_EQ(contact.Cell(4, 2).firstRow(), 2);
    EXPECT_EQ(contact.Cell(4, 2).lastColumn(), 2);
    EXPECT_EQ(contact.data().cell(2, 0).paragraphs.front()->markFormat, (docx::RunFormat{14, true, false, false}));

    EXPECT_EQ(contact.Cell(1, 6).Text(), QStringLiteral("Менеджеру Вормак:"));
    EXPECT_EQ(contact.Cell(3, 6).Text(), Telephone);
    EXPECT_EQ(contact.Cell(4, 6).Text(), Fax);
    EXPECT_EQ(contact.Cell(5, 5).Text(), QStringLiteral("e-mail"));
    EXPECT_EQ(firstRunFormat(contact.Cell(3, 5)), (docx::RunFormat{10, false, false, false}));
    EXPECT_EQ(contact.Cell(1, 9).Text(), QStringLiteral("От отв. исполнителя:"));
    EXPECT_EQ(contact.Cell(5, 8).Text(), QStringLiteral("Подпись"));

    expectEdges(contact, {{1, 4, {None, Thick, None, Thick}},
                          {3, 7, {None, Thick, None, Thick}},
                          {2, 3, {Thin, Thin, Thick, Thick}},
                          {2, 5, {Thin, Thick, Thick, Thin}},
                          {4, 6, {Thin, Thin, Thin, Thick}},
                          {5, 9, {Thin, Thin, Thick, Thick}}});
}

// The request beside the distributor's internal number: no lines but the two frames.
TEST_F(EquipmentOrderTest, RequestTable)
{
    writePlannerOrder();
    const WordTable request = table(3);
    EXPECT_EQ(widths(request), (std::vector<double>{295, 20, 200}));
    EXPECT_EQ(request.Cell(1, 1).Text(), QStringLiteral("Просим произвести поставку оборудования."));
    EXPECT_EQ(request.Cell(3, 1).Text(),
              QStringLiteral("При наличии товара на складе в Москве, гарантируем оплату заказанного оборудования в "
                             "течение 7 календарных дней."));
    EXPECT_EQ(request.Cell(3, 1).firstRow(), 1);
    EXPECT_EQ(request.Cell(2, 3).firstRow(), 0);
    EXPECT_EQ(request.Cell(3, 3).Text(), QStringLiteral("внутр. № Вормак"));
    expectEdges(request, {{1, 1, {Thick, Thick, None, Thick}},
                          {3, 1, {None, Thick, Thick, Thick}},
                          {2, 2, {None, Thick, None, Thick}},
                          {3, 3, {None, Thick, Thick, Thick}}});
}

// The lines of the demo projects in every edition, framed in 2.25 pt outside; the signature
// table at the end with its high second row.
TEST_F(EquipmentOrderTest, ItemsAndSignatureInEveryEdition)
{
    const Project planner = DemoPlannerProject();
    const Project quick = DemoQuickProject();
    const struct {
        EditionId edition;
        const Project& project;
        QStringList lines;
    } cases[] = {{EditionId::Planner, planner, PlannerLines},
                 {EditionId::PeloraQuick, quick, QuickLines},
                 {EditionId::QtMaxQuick, quick, QuickLines}};
    WordDocument* const first = document_;
    for (const auto& c : cases) {
        WordApplication application(QStringLiteral(VRF_DOCX_TEMPLATE));
        document_ = &application.Documents().Add();
        writeOrder(c.project, c.edition);
        const WordTable items = table(4);
        EXPECT_EQ(widths(items), (std::vector<double>{40, 135, 120, 70, 150}));
        EXPECT_EQ(items.Cell(1, 3).Text(), QStringLiteral("Наименование оборудования"));
        EXPECT_EQ(itemLines(items), c.lines) << int(c.edition);
        const int last = items.RowCount();
        expectEdges(items, {{1, 1, {Thick, Thick, Thin, Thin}},
                            {last, 5, {Thin, Thin, Thick, Thick}},
                            {2, 3, {Thin, Thin, Thin, Thin}}});

        const WordTable signature = table(5);
        EXPECT_EQ(widths(signature), (std::vector<double>{296, 110, 110}));
        EXPECT_EQ(signature.data().rowHeights[1], 70);
        EXPECT_EQ(signature.Cell(1, 2).Text(), QStringLiteral("Менеджер Вормак"));
        EXPECT_EQ(signature.Cell(2, 2).Text(), QStringLiteral("Подпись"));
        expectEdges(signature, {{1, 2, {Thick, Thick, Thin, Thick}},
                                {2, 1, {Thin, Thick, Thick, Thick}}});
        document_ = first;
    }
}

// The saved planner order as python-docx reads it: page, tables, texts, merges, lines and sizes.
TEST_F(EquipmentOrderTest, SavedOrderReadsBack)
{
    writePlannerOrder();
    expectPythonCheck(QStringLiteral("check_equipment_order.py"), save(QStringLiteral("order.docx")),
                      QStringList{Telephone, Fax} + PlannerLines);
}

}  // namespace
