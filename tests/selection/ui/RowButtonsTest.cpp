// The buttons over a grid's rows: one per listed row, found by name, standing over their rows
// while in view and moving with them, and letting presses beside them through to the grid.
#include "selection/ui/RowButtons.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class RowButtonsTest : public ::testing::Test {
protected:
    RowButtonsTest()
    {
        page_.resize(500, 400);
        grid_.setGeometry(10, 10, 400, 300);
        grid_.setRowCount(rows);
        grid_.setColumnCount(3);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < 3; ++column)
                grid_.setItem(row, column, new QTableWidgetItem(QStringLiteral("%1/%2").arg(row).arg(column)));
        }
        page_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page_));
    }

    QPushButton* button(int number) const { return page_.findChild<QPushButton*>(QStringLiteral("DobK%1").arg(number)); }

    // The numbers of the buttons a user sees, each checked to stand over its row's cell.
    QList<int> visibleNumbers() const
    {
        QList<int> numbers;
        for (int number = 1; number <= rows; ++number) {
            QPushButton* control = button(number);
            if (!control || !control->isVisible())
                continue;
            const QRect cell = grid_.visualRect(grid_.model()->index(number - 1, 2));
            const QRect shown(grid_.viewport()->mapFrom(&page_, control->mapTo(&page_, QPoint(0, 0))), control->size());
            EXPECT_TRUE(cell.contains(shown)) << number;
            EXPECT_EQ(page_.childAt(control->mapTo(&page_, control->rect().center())), control) << number;
            numbers << number;
        }
        return numbers;
    }

    static constexpr int rows = 3000;
    QWidget page_;
    QTableWidget grid_{&page_};
    // Presses the page where the grid's cell is, as a user's press reaches whatever stands there.
    void pressAt(int row, int column)
    {
        const QRect cell = grid_.visualRect(grid_.model()->index(row, column));
        const QPoint point = grid_.viewport()->mapTo(&page_, cell.center());
        QWidget* target = page_.childAt(point);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&page_, point));
    }

    QList<int> pressed_;
    RowButtons buttons_{grid_, page_, QStringLiteral("DobK"), 1, 2, QStringLiteral("Добавить"), 0,
                        [this](int number) { pressed_ << number; }};
};

TEST_F(RowButtonsTest, ButtonsStandOverTheRowsInViewAndFollowTheScrolling)
{
    buttons_.show(rows);
    for (int number : {1, 1500, rows})
        ASSERT_NE(button(number), nullptr) << number;
    EXPECT_EQ(button(rows + 1), nullptr);
    const QList<int> top = visibleNumbers();
    ASSERT_FALSE(top.isEmpty());
    EXPECT_EQ(top.first(), 1);
    EXPECT_LT(top.size(), 20);

    grid_.verticalScrollBar()->setValue(grid_.verticalScrollBar()->maximum());
    const QList<int> bottom = visibleNumbers();
    ASSERT_FALSE(bottom.isEmpty());
    EXPECT_EQ(bottom.last(), rows);
    EXPECT_FALSE(button(1)->isVisible());

    QTest::mouseClick(button(rows), Qt::LeftButton);
    EXPECT_EQ(pressed_, QList<int>{rows});

    // A listing of fewer rows hides the buttons of the others; hiding all leaves none in view.
    grid_.verticalScrollBar()->setValue(0);
    buttons_.show(2);
    EXPECT_EQ(visibleNumbers(), (QList<int>{1, 2}));
    buttons_.hideAll();
    EXPECT_TRUE(visibleNumbers().isEmpty());
}

// A press on a cell beside the buttons, and on the button column of a row without a button,
// reaches the grid.
TEST_F(RowButtonsTest, PressesBesideTheButtonsReachTheGrid)
{
    buttons_.show(2);
    for (const auto& [row, column] : {std::pair{0, 1}, std::pair{5, 2}}) {
        pressAt(row, column);
        EXPECT_EQ(grid_.currentRow(), row);
        EXPECT_EQ(grid_.currentColumn(), column);
    }
    EXPECT_TRUE(pressed_.isEmpty());
    pressAt(1, 2);
    EXPECT_EQ(pressed_, QList<int>{2});
}

// Buttons destroyed from outside (as closing the main window does) are made again by the next
// listing.
TEST_F(RowButtonsTest, DestroyedButtonsAreMadeAgain)
{
    buttons_.show(3);
    delete button(2);
    EXPECT_EQ(buttons_.button(2), nullptr);
    buttons_.place();
    buttons_.show(3);
    ASSERT_NE(button(2), nullptr);
    EXPECT_EQ(visibleNumbers(), (QList<int>{1, 2, 3}));
}

}  // namespace
