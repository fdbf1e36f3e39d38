// Where the keyboard focus goes in the programs' windows: it stays in the page in front after
// page switches, after operations that show the progress window and after a length panel closes,
// so that Space never presses "Новый". The window is made active again before each look, as the
// user's next click or key does.
#include "PlannerProject.h"
#include "QtPrinters.h"
#include "ProgramFolder.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "piping/SchemeLayout.h"
#include "piping/ui/PipingPage.h"
#include "piping/ui/SchemeView.h"
#include "platform/Edition.h"
#include "platform/ui/MessageBox.h"
#include "quick/ui/QuickSelectionTab.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The control that has the focus once the window is active again, by its path of object names.
QString focusAfterActivation(TForm1& form)
{
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return QStringLiteral("(window not active)");
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(none)");
}

bool focusIsIn(const TForm1& form, const QWidget& page)
{
    const QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == &form && page.isAncestorOf(focused);
}

// The click of a user who comes back to the window.
void clickTab(TForm1& form, QTabWidget& pages, int index)
{
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ClickTab(form, pages, index);
}

// Stands for the message box the user sees: while it is up, it is the active window, and the
// main window is active again only once the user comes back to it.
void boxesTakeTheActivation(MessageBoxRecorder& boxes)
{
    boxes.whileShown([] {
        QWidget box;
        box.show();
        box.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
    });
}

// A length over the outdoor unit's limits, refused with its message, gives the focus back to the
// scheme, where Space does nothing; a double-click on a pipe opens its panel with the focus in
// the length, so that what is typed and Enter reach it.
void expectFocusBackOnTheSchemeAfterARefusal(TForm1& form, MessageBoxRecorder& boxes)
{
    PipingPage& piping = *form.pipingPage();
    QLineEdit* edit = OpenFirstPipeLength(form);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("99"));
    const qsizetype shown = boxes.records().size();
    boxesTakeTheActivation(boxes);
    QTest::keyClick(edit, Qt::Key_Return);
    boxes.whileShown({});
    ASSERT_EQ(boxes.records().size(), shown + 1) << "the length was not refused";
    EXPECT_FALSE(piping.Panel3->isVisible());
    EXPECT_EQ(focusAfterActivation(form), piping.ScrollBox1->objectName());
    const std::size_t systems = form.project().Systems.size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(boxes.records().size(), shown + 1) << MessageTexts(boxes, shown + 1).join('\n').toStdString();
    EXPECT_EQ(form.project().Systems.size(), systems);

    const SchemeLayout layout = piping.layout();
    const QPoint onPipe(layout.columnX(layout.P) + layout.C / 2, layout.y(0));
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, piping.Image2->mapTo(&form, onPipe));
    ASSERT_TRUE(piping.Panel3->isVisible());
    EXPECT_EQ(focusAfterActivation(form), piping.MaskEdit1->objectName());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(piping.Panel3->isVisible());
    const auto& row = form.project().Systems[std::size_t(form.selection().CurSys)].HLengths[0];
    EXPECT_EQ(*std::max_element(row.begin(), row.end()), 5);
    EXPECT_EQ(focusAfterActivation(form), piping.ScrollBox1->objectName());
}

class PlannerFocus : public PlannerWindowTest {
protected:
    PlannerFocus() : PlannerWindowTest({QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28")) {}
};

// Every selection page and the main pages keep the focus in the page in front; Space then does
// not start a new project.
TEST_F(PlannerFocus, PageSwitchesLeaveTheFocusInThePageInFront)
{
    for (int page : {2, 3, 1, 0, 3}) {
        SCOPED_TRACE(page);
        clickTab(form(), *form().PC2, page);
        const QString focused = focusAfterActivation(form());
        EXPECT_TRUE(focusIsIn(form(), *form().PC2->currentWidget())) << focused.toStdString();
    }
    for (int page : {0, 2, 1}) {
        SCOPED_TRACE(page);
        clickTab(form(), *form().PC1, page);
        const QString focused = focusAfterActivation(form());
        QWidget* front = page == 1 ? form().PC2->currentWidget() : form().PC1->currentWidget();
        EXPECT_TRUE(focusIsIn(form(), *front)) << focused.toStdString();
    }
    const Project before = form().project();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(form().project().Systems.size(), before.Systems.size());
    EXPECT_EQ(form().project().Rooms.size(), before.Rooms.size());
}

// A length typed into the segment panel and confirmed: the panel closes and the focus stays on the
// scheme page.
TEST_F(PlannerFocus, ALengthPanelClosingLeavesTheFocusOnTheSchemePage)
{
    clickTab(form(), *form().PC2, 2);
    PipingPage& piping = *form().pipingPage();
    const SchemeLayout layout = piping.layout();
    QTest::mouseClick(piping.Image2, Qt::LeftButton, {},
                      QPoint(layout.columnX(layout.P) + layout.C / 2, layout.y(0)));
    ASSERT_TRUE(piping.Panel3->isVisible());
    EXPECT_EQ(focusAfterActivation(form()), piping.MaskEdit1->objectName());
    piping.MaskEdit1->selectAll();
    QTest::keyClicks(piping.MaskEdit1, QStringLiteral("5"));
    QTest::mouseClick(piping.BitBtn1, Qt::LeftButton);
    ASSERT_FALSE(piping.Panel3->isVisible());
    const QString focused = focusAfterActivation(form());
    EXPECT_TRUE(focusIsIn(form(), *form().TS23)) << focused.toStdString();
}

TEST_F(PlannerFocus, ARefusedLengthGivesTheFocusBackToTheSchemeAndADoubleClickToThePanel)
{
    clickTab(form(), *form().PC2, 2);
    expectFocusBackOnTheSchemeAfterARefusal(form(), boxes_);
}

class QuickFocus : public QuickWindowTest {};

TEST_P(QuickFocus, PageSwitchesLeaveTheFocusInThePageInFront)
{
    addUnits();
    chooseOutdoor();
    for (int page : {1, 2, 0, 3, 2, 0}) {
        SCOPED_TRACE(page);
        clickTab(form(), *form().PC2, page);
        const QString focused = focusAfterActivation(form());
        EXPECT_TRUE(focusIsIn(form(), *form().PC2->currentWidget())) << focused.toStdString();
    }
}

// The outdoor temperature left with a click on another field stores its value and leaves the
// focus there, so that what is typed next goes where the user clicked; Tab and Enter go on to
// "Рассчитать".
TEST_P(QuickFocus, LeavingTheOutdoorTemperatureByAClickKeepsTheFocusWhereTheUserClicked)
{
    struct Case {
        const char* typed;
        const char* leftBy;  // "click", "Tab" or "Enter"
        const char* focused;
    };
    for (const Case& c : {Case{"35", "click", "Edit17"}, Case{"36", "Tab", "Edit3"}, Case{"37", "Enter", "Edit3"}}) {
        SCOPED_TRACE(c.leftBy);
        QuickSelectionTab& units = page();
        TypeInto(units.Edit4, QString::fromLatin1(c.typed));
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        if (QByteArray(c.leftBy) == "click")
            QTest::mouseClick(units.Edit17, Qt::LeftButton);
        else
            QTest::keyClick(units.Edit4, QByteArray(c.leftBy) == "Tab" ? Qt::Key_Tab : Qt::Key_Return);
        EXPECT_EQ(systems()[0].OutdoorTemp, QString::fromLatin1(c.typed).toDouble());
        EXPECT_EQ(focusAfterActivation(form()), QString::fromLatin1(c.focused));
    }
    EXPECT_TRUE(form().isEnabled());
}

TEST_P(QuickFocus, ARefusedLengthGivesTheFocusBackToTheSchemeAndADoubleClickToThePanel)
{
    buildSystem();
    clickTab(form(), *form().PC2, 1);
    expectFocusBackOnTheSchemeAfterARefusal(form(), boxes_);
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickFocus, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace

