// Tables as they come out in word/document.xml: place, widths, texts, merges, borders.
#include "DocxTestSupport.h"

#include <stdexcept>

namespace {

// Fixture helpers that read the saved table back by one-based row and cell positions, as XPath
// counts them.
class TableTest : public DocxTest {
protected:
    // The row's cells as written: (grid span, vertical merge value) per w:tc.
    static std::vector<std::pair<int, std::string>> rowCells(const pugi::xml_node& table, int row)
    {
        // A missing gridSpan counts as one column, and a cell without vMerge gives "-", so it can
        // be told apart from a vMerge whose value is empty.
        std::vector<std::pair<int, std::string>> cells;
        const std::string query = "w:tr[" + std::to_string(row) + "]/w:tc";
        for (const pugi::xpath_node& cell : table.select_nodes(query.c_str())) {
            const pugi::xml_node span = cell.node().select_node("w:tcPr/w:gridSpan").node();
            const pugi::xml_node merge = cell.node().select_node("w:tcPr/w:vMerge").node();
            cells.emplace_back(span ? span.attribute("w:val").as_int() : 1, merge ? merge.attribute("w:val").value() : "-");
        }
        return cells;
    }

    static pugi::xml_node cell(const pugi::xml_node& table, int row, int index)
    {
        // The index counts w:tc elements, not grid columns, so after a horizontal merge the cells
        // to its right have lower indices.
        const std::string query = "w:tr[" + std::to_string(row) + "]/w:tc[" + std::to_string(index) + "]";
        return table.select_node(query.c_str()).node();
    }
};

TEST_F(TableTest, TableTakesTheEmptyParagraphsPlaceWithItsFontAndTheParagraphFollows)
{
    // The selection's 14 pt goes into every cell: 14 pt is 28 half-points, as checked for cell
    // 1,2.
    selection.Font().SetSize(14);
    const WordTable table = document.Tables().Add(selection, 2, 3);
    table.Columns(1).SetWidth(100);
    table.Columns(2).SetWidth(100);
    // Widths in points become twips in the XML: 100 + 100 + 315.3 = 515.3 pt, so tblW is 10306 and
    // the grid columns are 2000, 2000 and 6306.
    table.Columns(3).SetWidth(315.3);
    // Each carriage return starts a new paragraph in the cell, which gives three in all.
    table.Cell(1, 2).SetText(QStringLiteral("Холодо-\rпроизв.\rполная"));
    table.Cell(2, 3).Select();
    selection.TypeText(QStringLiteral("набрано"));
    // Text typed after leaving the table goes into the paragraph that follows it.
    selection.MoveOutOfTable();
    selection.TypeText(QStringLiteral("после таблицы"));

    EXPECT_EQ(table.Cell(1, 2).Text(), QStringLiteral("Холодо-\rпроизв.\rполная"));
    const pugi::xml_document xml = saved();
    const pugi::xml_node body = xml.select_node("//w:body").node();
    EXPECT_STREQ(body.first_child().name(), "w:tbl");
    EXPECT_EQ(paragraphText(body.select_node("w:p").node()), "после таблицы");
    // The table replaced the empty paragraph it was added at, so the paragraph after it is the
    // only one in the body.
    EXPECT_EQ(count(body, "w:p"), 1u);
    const pugi::xml_node table0 = body.child("w:tbl");
    EXPECT_EQ(attribute(table0, "w:tblPr/w:tblLayout", "w:type"), "fixed");
    EXPECT_EQ(attribute(table0, "w:tblPr/w:tblW", "w:w"), "10306");
    const pugi::xpath_node_set grid = table0.select_nodes("w:tblGrid/w:gridCol");
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_STREQ(grid[0].node().attribute("w:w").value(), "2000");
    EXPECT_STREQ(grid[2].node().attribute("w:w").value(), "6306");
    EXPECT_EQ(attribute(cell(table0, 1, 3), "w:tcPr/w:tcW", "w:w"), "6306");
    EXPECT_EQ(count(cell(table0, 1, 2), "w:p"), 3u);
    EXPECT_EQ(paragraphText(cell(table0, 1, 2).select_node("w:p[2]").node()), "произв.");
    EXPECT_EQ(runProperty(cell(table0, 1, 2).select_node("w:p[1]/w:r").node(), "w:sz"), "28");
    EXPECT_EQ(paragraphText(cell(table0, 2, 3).child("w:p")), "набрано");
}

TEST_F(TableTest, TableAfterTextGetsAParagraphOfItsOwnAfterIt)
{
    selection.TypeText(QStringLiteral("текст"));
    // Added after text, the table goes after that paragraph and a new paragraph follows it, giving
    // text, table, paragraph and section properties in that order.
    document.Tables().Add(selection, 1, 1);
    selection.MoveOutOfTable();
    selection.TypeText(QStringLiteral("дальше"));
    EXPECT_EQ(document.Tables().Count(), 1);
    // Item numbers start at 1, so with one table 2 is out of range.
    EXPECT_THROW(document.Tables().Item(2), std::out_of_range);

    const pugi::xml_document xml = saved();
    const pugi::xml_node body = xml.select_node("//w:body").node();
    std::vector<std::string> order;
    for (pugi::xml_node node : body.children())
        order.push_back(std::string(node.name()) == "w:p" ? paragraphText(node) : node.name());
    EXPECT_EQ(order, (std::vector<std::string>{"текст", "w:tbl", "дальше", "w:sectPr"}));
}

// A table's number is its place among the document's tables, also when it is added before
// tables that are there already.
TEST_F(TableTest, TablesAreNumberedInDocumentOrderWhereverTheyAreAdded)
{
    selection.TypeText(QStringLiteral("первый раздел"));
    // The raw paragraph pointer is kept so that the cursor can be put back there later.
    docx::Paragraph* firstParagraph = selection.cursor().paragraph;
    std::vector<const docx::TableData*> added;
    for (int k = 0; k < 2; ++k) {
        document.InsertSectionBreakAtEnd();
        ASSERT_TRUE(selection.MoveToNextSection());
        // The test compares data addresses, so a table's data must stay at the same address when
        // another table is added before it.
        added.push_back(&document.Tables().Add(selection, 2, 2).data());
        selection.MoveOutOfTable();
    }
    // The cursor goes back to the first paragraph, before both tables.
    selection.setCursor(Cursor{firstParagraph, nullptr, 0, 0});
    // This table is added last but stands first in the document, so it goes to the front of the
    // expected list.
    added.insert(added.begin(), &document.Tables().Add(selection, 1, 3).data());

    ASSERT_EQ(document.Tables().Count(), 3);
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(&document.Tables().Item(number).data(), added[std::size_t(number - 1)]) << number;
    // Numbers 0 and 4 both fall outside 1 to 3.
    EXPECT_THROW(document.Tables().Item(0), std::out_of_range);
    EXPECT_THROW(document.Tables().Item(4), std::out_of_range);
}

TEST_F(TableTest, TablesDoNotNest)
{
    document.Tables().Add(selection, 2, 2);
    // The selection is still inside the first table, so a second Add is refused; with zero rows
    // the argument error is raised first.
    EXPECT_THROW(document.Tables().Add(selection, 1, 1), std::logic_error);
    EXPECT_THROW(document.Tables().Add(selection, 0, 1), std::invalid_argument);
    // The table has two rows, so row 3 is out of range.
    EXPECT_THROW(document.Tables().Item(1).Cell(3, 1), std::out_of_range);
}

TEST_F(TableTest, HorizontalVerticalAndBlockMergesAreWrittenAsSpans)
{
    const WordTable table = document.Tables().Add(selection, 5, 4);
    table.Cell(1, 1).Merge(table.Cell(1, 4));   // a whole row
    table.Cell(2, 1).Merge(table.Cell(5, 1));   // a column over four rows
    table.Cell(2, 2).Merge(table.Cell(3, 3));   // a 2 x 2 block
    table.Cell(4, 3).Merge(table.Cell(5, 4));   // another block
    table.Cell(4, 2).SetText(QStringLiteral("верх"));
    table.Cell(5, 2).SetText(QStringLiteral("низ"));
    table.Cell(4, 2).Merge(table.Cell(5, 2));   // texts of both cells kept

    const pugi::xml_document xml = saved();
    const pugi::xml_node xmlTable = xml.select_node("//w:tbl").node();
    using Cells = std::vector<std::pair<int, std::string>>;
    // Row 1 is a single cell spanning all four columns.
    EXPECT_EQ(rowCells(xmlTable, 1), (Cells{{4, "-"}}));
    // Row 2: column 1 starts its four-row merge, the 2 x 2 block starts as one cell spanning two
    // columns, and column 4 is untouched.
    EXPECT_EQ(rowCells(xmlTable, 2), (Cells{{1, "restart"}, {2, "restart"}, {1, "-"}}));
    EXPECT_EQ(rowCells(xmlTable, 3), (Cells{{1, "continue"}, {2, "continue"}, {1, "-"}}));
    // Row 4 holds the continuation of column 1, the start of the merged cell 4,2 and the start of
    // the second block.
    EXPECT_EQ(rowCells(xmlTable, 4), (Cells{{1, "continue"}, {1, "restart"}, {2, "restart"}}));
    EXPECT_EQ(rowCells(xmlTable, 5), (Cells{{1, "continue"}, {1, "continue"}, {2, "continue"}}));
    // The cell that spans the whole row is as wide as the table.
    EXPECT_EQ(attribute(cell(xmlTable, 1, 1), "w:tcPr/w:tcW", "w:w"), attribute(xmlTable, "w:tblPr/w:tblW", "w:w"));
    const pugi::xml_node merged = cell(xmlTable, 4, 2);
    // The vertical merge kept both texts, the lower one as the second paragraph.
    EXPECT_EQ(count(merged, "w:p"), 2u);
    EXPECT_EQ(paragraphText(merged.select_node("w:p[2]").node()), "низ");
}

TEST_F(TableTest, MergingPartOfAMergedCellTakesItWholeAndAddressesStayOnTheGrid)
{
    const WordTable table = document.Tables().Add(selection, 3, 3);
    table.Cell(1, 1).Merge(table.Cell(2, 2));
    table.Cell(2, 2).Merge(table.Cell(2, 3));  // grows to rows 1-2, columns 1-3
    // Any grid address inside the merged area gives the same cell. Its bounds are zero-based, so
    // rows 1-2 and columns 1-3 read as 0-1 and 0-2.
    const WordCell grown = table.Cell(1, 3);
    EXPECT_EQ(grown.firstRow(), 0);
    EXPECT_EQ(grown.lastRow(), 1);
    EXPECT_EQ(grown.firstColumn(), 0);
    EXPECT_EQ(grown.lastColumn(), 2);
    // Row 3 is untouched, so its third cell is still at grid position 3,3.
    table.Cell(3, 3).SetText(QStringLiteral("3,3"));
    EXPECT_EQ(table.Cell(3, 3).Text(), QStringLiteral("3,3"));

    const pugi::xml_document xml = saved();
    const pugi::xml_node xmlTable = xml.select_node("//w:tbl").node();
    using Cells = std::vector<std::pair<int, std::string>>;
    // The grown cell is written as one w:tc spanning three columns, started in row 1 and continued
    // in row 2.
    EXPECT_EQ(rowCells(xmlTable, 1), (Cells{{3, "restart"}}));
    EXPECT_EQ(rowCells(xmlTable, 2), (Cells{{3, "continue"}}));
    EXPECT_EQ(paragraphText(cell(xmlTable, 3, 3).child("w:p")), "3,3");
}

TEST_F(TableTest, BordersAreSharedByNeighbouringCells)
{
    const WordTable table = document.Tables().Add(selection, 4, 3);
    for (int row = 1; row <= 4; ++row)
        table.Cell(row, 2).SetBorder(WdBorderSide::Right, WdLine::None);
    // Cells(1, 3, 4, 3) is the rectangle from row 1 to row 4 in column 3.
    table.Cells(1, 3, 4, 3).SetBorder(WdBorderSide::Top, WdLine::Single225pt);
    table.Cells(1, 3, 4, 3).SetBorder(WdBorderSide::Bottom, WdLine::Single225pt);
    table.Cell(3, 1).SetBorder(WdBorderSide::Bottom, WdLine::Single);

    const pugi::xml_document xml = saved();
    const pugi::xml_node xmlTable = xml.select_node("//w:tbl").node();
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        const std::string query = std::string("w:tblPr/w:tblBorders/w:") + side;
        // The table keeps single lines on every side and inside. Border sizes are in eighths of a
        // point, so 4 is half a point and the 2.25-pt line below is 18.
        EXPECT_EQ(attribute(xmlTable, query.c_str(), "w:val"), "single") << side;
        EXPECT_EQ(attribute(xmlTable, query.c_str(), "w:sz"), "4") << side;
    }
    for (int row = 1; row <= 4; ++row) {
        // A border belongs to both cells beside it: clearing the right side of column 2 also
        // writes nil on the left of column 3.
        EXPECT_EQ(attribute(cell(xmlTable, row, 2), "w:tcPr/w:tcBorders/w:right", "w:val"), "nil");
        EXPECT_EQ(attribute(cell(xmlTable, row, 3), "w:tcPr/w:tcBorders/w:left", "w:val"), "nil");
    }
    EXPECT_EQ(attribute(cell(xmlTable, 1, 3), "w:tcPr/w:tcBorders/w:top", "w:sz"), "18");
    EXPECT_EQ(attribute(cell(xmlTable, 4, 3), "w:tcPr/w:tcBorders/w:bottom", "w:sz"), "18");
    // Top and bottom set on the column range apply only to its outer edges, so the top of row 2
    // stays unwritten.
    EXPECT_FALSE(cell(xmlTable, 2, 3).select_node("w:tcPr/w:tcBorders/w:top"));
    // A bottom border on cell 3,1 shows up as the top of cell 4,1 as well.
    EXPECT_EQ(attribute(cell(xmlTable, 3, 1), "w:tcPr/w:tcBorders/w:bottom", "w:sz"), "4");
    EXPECT_EQ(attribute(cell(xmlTable, 4, 1), "w:tcPr/w:tcBorders/w:top", "w:sz"), "4");
    // A cell whose borders were never touched writes no tcBorders.
    EXPECT_FALSE(cell(xmlTable, 1, 1).child("w:tcPr").child("w:tcBorders"));
}

TEST_F(TableTest, FramedMergedBlockWithoutInnerLines)
{
    const WordTable table = document.Tables().Add(selection, 3, 3);
    // All borders go off first, then the merged block is framed: the frame must reach the block's
    // edges but not its inside.
    table.Whole().SetAllBorders(WdLine::None);
    const WordCell block = table.Cells(2, 1, 3, 2);
    block.Merge();
    for (WdBorderSide side : {WdBorderSide::Top, WdBorderSide::Left, WdBorderSide::Bottom, WdBorderSide::Right})
        block.SetBorder(side, WdLine::Single225pt);

    const pugi::xml_document xml = saved();
    const pugi::xml_node xmlTable = xml.select_node("//w:tbl").node();
    // The 2 x 2 block is written as a vertical merge, its top part in row 2 and its continuation
    // in row 3, each first in its row.
    const pugi::xml_node first = cell(xmlTable, 2, 1);
    const pugi::xml_node second = cell(xmlTable, 3, 1);
    EXPECT_EQ(attribute(first, "w:tcPr/w:tcBorders/w:top", "w:sz"), "18");
    EXPECT_EQ(attribute(first, "w:tcPr/w:tcBorders/w:left", "w:sz"), "18");
    EXPECT_EQ(attribute(first, "w:tcPr/w:tcBorders/w:right", "w:sz"), "18");
    // The line between the top part and its continuation lies inside the block, so neither side
    // writes it.
    EXPECT_FALSE(first.select_node("w:tcPr/w:tcBorders/w:bottom"));
    EXPECT_FALSE(second.select_node("w:tcPr/w:tcBorders/w:top"));
    EXPECT_EQ(attribute(second, "w:tcPr/w:tcBorders/w:bottom", "w:sz"), "18");
    // Cell 1,1 keeps the nil top from SetAllBorders, while its bottom, shared with the block's
    // top, takes the block's line.
    EXPECT_EQ(attribute(cell(xmlTable, 1, 1), "w:tcPr/w:tcBorders/w:top", "w:val"), "nil");
    EXPECT_EQ(attribute(cell(xmlTable, 1, 1), "w:tcPr/w:tcBorders/w:bottom", "w:sz"), "18");
}

TEST_F(TableTest, CellAlignmentDirectionAndRowHeight)
{
    const WordTable table = document.Tables().Add(selection, 2, 2);
    table.Cell(1, 1).Merge(table.Cell(2, 1));
    table.Cell(1, 1).SetVerticalAlignment(WdVerticalAlignment::Center);
    // Set on the merged cell, the direction shows on both of its parts; BottomToTop is written as
    // btLr.
    table.Cell(1, 1).SetTextDirection(WdTextDirection::BottomToTop);
    table.Cell(1, 1).SetText(QStringLiteral("Площадь"));
    table.Row(2).Range().Font().SetBold(true);
    table.Column(2).Range().ParagraphFormat().SetAlignment(WdAlignment::Center);
    // Heights in points become twips, so 70 pt is 1400, written as a minimum.
    table.Rows(2).SetHeight(70);

    const pugi::xml_document xml = saved();
    const pugi::xml_node xmlTable = xml.select_node("//w:tbl").node();
    const pugi::xml_node merged = cell(xmlTable, 1, 1);
    EXPECT_EQ(attribute(merged, "w:tcPr/w:vAlign", "w:val"), "center");
    EXPECT_EQ(attribute(merged, "w:tcPr/w:textDirection", "w:val"), "btLr");
    EXPECT_EQ(attribute(cell(xmlTable, 2, 1), "w:tcPr/w:textDirection", "w:val"), "btLr");
    EXPECT_FALSE(cell(xmlTable, 1, 2).child("w:tcPr").child("w:vAlign"));
    EXPECT_EQ(attribute(xmlTable, "w:tr[2]/w:trPr/w:trHeight", "w:val"), "1400");
    EXPECT_EQ(attribute(xmlTable, "w:tr[2]/w:trPr/w:trHeight", "w:hRule"), "atLeast");
    // No height was set on row 1, so it writes no trHeight.
    EXPECT_FALSE(xmlTable.select_node("w:tr[1]/w:trPr/w:trHeight"));
    // Row 2 takes in the merged cell that reaches into it.
    EXPECT_TRUE(markIsOn(merged.child("w:p"), "w:b"));
    EXPECT_TRUE(markIsOn(cell(xmlTable, 2, 2).child("w:p"), "w:b"));
    EXPECT_EQ(paragraphProperty(cell(xmlTable, 2, 2).child("w:p"), "w:jc"), "center");
    // Alignment set on column 2 reaches both rows, while bold from row 2 stays off row 1's second
    // cell.
    EXPECT_EQ(paragraphProperty(cell(xmlTable, 1, 2).child("w:p"), "w:jc"), "center");
    EXPECT_FALSE(markIsOn(cell(xmlTable, 1, 2).child("w:p"), "w:b"));
}

// Heading rows are repeated on every page and kept with the first row of data, which is kept
// with the next; the rows below are neither. A table without headings keeps none. No row of
// either table is split over two pages.
TEST_F(TableTest, HeadingRowsRepeatAndStayWithTheFirstRowOfData)
{
    const WordTable headed = document.Tables().Add(selection, 5, 2);
    // Rows 1 and 2 are headings, and the merged cell in column 1 spans exactly those two rows.
    headed.Rows(1).SetHeadingFormat(true);
    headed.Rows(2).SetHeadingFormat(true);
    headed.Cells(1, 1, 2, 1).Merge();
    selection.MoveOutOfTable();
    selection.InsertParagraph();
    document.Tables().Add(selection, 2, 2);
    selection.MoveOutOfTable();
    selection.TypeText(QStringLiteral("после таблиц"));

    const pugi::xml_document xml = saved();
    const pugi::xml_node first = xml.select_node("//w:tbl[1]").node();
    for (int row = 1; row <= 5; ++row) {
        const std::string trPr = "w:tr[" + std::to_string(row) + "]/w:trPr/";
        // Only the two heading rows repeat, but every row is kept from splitting.
        EXPECT_EQ(bool(first.select_node((trPr + "w:tblHeader").c_str())), row <= 2) << row;
        EXPECT_TRUE(first.select_node((trPr + "w:cantSplit").c_str())) << row;
        const std::string paragraphs = "w:tr[" + std::to_string(row) + "]/w:tc/w:p";
        const std::string kept = paragraphs + "[w:pPr/w:keepNext]";
        // keepNext stands on every paragraph of rows 1-3, the headings plus the first row of data,
        // and on none below them.
        EXPECT_EQ(count(first, kept.c_str()), row <= 3 ? count(first, paragraphs.c_str()) : 0u) << row;
    }
    const pugi::xml_node second = xml.select_node("//w:tbl[2]").node();
    // Without headings nothing is kept with the next row, yet both rows still cannot split.
    EXPECT_EQ(count(second, ".//w:keepNext | .//w:tblHeader"), 0u);
    EXPECT_EQ(count(second, "w:tr/w:trPr/w:cantSplit"), 2u);
}

// Text set smaller to fit its room keeps the style of its kind: the smaller size stands on the
// paragraph mark and the runs themselves.
TEST_F(TableTest, TextSetSmallerToFitKeepsTheStyleOfItsKind)
{
    const WordTable table = document.Tables().Add(selection, 2, 1);
    table.Cell(1, 1).SetText(QStringLiteral("обычный"));
    table.Cell(2, 1).SetText(QStringLiteral("уменьшенный"));
    // The fitted size is 9 pt, or 18 half-points, written on the paragraph mark as well as on the
    // run, while the paragraph style stays that of the other cell.
    table.Cell(2, 1).Range().Font().SetFittedSize(9);

    const pugi::xml_document xml = saved();
    const pugi::xml_node usual = xml.select_node("//w:tr[1]//w:p").node();
    const pugi::xml_node fitted = xml.select_node("//w:tr[2]//w:p").node();
    EXPECT_EQ(attribute(usual, "w:pPr/w:pStyle", "w:val"), attribute(fitted, "w:pPr/w:pStyle", "w:val"));
    EXPECT_EQ(markProperty(fitted, "w:sz"), "18");
    EXPECT_EQ(runProperty(fitted.child("w:r"), "w:sz"), "18");
    EXPECT_EQ(runProperty(usual.child("w:r"), "w:sz"), "24");
}

}  // namespace
