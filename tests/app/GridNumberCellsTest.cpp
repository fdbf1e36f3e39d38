// The number cells of the grids through the main windows, typed and pasted as the user does: the
// room list's number cell follows the rule of the editor's whole-number fields, and an option's
// quantity keeps to what the field can hold. What a cell shows is what the project keeps, and an
// option's sum and the total stay quantity × price, never held at a limit. A paste comes without
// the blanks and line breaks around it (a cell copied from a spreadsheet), also with Ctrl+V on a
// cell whose editor is closed, and a refused one is explained.
#include "PlannerProject.h"
#include "QtPrinters.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "heatgain/messages.h"
#include "heatgain/ui/HeatGainTab.h"
#include "platform/QuotedValue.h"
#include "platform/messages.h"
#include "selection/messages.h"
#include "selection/ui/OptionsTab.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The editor of a grid cell, opened as a double click opens it.
QLineEdit* openCell(QTableWidget& grid, int row, int column)
{
    grid.setCurrentCell(row, column);
    grid.editItem(grid.item(row, column));
    return qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, column)));
}

// An entry into a grid cell: pasted over the cell's whole text, as Ctrl+V does after selecting
// it, or typed into the emptied cell key by key; then Enter.
struct CellEntry {
    const char* entry;
    bool pasted;
    const char* shown;  // what the cell shows after Enter
    bool refused = false;  // a paste the cell refuses with a message
};

// The messages of the refused pastes among the entries, as a cell of that shape gives them.
QStringList refusals(const std::vector<CellEntry>& entries, bool wholeNumber, int wholeDigits, int decimals)
{
    QStringList messages;
    for (const CellEntry& entry : entries)
        if (entry.refused)
            messages << PlatformMessages::pasteRefused(QuotedValue(QString::fromUtf8(entry.entry).trimmed()),
                                                       wholeNumber, wholeDigits, decimals);
    return messages;
}

// Ctrl+V on the current cell with its editor closed, then Enter in the editor it opened, if any.
void pasteOnClosedCell(QTableWidget& grid, int row, int column, const QString& text)
{
    grid.setFocus();
    grid.setCurrentCell(row, column);
    ASSERT_EQ(grid.indexWidget(grid.model()->index(row, column)), nullptr);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    if (QWidget* editor = grid.indexWidget(grid.model()->index(row, column)))
        QTest::keyClick(editor, Qt::Key_Return);
}

void enter(QTableWidget& grid, int row, int column, const CellEntry& entry)
{
    QLineEdit* editor = openCell(grid, row, column);
    ASSERT_NE(editor, nullptr);
    if (entry.pasted) {
        editor->setFocus();
        editor->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(entry.entry));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    } else {
        TypeInto(editor, QString::fromUtf8(entry.entry));
    }
    QTest::keyClick(editor, Qt::Key_Return);
}

class PlannerGridCells : public PlannerWindowTest {
protected:
    PlannerGridCells() : PlannerWindowTest({QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28")) {}
};

// A room number is digits only, as in the editor's whole-number fields: a pasted unit, separator
// or sign is refused whole, with a message, and the cell keeps the room's number; blanks and line
// breaks around a pasted number go; typing stops at nine digits; Ctrl+V on the cell pastes into it
// as into its editor; an emptied cell is refused at Enter and shows the stored number again.
TEST_F(PlannerGridCells, TheRoomNumberCellTakesWholeNumbersOnly)
{
    ClickTab(form(), *form().PC1, 0);
    QTableWidget& grid = *form().heatGainTab()->SPom;
    const TRoom& room = form().project().Rooms[0];
    const auto before = boxes_.records().size();
    const std::vector<CellEntry> cases = {
        {"12,5 кВт", true, "1", true}, {"-5", true, "1", true},      {"+5", true, "1", true},
        {"5 ", true, "5"},             {"17\r\n", true, "17"},      {"1234567890", true, "17", true},
        {"-8", false, "8"},            {"1234567890", false, "123456789"},
    };
    for (const CellEntry& c : cases) {
        SCOPED_TRACE(c.entry);
        enter(grid, 0, 1, c);
        EXPECT_EQ(grid.item(0, 1)->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(QString::number(room.Number), QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(MessageTexts(boxes_, before), refusals(cases, true, 9, 0));

    const auto closed = boxes_.records().size();
    pasteOnClosedCell(grid, 0, 1, QStringLiteral("\t42\n"));
    EXPECT_EQ(grid.item(0, 1)->text(), QStringLiteral("42"));
    EXPECT_EQ(room.Number, 42);
    pasteOnClosedCell(grid, 0, 1, QStringLiteral("4,2"));
    EXPECT_EQ(grid.item(0, 1)->text(), QStringLiteral("42"));
    EXPECT_EQ(room.Number, 42);
    EXPECT_EQ(MessageTexts(boxes_, closed), refusals({{"4,2", true, "", true}}, true, 9, 0));
    EXPECT_EQ(grid.indexWidget(grid.model()->index(0, 1)), nullptr);

    const auto emptied = boxes_.records().size();
    enter(grid, 0, 1, {"", false, ""});  // the room takes 0 as the cell is emptied
    EXPECT_EQ(MessageTexts(boxes_, emptied),
              QStringList{QString::fromUtf8(HeatGainMessages::BadRoomNumber).arg(QString())});
    EXPECT_EQ(grid.item(0, 1)->text(), QString::number(room.Number));
    ExpectWindowUsable(form());
}

// Pastes or types each quantity into the options page's first quantity in kilograms, then Enter;
// the cell shows what it kept, the row's sum is quantity × price and the total the sum of the
// sums, all to a tenth.
void expectQuantitiesKeptToTheField(TForm1& form, const MessageBoxRecorder& boxes)
{
    QTableWidget& grid = *form.optionsTab()->StringGrid3;
    int row = 0;
    while (row < grid.rowCount() && !(grid.item(row, 2) && grid.item(row, 2)->text() == QStringLiteral("кг")))
        ++row;
    ASSERT_LT(row, grid.rowCount()) << "no option in kilograms";
    const NumberFormat& numbers = form.numbers();
    const long double price = numbers.toNumber(grid.item(row, 3)->text()).value();
    const auto asked = boxes.records().size();
    const std::vector<CellEntry> cases = {
        {"2", true, "2"},
        {"123456789012345678901234567890", true, "2", true},
        {"1234567", true, "2", true},
        {"1,2345", true, "2", true},
        {"999999,999", true, "999999,999"},
        {"5\n", true, "5"},
        {" 1,5\r\n", true, "1,5"},
        {"12345678", false, "123456"},
        {"7,12345", false, "7,123"},
    };
    for (const CellEntry& c : cases) {
        SCOPED_TRACE(c.entry);
        enter(grid, row, 4, c);
        const QString shown = QString::fromUtf8(c.shown).replace(QLatin1Char(','), numbers.decimalSeparator());
        EXPECT_EQ(grid.item(row, 4)->text(), shown);
        const long double quantity = numbers.toNumber(shown).value();
        EXPECT_EQ(grid.item(row, 5)->text(), numbers.toText(RoundTo(price * quantity, 1)));
        long double total = 0;
        for (int r = 0; r < grid.rowCount(); ++r)
            if (grid.item(r, 6) && !grid.item(r, 6)->text().isEmpty())
                total += numbers.toNumber(grid.item(r, 5)->text()).value_or(0);
        EXPECT_EQ(form.optionsTab()->Edit15->text(), numbers.toText(RoundTo(total, 1)));
    }
    EXPECT_EQ(MessageTexts(boxes, asked), refusals(cases, false, 6, 3));
    // A quantity typed and abandoned with Escape leaves the row's sum and the total as they were.
    const QString quantity = grid.item(row, 4)->text(), sum = grid.item(row, 5)->text(),
                  total = form.optionsTab()->Edit15->text();
    QLineEdit* editor = openCell(grid, row, 4);
    ASSERT_NE(editor, nullptr);
    TypeInto(editor, QStringLiteral("5"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(grid.item(row, 4)->text(), quantity);
    EXPECT_EQ(grid.item(row, 5)->text(), sum);
    EXPECT_EQ(form.optionsTab()->Edit15->text(), total);
    ExpectWindowUsable(form);
}

// On the options page's first quantity counted in pieces, a pasted quantity with a fraction is
// refused with the message typing the separator gives, and the cell keeps its quantity; a whole
// one comes without the line break after it, into the editor or with Ctrl+V on the closed cell. A
// paste that is no quantity at all says what the cell takes.
void expectPiecesTakeWholePastes(TForm1& form, const MessageBoxRecorder& boxes)
{
    QTableWidget& grid = *form.optionsTab()->StringGrid3;
    int row = 0;
    while (row < grid.rowCount()
           && !(grid.item(row, 2) && grid.item(row, 2)->text() == QStringLiteral("шт")
                && (grid.item(row, 4)->flags() & Qt::ItemIsEditable)))
        ++row;
    ASSERT_LT(row, grid.rowCount()) << "no option counted in pieces";
    const auto before = boxes.records().size();
    enter(grid, row, 4, {"3\n", true, "3"});
    EXPECT_EQ(grid.item(row, 4)->text(), QStringLiteral("3"));
    enter(grid, row, 4, {"0,5", true, "3"});
    EXPECT_EQ(grid.item(row, 4)->text(), QStringLiteral("3"));
    pasteOnClosedCell(grid, row, 4, QStringLiteral("4\r\n"));
    EXPECT_EQ(grid.item(row, 4)->text(), QStringLiteral("4"));
    pasteOnClosedCell(grid, row, 4, QStringLiteral("1,5\n"));
    EXPECT_EQ(grid.item(row, 4)->text(), QStringLiteral("4"));
    EXPECT_EQ(MessageTexts(boxes, before), QStringList(2, SelectionMessages::WholePieces));
    pasteOnClosedCell(grid, row, 4, QStringLiteral("4 шт"));
    EXPECT_EQ(grid.item(row, 4)->text(), QStringLiteral("4"));
    EXPECT_EQ(grid.indexWidget(grid.model()->index(row, 4)), nullptr);
    EXPECT_EQ(MessageTexts(boxes, before + 2), refusals({{"4 шт", true, "", true}}, true, 6, 3));
    ExpectWindowUsable(form);
}

// Escape abandons what was typed into a cell: the room keeps the number and the name its cells
// show again.
TEST_F(PlannerGridCells, EscapeLeavesTheRoomAsItsCellsShowIt)
{
    ClickTab(form(), *form().PC1, 0);
    QTableWidget& grid = *form().heatGainTab()->SPom;
    const TRoom& room = form().project().Rooms[0];
    enter(grid, 0, 2, {"Кабинет", false, "Кабинет"});
    for (const auto& [column, typed] : {std::pair{1, "77"}, {1, ""}, {2, "Склад"}, {2, ""}}) {
        SCOPED_TRACE(typed);
        QLineEdit* editor = openCell(grid, 0, column);
        ASSERT_NE(editor, nullptr);
        TypeInto(editor, QString::fromUtf8(typed));
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_EQ(grid.item(0, 1)->text(), QStringLiteral("1"));
        EXPECT_EQ(room.Number, 1);
        EXPECT_EQ(grid.item(0, 2)->text(), QStringLiteral("Кабинет"));
        EXPECT_EQ(room.Name.text(), QStringLiteral("Кабинет"));
    }
}

TEST_F(PlannerGridCells, AQuantityKeepsToWhatTheFieldCanHold)
{
    ClickTab(form(), *form().PC1, 1);
    ClickTab(form(), *form().PC2, 3);
    expectQuantitiesKeptToTheField(form(), boxes_);
    expectPiecesTakeWholePastes(form(), boxes_);
}

class QuickGridCells : public QuickWindowTest {};

TEST_P(QuickGridCells, AQuantityKeepsToWhatTheFieldCanHold)
{
    buildSystem();
    showPage(2);
    expectQuantitiesKeptToTheField(form(), boxes_);
    expectPiecesTakeWholePastes(form(), boxes_);
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickGridCells, ::testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
