// Fitting a table's columns to their words: the room a column misses comes from the columns that
// have some to spare, the table keeps its width, and where there is not room enough the words
// that still do not fit are set smaller.
#include "documents/ColumnsFitWords.h"
#include "platform/docx/DocumentModel.h"
#include "platform/docx/WordApplication.h"
#include "platform/docx/WordDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

namespace {

// A one-row table of the widths with a text (or a picture as wide as given) in each cell, 12 pt.
std::unique_ptr<docx::TableData> tableOf(const std::vector<double>& widths, const std::vector<const char*>& texts,
                                         const std::vector<double>& pictures = {})
{
    docx::Paragraph cellParagraph;
    auto made = std::make_unique<docx::TableData>(1, int(widths.size()), 0, cellParagraph);
    docx::TableData& table = *made;
    table.columnWidths = widths;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        docx::Paragraph& paragraph = *table.cell(0, int(c)).paragraphs.front();
        paragraph.append(QString::fromUtf8(texts[c]), docx::RunFormat{});
        if (c < pictures.size() && pictures[c] > 0) {
            const auto picture = std::make_shared<docx::Picture>(docx::Picture{QImage(), pictures[c], 10});
            paragraph.runs.push_back(docx::Run{QString(), {}, picture});
        }
    }
    return made;
}

double total(const docx::TableData& table)
{
    return std::accumulate(table.columnWidths.begin(), table.columnWidths.end(), 0.0);
}

TEST(ColumnsFitWordsTest, ColumnsTakeTheRoomTheirWordsNeed)
{
    const struct {
        const char* what;
        std::vector<double> widths;
        std::vector<const char*> texts;
        std::vector<double> pictures;
        std::vector<bool> wider;     // wider than before
        std::vector<bool> narrower;  // narrower than before
    } cases[] = {
        {"every word fits", {60, 60, 120}, {"Тип", "12", "Наружный блок"}, {}, {false, false, false},
         {false, false, false}},
        {"a long type takes room from the others", {60, 60, 200}, {"низконапорный", "2,2", "Модель"}, {},
         {true, false, false}, {false, true, true}},
        {"a number of two digits in a narrow column", {20, 195, 60}, {"10", "Пульт управления", "120"}, {},
         {true, false, false}, {false, true, true}},
        {"a picture column keeps its picture's room", {100, 80, 315}, {"", "Исполнитель:", "ИП Иванов"}, {95},
         {false, true, false}, {false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto made = tableOf(c.widths, c.texts, c.pictures);
        docx::TableData& table = *made;
        FitColumnsToWords(table);
        EXPECT_NEAR(total(table), std::accumulate(c.widths.begin(), c.widths.end(), 0.0), 1e-9);
        for (std::size_t col = 0; col < c.widths.size(); ++col) {
            EXPECT_EQ(table.columnWidths[col] > c.widths[col] + 1e-9, c.wider[col]) << col;
            EXPECT_EQ(table.columnWidths[col] < c.widths[col] - 1e-9, c.narrower[col]) << col;
            EXPECT_EQ(table.cell(0, int(col)).paragraphs.front()->runs.empty()
                          ? 12.0
                          : table.cell(0, int(col)).paragraphs.front()->runs.front().format.size,
                      12.0);
        }
    }
}

// Three columns whose words need more than the whole table: each keeps a share in proportion to
// its word and the words are set smaller, none below 6 pt.
TEST(ColumnsFitWordsTest, WordsShrinkWhereTheTableIsTooNarrow)
{
    const auto made = tableOf({40, 40, 40}, {"Наименование", "Освещение", "Вентиляция"});
    docx::TableData& table = *made;
    FitColumnsToWords(table);
    EXPECT_NEAR(total(table), 120, 1e-9);
    EXPECT_GT(table.columnWidths[0], table.columnWidths[1]);
    for (int col = 0; col < 3; ++col) {
        const double size = table.cell(0, col).paragraphs.front()->runs.front().format.size;
        EXPECT_LT(size, 12) << col;
        EXPECT_GE(size, 6) << col;
    }
}

// Tables that read as one keep one set of widths: each column takes the room its words need in
// either of them. A table after them that does not read on from them is fitted by itself.
TEST(ColumnsFitWordsTest, TablesThatReadAsOneKeepTheirColumnsInLine)
{
    WordApplication word(QStringLiteral(VRF_DOCX_TEMPLATE));
    WordDocument& document = word.Documents().Add();
    WordSelection& selection = document.Selection();
    const auto addTable = [&](const std::vector<const char*>& texts, bool readsOn) {
        const WordTable table = document.Tables().Add(selection, 1, 3);
        for (int column = 1; column <= 3; ++column) {
            table.Columns(column).SetWidth(column == 3 ? 200 : 60);
            table.Cell(1, column).SetText(QString::fromUtf8(texts[std::size_t(column - 1)]));
        }
        table.SetSharesColumnsWithPrevious(readsOn);
        selection.MoveOutOfTable();
        return table;
    };
    const WordTable first = addTable({"низконапорный", "2", "Модель"}, false);
    const WordTable second = addTable({"1", "высоконапорный", "Модель"}, true);
    const WordTable alone = addTable({"1", "2", "Модель"}, false);

    FitEveryTableToWords(document);
    const std::vector<double>& widths = first.data().columnWidths;
    EXPECT_EQ(second.data().columnWidths, widths);
    EXPECT_GT(widths[0], 60);
    EXPECT_GT(widths[1], 60);
    EXPECT_LT(widths[2], 200);
    EXPECT_NEAR(total(first.data()), 320, 1e-9);
    EXPECT_EQ(alone.data().columnWidths, (std::vector<double>{60, 60, 200}));
}

}  // namespace
