// The selection page's rooms list with long room names, as a dealer names rooms: the "Добавить"
// buttons stay in view and work, the names are cut to the room left and shown whole as tooltips.

#include "PlannerProject.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "heatgain/ui/HeatGainTab.h"
#include "selection/ui/SelectionTab.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

const QStringList areas = {"20", "22", "24", "26", "28", "30"};

QString longName(int row)
{
    return QStringLiteral("Переговорная комната отдела %1").arg(row);  // 30 characters, the most a name holds
}

class RoomsListWithLongNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes_.setDefaultAnswer(MessageAnswer::Ok);
        ShowMainWindow(form());
        AddPlannerRooms(form(), areas);
        for (int row = 0; row < int(areas.size()); ++row)
            typeName(row, longName(row + 1));
        ClickTab(form(), *form().PC1, 1);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form().project().Systems.empty(); }));
        QTest::qWait(20);  // the columns are fitted to the texts once the list is filled
    }

    TForm1& form() { return *windows_.Form1; }
    QTableWidget& list() { return *form().selectionTab()->StringGrid1; }

    // Types the room's name into its cell of the heat-gain tab's room list, ending with Enter.
    void typeName(int row, const QString& name)
    {
        QTableWidget& grid = *form().heatGainTab()->SPom;
        grid.setCurrentCell(row, 2);
        grid.editItem(grid.item(row, 2));
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, 2)));
        ASSERT_NE(editor, nullptr);
        TypeInto(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_EQ(form().project().Rooms[std::size_t(row)].Name.text(), name);
    }

    // Every row in view has its button wholly inside the list, the caption whole on it.
    void expectButtonsInView(const char* when)
    {
        SCOPED_TRACE(when);
        const QRect view = list().viewport()->rect();
        const int buttonColumnRight = list().columnViewportPosition(5) + list().columnWidth(5);
        EXPECT_LE(buttonColumnRight, view.width());
        int shown = 0;
        for (int row = 1; row <= list().rowCount(); ++row) {
            const QPushButton* button = form().TS21->findChild<QPushButton*>(QStringLiteral("Dob%1").arg(row));
            ASSERT_NE(button, nullptr);
            if (!button->isVisible())
                continue;
            ++shown;
            const QPoint at = list().viewport()->mapFromGlobal(button->mapToGlobal(QPoint(0, 0)));
            const QRect inView(at, button->size());
            EXPECT_TRUE(view.contains(inView)) << "Dob" << row;
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()));
        }
        EXPECT_GE(shown, 3);
        // The headers stay whole: only the names are cut, and they show whole as tooltips.
        for (int column = 0; column < 5; ++column)
            EXPECT_GE(list().columnWidth(column), list().horizontalHeader()->sectionSizeHint(column))
                << list().horizontalHeaderItem(column)->text().toStdString();
    }

    // The tooltip the list shows for the name cell of that row (from 1).
    QString nameTooltip(int row)
    {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QRect cell = list().visualRect(list().model()->index(row - 1, 2));
        QHelpEvent help(QEvent::ToolTip, cell.center(), list().viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list().viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    ProgramFolder folder_{Edition::planner()};
    MessageBoxRecorder boxes_;
    ProgramWindows windows_ = CreateProgramWindows(Edition::planner(), folder_.environment());
};

TEST_F(RoomsListWithLongNames, KeepsTheButtonsInViewAndTheNamesInTooltips)
{
    expectButtonsInView("at the first showing");
    EXPECT_EQ(nameTooltip(1), longName(1));
    const QRect number = list().visualRect(list().model()->index(0, 1));
    EXPECT_GE(number.width(), list().fontMetrics().horizontalAdvance(QStringLiteral(" №")));

    // The button puts its room into the system; the list stays as it was after the change.
    QPushButton* first = form().TS21->findChild<QPushButton*>(QStringLiteral("Dob1"));
    ASSERT_TRUE(first->isEnabled());
    QTest::mouseClick(first, Qt::LeftButton);
    ASSERT_EQ(form().project().Systems[0].Slots.size(), 1u);
    QTest::qWait(20);
    expectButtonsInView("after a room was added");

    // Scrolled to the last rooms, and after the page is left and entered again.
    list().scrollToBottom();
    expectButtonsInView("scrolled to the end");
    ClickTab(form(), *form().PC1, 0);
    ClickTab(form(), *form().PC1, 1);
    QTest::qWait(20);
    expectButtonsInView("on the page entered again");
    EXPECT_EQ(nameTooltip(2), longName(3));  // room 1 is placed: the free rooms 2 to 6 come first
    ExpectWindowUsable(form());
}

}  // namespace
