// The grids of the three programs on the screen the test program runs on (see ScreenSizeTest):
// only the user picks a grid's current cell, and so the planner's current room. A click on a
// heading changes nothing; Tab and Shift+Tab leave a grid for the next or previous control, also
// from a cell being edited. The rooms list's buttons of placed rooms look disabled.

#include "PlannerProject.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "heatgain/ui/HeatGainTab.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Cell {
    int row, column;
    bool operator==(const Cell&) const = default;
};

void PrintTo(const Cell& cell, std::ostream* out)
{
    *out << "row " << cell.row << ", column " << cell.column;
}

Cell current(const QTableWidget& grid)
{
    return {grid.currentRow(), grid.currentColumn()};
}

bool focusIn(const QWidget& control)
{
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused == &control || control.isAncestorOf(focused));
}

// The pixels of a picture in navy or near it: a caption's, drawn smooth at its edges.
int navyPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() < 60 && c.green() < 60 && c.blue() > 100 ? 1 : 0;
        }
    return count;
}

void clickHeading(QTableWidget& grid, int column)
{
    QHeaderView& headings = *grid.horizontalHeader();
    QTest::mouseClick(headings.viewport(), Qt::LeftButton, {},
                      QPoint(headings.sectionViewportPosition(column) + 5, headings.height() / 2));
}

// The first control after the grid in Tab order.
QWidget* nextControl(QWidget& grid)
{
    for (QWidget* w = grid.nextInFocusChain(); w != &grid; w = w->nextInFocusChain())
        if (!grid.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()
            && !w->focusProxy())
            return w;
    return nullptr;
}

// Tab and Shift+Tab, from the grid and into it again, each leave it for another control.
void expectTabLeaves(QTableWidget& grid)
{
    for (Qt::KeyboardModifiers shift : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        grid.setFocus();
        ASSERT_TRUE(focusIn(grid));
        QTest::keyClick(&grid, Qt::Key_Tab, shift);
        EXPECT_FALSE(focusIn(grid)) << grid.objectName().toStdString() << (shift ? " Shift+Tab" : " Tab");
    }
}

// Every grid of the page with a cell to be current: a click on each heading leaves the current
// cell, and Tab and Shift+Tab leave the grid without moving it.
void expectGridsKeepTheirCell(QWidget& page)
{
    for (QTableWidget* grid : page.findChildren<QTableWidget*>()) {
        if (!grid->isVisible() || !grid->isEnabled() || grid->rowCount() < 2 || grid->columnCount() < 2)
            continue;
        SCOPED_TRACE(grid->objectName().toStdString());
        grid->setCurrentCell(grid->rowCount() - 1, 1);
        const Cell cell = current(*grid);
        for (int column = 0; column < grid->columnCount(); ++column)
            if (!grid->isColumnHidden(column) && grid->columnWidth(column) > 10)
                clickHeading(*grid, column);
        EXPECT_EQ(current(*grid), cell);
        expectTabLeaves(*grid);
        EXPECT_EQ(current(*grid), cell);
    }
}

class PlannerGrids : public PlannerWindowTest {
protected:
    PlannerGrids()
        : PlannerWindowTest({QStringLiteral("24"), QStringLiteral("30"), QStringLiteral("18")}, 1,
                            QStringLiteral("28"))
    {
    }

    HeatGainTab& heat() { return *form().heatGainTab(); }

    // Clicks the room's name cell, as the user picks a room.
    void pickRoom(int index)
    {
        QTableWidget& grid = *heat().SPom;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(index, 2)).center());
        ASSERT_EQ(grid.currentRow(), index);
    }

    // The room the editor shows is the one the user picked.
    void expectEditorShows(int index)
    {
        EXPECT_EQ(heat().SPom->currentRow(), index);
        EXPECT_EQ(heat().PlPom->text(), QStringList({"24", "30", "18"})[index]);
    }
};

// A click on a heading of the room grid, as if to sort, and Shift+Tab from the room editor back
// through the grid: the editor keeps the room the user picked.
TEST_F(PlannerGrids, OnlyTheUserPicksTheRoom)
{
    ClickTab(form(), *form().PC1, 0);
    QTableWidget& grid = *heat().SPom;
    pickRoom(1);
    expectEditorShows(1);
    for (int column : {4, 1, 6})
        clickHeading(grid, column);
    expectEditorShows(1);

    QWidget* after = nextControl(grid);
    ASSERT_NE(after, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));  // after the progress window of a long setup
    after->setFocus();
    QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(focusIn(grid));
    for (int k = 0; k < 3 && focusIn(grid); ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_FALSE(focusIn(grid));
    expectEditorShows(1);
    expectTabLeaves(grid);
    expectEditorShows(1);
}

// Tab out of a name being typed into the grid keeps the name, and the room.
TEST_F(PlannerGrids, TabFromACellBeingEditedKeepsItsText)
{
    ClickTab(form(), *form().PC1, 0);
    QTableWidget& grid = *heat().SPom;
    pickRoom(1);
    QTest::keyClicks(&grid, QStringLiteral("Z"));  // the first key opens the cell's editor
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->hasFocus());
    QTest::keyClicks(editor, QStringLiteral("al"));
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_FALSE(focusIn(grid));
    EXPECT_EQ(grid.item(1, 2)->text(), QStringLiteral("Zal"));
    EXPECT_EQ(form().project().Rooms[1].Name, QStringLiteral("Zal"));
    expectEditorShows(1);
}

TEST_F(PlannerGrids, EveryGridKeepsItsCell)
{
    ClickTab(form(), *form().PC1, 0);
    expectGridsKeepTheirCell(*form().TS1);
    ClickTab(form(), *form().PC1, 1);
    for (int page = 0; page < form().PC2->count(); ++page) {
        ClickTab(form(), *form().PC2, page);
        expectGridsKeepTheirCell(*form().PC2->currentWidget());
    }
}

// Every room is in the system: the rooms list's "Добавить" buttons are disabled, and look it.
TEST_F(PlannerGrids, ButtonsOfPlacedRoomsLookDisabled)
{
    ClickTab(form(), *form().PC1, 1);
    auto* add = form().TS21->findChild<QPushButton*>(QStringLiteral("Dob1"));
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isVisible());
    ASSERT_FALSE(add->isEnabled());
    const QImage disabled = add->grab().toImage();
    add->setEnabled(true);
    const QImage enabled = add->grab().toImage();
    add->setEnabled(false);
    EXPECT_GT(navyPixels(enabled), 20) << "the caption of an enabled button is navy";
    EXPECT_EQ(navyPixels(disabled), 0) << "the caption of a disabled one is not";
}

class QuickGrids : public QuickWindowTest {};

TEST_P(QuickGrids, EveryGridKeepsItsCell)
{
    buildSystem();
    for (int page = 0; page < 3; ++page) {
        showPage(page);
        expectGridsKeepTheirCell(*form().PC2->currentWidget());
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, QuickGrids, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
