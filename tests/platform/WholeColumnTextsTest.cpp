#include "platform/ui/WholeColumnTexts.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The cells the grid's texts were measured for, as (row, column).
class CountingDelegate : public QStyledItemDelegate {
public:
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        measured.emplace_back(index.row(), index.column());
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable std::vector<std::pair<int, int>> measured;
};

// A grid of three columns with headers and four rows of texts of their own, each column 40
// pixels wide, its texts kept whole.
class WholeColumnTextsTest : public ::testing::Test {
protected:
    WholeColumnTextsTest()
    {
        grid.setColumnCount(3);
        grid.setHorizontalHeaderLabels({"A", "B", "C"});
        grid.setRowCount(4);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column)
                set(row, column, QStringLiteral("%1%2").arg(QChar('a' + column)).arg(row));
        for (int column = 0; column < 3; ++column)
            grid.setColumnWidth(column, 40);
        grid.setItemDelegate(&delegate);
        KeepColumnTextsWhole(grid);
        fitNow();
    }

    void set(int row, int column, const QString& text) { grid.setItem(row, column, new QTableWidgetItem(text)); }

    // The fitting runs, and the cells it measured.
    std::vector<std::pair<int, int>> fitNow()
    {
        delegate.measured.clear();
        QCoreApplication::processEvents();
        return std::exchange(delegate.measured, {});
    }

    // Every text is whole: a fitting that measures every cell again changes no width.
    void expectEveryTextWhole()
    {
        std::vector<int> widths;
        for (int column = 0; column < 3; ++column)
            widths.push_back(grid.columnWidth(column));
        FitColumnsToTexts(grid);
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(grid.columnWidth(column), widths[std::size_t(column)]) << column;
    }

    CountingDelegate delegate;
    QTableWidget grid;
};

using Cells = std::vector<std::pair<int, int>>;

// After a change the fitting measures the cells that changed to a text it has not measured
// before and no other, and keeps every text whole: a changed cell, a row put in above the others,
// a row taken out, a grid rewritten with the same texts, a change of font.
TEST_F(WholeColumnTextsTest, MeasuresOnlyTheCellsThatChanged)
{
    const QString wide = QStringLiteral("a text much wider than forty pixels");
    set(2, 1, wide + "1");
    EXPECT_EQ(fitNow(), Cells({{2, 1}}));
    EXPECT_GT(grid.columnWidth(1), 40);
    expectEveryTextWhole();

    grid.insertRow(0);
    set(0, 2, wide + "2");
    EXPECT_EQ(fitNow(), Cells({{0, 2}}));
    expectEveryTextWhole();

    grid.removeRow(1);
    set(2, 0, wide + "3");
    EXPECT_EQ(fitNow(), Cells({{2, 0}}));
    expectEveryTextWhole();

    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < 3; ++column)
            if (grid.item(row, column))
                set(row, column, grid.item(row, column)->text());
    EXPECT_EQ(fitNow(), Cells());

    QFont larger = grid.font();
    larger.setPointSize(larger.pointSize() * 2);
    grid.setFont(larger);
    set(0, 0, QStringLiteral("x"));
    EXPECT_EQ(fitNow().size(), 11u);  // every cell with a text
    expectEveryTextWhole();
}

// A grid that cannot scroll sideways, 300 pixels wide, of a name, a number and a column of
// buttons without a header: whatever the names, the columns stay inside it, the button column
// keeps its width, the number stays whole and a cut name shows whole as its tooltip.
TEST(WholeColumnTextsInAGridThatCannotScroll, KeepsTheColumnsInsideAndCutNamesInTooltips)
{
    QTableWidget grid(3, 3);
    grid.resize(300, 120);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setHorizontalHeaderLabels({"Name", "No", ""});
    const int widths[] = {120, 60, 70};
    for (int column = 0; column < 3; ++column)
        grid.setColumnWidth(column, widths[column]);
    KeepColumnTextsWhole(grid);
    const QString longName = QStringLiteral("Переговорная комната отдела продаж и закупок");
    for (int row = 0; row < 3; ++row) {
        grid.setItem(row, 0, new QTableWidgetItem(row == 1 ? longName : QStringLiteral("Офис")));
        grid.setItem(row, 1, new QTableWidgetItem(QStringLiteral("12345")));
    }
    grid.show();
    QCoreApplication::processEvents();
    EXPECT_LE(grid.columnViewportPosition(2) + grid.columnWidth(2), grid.viewport()->width());
    EXPECT_EQ(grid.columnWidth(2), 70);
    const int numberNeeds = grid.horizontalHeader()->sectionSizeHint(1);
    EXPECT_GE(grid.columnWidth(1), std::min(60, numberNeeds));
    EXPECT_LT(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(longName));

    const auto tooltipAt = [&grid](int row, int column) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QPoint at = grid.visualRect(grid.model()->index(row, column)).center();
        QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(grid.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltipAt(1, 0), longName);
    EXPECT_EQ(tooltipAt(0, 0), QString());  // a whole text needs none
    EXPECT_EQ(tooltipAt(0, 1), QString());
}

}  // namespace
