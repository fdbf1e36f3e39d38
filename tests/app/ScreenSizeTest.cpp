// The programs on the screen the test program runs on: its environment names the screen (a
// laptop's, scaled or not, or a desktop's), VRF_SCREEN its available size in logical pixels.
// Each window stands wholly on the screen, keeps no smaller size than the screen has, and every
// control of every page can be scrolled into view.

#include "PlannerProject.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/HelpWindow.h"
#include "app/TForm1.h"
#include "app/TForm5.h"
#include "app/TForm7.h"
#include "app/messages.h"
#include "piping/ui/PipingPage.h"

#include <QCoreApplication>
#include <QFrame>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

std::string text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

QRect availableArea(const QWidget& window)
{
    return window.screen()->availableGeometry();
}

// The screen is the one the environment names.
void ExpectNamedScreen(const QWidget& window)
{
    const QString named = qEnvironmentVariable("VRF_SCREEN");
    if (named.isEmpty())
        return;
    const QSize size = availableArea(window).size();
    EXPECT_EQ(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), named);
}

void ExpectOnScreen(const QWidget& window, const char* what)
{
    SCOPED_TRACE(what);
    const QRect available = availableArea(window);
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << text(window.frameGeometry()) << " on " << text(available);
}

// The main window wholly on the screen, and neither its smallest size nor the one its resize
// keeps larger than the screen.
void ExpectMainWindowOnScreen(const TForm1& form)
{
    ExpectNamedScreen(form);
    ExpectOnScreen(form, "main window");
    const QSize available = availableArea(form).size();
    EXPECT_LE(form.StartWidth, available.width());
    EXPECT_LE(form.StartHeight, available.height());
    EXPECT_LE(form.minimumWidth(), available.width());
    EXPECT_LE(form.minimumHeight(), available.height());
}

// The part of `control` that the widgets between it and `page` let be seen, in page coordinates.
QRect shownOnPage(const QWidget& control, const QWidget& page)
{
    QRect shown(control.mapTo(&page, QPoint(0, 0)), control.size());
    for (const QWidget* above = control.parentWidget(); above && above != &page; above = above->parentWidget())
        shown &= QRect(above->mapTo(&page, QPoint(0, 0)), above->size());
    return shown;
}

// Scrolls as little as brings the span from `first` to `last` into a view `length` long, as far as
// the scroll bar goes.
void scrollTo(QScrollBar& bar, int first, int last, int length)
{
    if (last >= bar.value() + length)
        bar.setValue(last - length + 1);
    if (first < bar.value())
        bar.setValue(first);
}

// The scroll area that shows the page, if any: the nearest one holding it.
QScrollArea* scrollingArea(QWidget& page)
{
    for (QWidget* above = page.parentWidget(); above; above = above->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(above))
            return area;
    return nullptr;
}

// The lowest and the rightmost control shown on the page in front, each scrolled into view as
// far as the window lets, then wholly inside the window's visible client and on the screen (a
// control larger than the visible client: its lower right part as large as that).
void ExpectPageReachable(TForm1& form, QWidget& page, const std::string& name)
{
    SCOPED_TRACE(name);
    QRect lowest, rightmost;
    for (const QWidget* control : page.findChildren<QWidget*>()) {
        const QRect shown = shownOnPage(*control, page);
        if (!control->isVisible() || shown.isEmpty())
            continue;
        if (lowest.isNull() || shown.bottom() > lowest.bottom())
            lowest = shown;
        if (rightmost.isNull() || shown.right() > rightmost.right())
            rightmost = shown;
    }
    ASSERT_FALSE(lowest.isNull());
    QScrollArea* area = scrollingArea(page);
    QWidget& view = area ? *area->viewport() : *form.centralWidget();
    const QRect screen = availableArea(form);
    for (const QRect& control : {lowest, rightmost}) {
        const QSize seen = control.size().boundedTo(view.size());
        const QRect onPage(control.bottomRight() - QPoint(seen.width() - 1, seen.height() - 1), seen);
        if (area) {
            const QRect inClient(page.mapTo(area->widget(), onPage.topLeft()), onPage.size());
            scrollTo(*area->horizontalScrollBar(), inClient.left(), inClient.right(), view.width());
            scrollTo(*area->verticalScrollBar(), inClient.top(), inClient.bottom(), view.height());
        }
        const QRect inView(page.mapTo(&view, onPage.topLeft()), onPage.size());
        EXPECT_TRUE(view.rect().contains(inView)) << text(inView) << " in a view of " << text(view.rect());
        const QRect onScreen(page.mapToGlobal(onPage.topLeft()), onPage.size());
        EXPECT_TRUE(screen.contains(onScreen)) << text(onScreen) << " on " << text(screen);
    }
}

// Every page of the page control, clicked as the user does, each sub-page of `nested` included.
void ExpectEveryPageReachable(TForm1& form, QTabWidget& pages, QTabWidget* nested, const std::string& name)
{
    for (int index = 0; index < pages.count(); ++index) {
        ClickTab(form, pages, index);
        QWidget& page = *pages.currentWidget();
        const std::string pageName = name + " page " + std::to_string(index + 1);
        if (nested && page.isAncestorOf(nested)) {
            ExpectEveryPageReachable(form, *nested, nullptr, pageName);
            ClickTab(form, *nested, 0);
        } else {
            ExpectPageReachable(form, page, pageName);
        }
    }
    ClickTab(form, pages, 0);
}

// The program's other windows: the progress window, the order e-mail dialog and the help.
void ExpectOtherWindowsOnScreen(TForm1& form, TForm5& progress, TForm7& mail)
{
    progress.show();
    ExpectOnScreen(progress, "progress window");
    progress.hide();
    mail.showForOrder(QString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mail));
    ExpectOnScreen(mail, "order e-mail dialog");
    mail.hide();
    form.setEnabled(true);
    form.TButHelpClick();
    ASSERT_NE(form.helpWindow(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.helpWindow()));
    ExpectOnScreen(*form.helpWindow(), "help window");
    form.helpWindow()->close();
}

class PlannerOnScreen : public PlannerWindowTest {
protected:
    PlannerOnScreen() : PlannerWindowTest({QStringLiteral("24"), QStringLiteral("30")}, 2, QStringLiteral("28")) {}
};

TEST_F(PlannerOnScreen, EveryWindowAndControlCanBeSeen)
{
    ExpectMainWindowOnScreen(form());
    ExpectEveryPageReachable(form(), *form().PC1, form().PC2, "planner");
    ExpectOtherWindowsOnScreen(form(), *windows_.Form5, *windows_.Form7);
}

// Maximised, the window keeps the size the desktop gives it without a word (on a scaled screen
// that may be rounded a pixel either way); smaller than its start size, it goes back to it with
// the message.
TEST_F(PlannerOnScreen, KeepsTheScreensSizeAndNoLess)
{
    MessageBoxRecorder boxes;
    const QSize start = form().size();
    form().showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form().isMaximized(); }));
    QTest::qWait(300);  // the message would come 200 ms after a refused size
    EXPECT_EQ(MessageTexts(boxes), QStringList());
    EXPECT_TRUE(form().isMaximized());
    form().showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form().size() == start; }));
    form().resize(start - QSize(40, 40));
    QCoreApplication::processEvents();
    EXPECT_EQ(form().size(), start);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.records().isEmpty(); }));
    EXPECT_EQ(MessageTexts(boxes), QStringList{AppMessages::tooSmall});
}

// The length panel opens inside the scheme's visible part of the window, on the screen.
TEST_F(PlannerOnScreen, TheLengthPanelOpensInView)
{
    ClickTab(form(), *form().PC1, 1);
    ClickTab(form(), *form().PC2, 2);
    ASSERT_NE(OpenFirstPipeLength(form()), nullptr);
    const QFrame& panel = *form().pipingPage()->Panel3;
    ExpectPageReachable(form(), *form().TS23, "scheme page");
    const QRect onScreen(panel.mapToGlobal(QPoint(0, 0)), panel.size());
    EXPECT_TRUE(availableArea(form()).contains(onScreen)) << text(onScreen);
    const QRect inView(panel.mapTo(form().ScrollBox1->viewport(), QPoint(0, 0)), panel.size());
    EXPECT_TRUE(form().ScrollBox1->viewport()->rect().contains(inView)) << text(inView);
}

class QuickOnScreen : public QuickWindowTest {};

TEST_P(QuickOnScreen, EveryWindowAndControlCanBeSeen)
{
    buildSystem();
    ExpectMainWindowOnScreen(form());
    ExpectEveryPageReachable(form(), *form().PC2, nullptr, GetParam().name);
    ExpectOtherWindowsOnScreen(form(), *windows_.Form5, *windows_.Form7);
}

INSTANTIATE_TEST_SUITE_P(Editions, QuickOnScreen, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
