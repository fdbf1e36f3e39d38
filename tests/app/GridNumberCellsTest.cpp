// The number cells of the grids through the main windows, typed and pasted as the user does: the
// room list's number cell follows the rule of the editor's whole-number fields. What a cell
// shows is what the project keeps.
#include "PlannerProject.h"
#include "QtPrinters.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "heatgain/messages.h"
#include "heatgain/ui/HeatGainTab.h"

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

// Pastes the text over the editor's whole text, as Ctrl+V does after selecting it.
void pasteOver(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

class PlannerGridCells : public PlannerWindowTest {
protected:
    PlannerGridCells() : PlannerWindowTest({QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28")) {}
};

// A room number is digits only, as in the editor's whole-number fields: a pasted unit, separator
// or sign is refused whole and the cell keeps the room's number; typing stops at nine digits; an
// emptied cell is refused at Enter and shows the stored number again.
TEST_F(PlannerGridCells, TheRoomNumberCellTakesWholeNumbersOnly)
{
    ClickTab(form(), *form().PC1, 0);
    QTableWidget& grid = *form().heatGainTab()->SPom;
    const TRoom& room = form().project().Rooms[0];
    const auto before = boxes_.records().size();
    const struct {
        const char* entry;
        bool pasted;
        const char* shown;  // after Enter
    } cases[] = {
        {"12,5 кВт", true, "1"}, {"-5", true, "1"},        {"+5", true, "1"},
        {"5 ", true, "1"},       {"17", true, "17"},       {"1234567890", true, "17"},
        {"-8", false, "8"},      {"1234567890", false, "123456789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QLineEdit* editor = openCell(grid, 0, 1);
        ASSERT_NE(editor, nullptr);
        if (c.pasted)
            pasteOver(editor, QString::fromUtf8(c.entry));
        else
            TypeInto(editor, QString::fromUtf8(c.entry));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(grid.item(0, 1)->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(QString::number(room.Number), QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(boxes_.records().size(), before) << MessageTexts(boxes_, before).join('\n').toStdString();

    QLineEdit* editor = openCell(grid, 0, 1);
    ASSERT_NE(editor, nullptr);
    TypeInto(editor, QString());  // the room takes 0 as the cell is emptied
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(MessageTexts(boxes_, before),
              QStringList{QString::fromUtf8(HeatGainMessages::BadRoomNumber).arg(QString())});
    EXPECT_EQ(grid.item(0, 1)->text(), QString::number(room.Number));
    ExpectWindowUsable(form());
}

}  // namespace
