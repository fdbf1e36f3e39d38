// The main window's client on the screen the test program runs on (see ScreenSizeTest): where the
// screen is smaller than the window's design the client scrolls, and it moves only when the user
// moves it. Nothing the program does with the focus moves the page under the pointer; Tab to a
// control out of view brings it in, no further than it needs; each page shows from where the user
// left it. The scheme's own box fits the visible page and takes the wheel of a mouse and of a
// touchpad, both ways.

#include "PlannerProject.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/TForm1.h"
#include "piping/ui/PipingPage.h"
#include "piping/ui/SchemeView.h"
#include "quick/ui/QuickSelectionTab.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

QScrollArea& client(TForm1& form)
{
    return *qobject_cast<QScrollArea*>(form.centralWidget());
}

QPoint scrolled(const QScrollArea& area)
{
    return {area.horizontalScrollBar()->value(), area.verticalScrollBar()->value()};
}

// The part of the control the client's view shows, in the view's coordinates.
QRect inView(TForm1& form, const QWidget& control)
{
    QWidget& view = *client(form).viewport();
    QRect shown(control.mapTo(&view, QPoint(0, 0)), control.size());
    for (const QWidget* above = control.parentWidget(); above && above != &view; above = above->parentWidget())
        shown &= QRect(above->mapTo(&view, QPoint(0, 0)), above->size());
    return shown & view.rect();
}

bool wholeInView(TForm1& form, const QWidget& control)
{
    return inView(form, control).size() == control.size();
}

// What the user aims at on the scheme page: the client's and the scheme's scroll positions, and
// where the scheme stands on the screen.
struct SchemeAim {
    QPoint client, scheme, onScreen;
    bool operator==(const SchemeAim&) const = default;
};

SchemeAim schemeAim(TForm1& form)
{
    const PipingPage& page = *form.pipingPage();
    return {scrolled(client(form)), scrolled(*page.ScrollBox1), page.Image2->mapToGlobal(QPoint(0, 0))};
}

void PrintTo(const SchemeAim& aim, std::ostream* out)
{
    *out << "client " << aim.client.x() << "," << aim.client.y() << " scheme " << aim.scheme.x() << ","
         << aim.scheme.y() << " on screen " << aim.onScreen.x() << "," << aim.onScreen.y();
}

// A length entered, one refused by the outdoor unit's limits and one escaped, each in the length
// panel of the first pipe: the panel closes and the scheme stays where the user saw it, so that
// the next click hits what the user aimed at.
void expectLengthEntriesLeaveTheSchemeInPlace(TForm1& form, const MessageBoxRecorder& boxes)
{
    struct Entry {
        const char* name;
        const char* keys;
        Qt::Key end;
        bool refused;
    };
    const SchemeAim aim = schemeAim(form);
    for (const Entry& entry : {Entry{"entered", "3", Qt::Key_Return, false}, Entry{"refused", "99", Qt::Key_Return, true},
                               Entry{"escaped", "7", Qt::Key_Escape, false}}) {
        SCOPED_TRACE(entry.name);
        const qsizetype told = boxes.records().size();
        QLineEdit* edit = OpenFirstPipeLength(form);
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, QString::fromLatin1(entry.keys));
        QTest::keyClick(edit, entry.end);
        QTest::qWait(20);
        EXPECT_FALSE(form.pipingPage()->Panel3->isVisible());
        EXPECT_EQ(boxes.records().size() > told, entry.refused);
        EXPECT_EQ(schemeAim(form), aim);
        ExpectWindowUsable(form);
    }
}

// The first control of the page in Tab order that the client's view does not show whole, with the
// control before it, which the view shows; none where the whole page shows.
std::pair<QWidget*, QWidget*> tabToHidden(TForm1& form, QWidget& page)
{
    std::vector<QWidget*> order;
    for (QWidget* w = page.nextInFocusChain(); w != &page; w = w->nextInFocusChain())
        if (page.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()
            && !w->focusProxy())
            order.push_back(w);
    for (std::size_t k = 1; k < order.size(); ++k)
        if (wholeInView(form, *order[k - 1]) && !wholeInView(form, *order[k]))
            return {order[k - 1], order[k]};
    return {};
}

// Tab to a control out of view brings it in as far as it needs, to the edge of the view it came
// from; another page then shows from its top, and the first one again where it was left.
void expectTabScrollsAndPagesShowWhereLeft(TForm1& form, QTabWidget& pages, int first, int other)
{
    ClickTab(form, pages, first);
    ASSERT_EQ(scrolled(client(form)), QPoint(0, 0));
    const QPoint tabsAt = pages.tabBar()->mapToGlobal(QPoint(0, 0));
    const auto [from, hidden] = tabToHidden(form, *pages.widget(first));
    if (!hidden)
        GTEST_SKIP() << "the page shows whole on this screen";
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));  // after the progress window of a long setup
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Tab);
    QTest::qWait(20);
    ASSERT_EQ(QApplication::focusWidget(), hidden) << hidden->objectName().toStdString();
    const QRect shown = inView(form, *hidden);
    EXPECT_TRUE(wholeInView(form, *hidden)) << hidden->objectName().toStdString();
    const QSize view = client(form).viewport()->size();
    EXPECT_TRUE(shown.bottom() == view.height() - 1 || shown.right() == view.width() - 1)
        << "scrolled past " << hidden->objectName().toStdString();
    const QPoint left = scrolled(client(form));
    ASSERT_NE(left, QPoint(0, 0));

    ClickTab(form, pages, other);
    QTest::qWait(20);
    EXPECT_EQ(scrolled(client(form)), QPoint(0, 0));
    EXPECT_EQ(pages.tabBar()->mapToGlobal(QPoint(0, 0)), tabsAt);
    ClickTab(form, pages, first);
    QTest::qWait(20);
    EXPECT_EQ(scrolled(client(form)), left);
    ExpectWindowUsable(form);
}

// A row button pressed with the mouse while the client is scrolled to its end: the operation
// hides the list's buttons and gives the focus back, and the page stays where the user had it.
void expectRowButtonLeavesThePage(TForm1& form, QPushButton& button)
{
    QScrollBar& down = *client(form).verticalScrollBar();
    down.setValue(down.maximum());
    const QPoint at = scrolled(client(form));
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_EQ(scrolled(client(form)), at);
    ExpectWindowUsable(form);
}

// Both scroll bars of the scheme's box stand in the client's view at its top left corner.
void expectSchemeBarsInView(TForm1& form)
{
    QScrollArea& box = *form.ScrollBox1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.verticalScrollBar()->isVisible(); }));
    ASSERT_TRUE(box.horizontalScrollBar()->isVisible()) << "the scheme is not wider than its box";
    ASSERT_EQ(scrolled(client(form)), QPoint(0, 0));
    EXPECT_TRUE(wholeInView(form, *box.verticalScrollBar()));
    EXPECT_TRUE(wholeInView(form, *box.horizontalScrollBar()));
    EXPECT_TRUE(wholeInView(form, box));
}

// The wheel over the scheme: a mouse's notch moves it 50 pixels, either way; a touchpad's stream
// of small steps moves it as far as their sum.
void expectSchemeWheel(TForm1& form)
{
    struct Turn {
        const char* name;
        QPoint angle;
        int times;
        QPoint moved;
    };
    QScrollArea& box = *form.ScrollBox1;
    const Turn turns[] = {
        {"notch down", {0, -120}, 1, {0, 50}},         {"notch sideways", {-120, 0}, 1, {50, 0}},
        {"touchpad down", {0, -5}, 24, {0, 50}},        {"touchpad up", {0, 8}, 15, {0, -50}},
        {"touchpad sideways", {-15, 0}, 8, {50, 0}},    {"notch back", {120, 0}, 1, {-50, 0}},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.name);
        const QPoint before = scrolled(box);
        for (int k = 0; k < turn.times; ++k) {
            const QPointF at(100, 100);
            QWheelEvent wheel(at, box.viewport()->mapToGlobal(at), QPoint(), turn.angle, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(box.viewport(), &wheel);
        }
        EXPECT_EQ(scrolled(box) - before, turn.moved);
    }
}

class PlannerClient : public PlannerWindowTest {
protected:
    PlannerClient() : PlannerWindowTest({QStringLiteral("24"), QStringLiteral("30")}, 4, QStringLiteral("28")) {}

    void showScheme()
    {
        ClickTab(form(), *form().PC1, 1);
        ClickTab(form(), *form().PC2, 2);
    }
};

TEST_F(PlannerClient, LengthsEnteredLeaveTheSchemeWhereItWas)
{
    showScheme();
    expectLengthEntriesLeaveTheSchemeInPlace(form(), boxes_);
}

TEST_F(PlannerClient, TheSchemeBoxFitsTheVisiblePageAndTakesEveryWheel)
{
    showScheme();
    expectSchemeBarsInView(form());
    expectSchemeWheel(form());
}

TEST_F(PlannerClient, TabScrollsAndEachPageShowsWhereItWasLeft)
{
    expectTabScrollsAndPagesShowWhereLeft(form(), *form().PC1, 0, 2);
}

TEST_F(PlannerClient, AnOperationLeavesThePageWhereItWas)
{
    ClickTab(form(), *form().PC1, 1);
    auto* add = form().TS21->findChild<QPushButton*>(QStringLiteral("DobK1"));
    ASSERT_NE(add, nullptr);
    expectRowButtonLeavesThePage(form(), *add);
}

class QuickClient : public QuickWindowTest {};

TEST_P(QuickClient, LengthsEnteredLeaveTheSchemeWhereItWas)
{
    buildSystem();
    showPage(1);
    expectLengthEntriesLeaveTheSchemeInPlace(form(), boxes_);
}

TEST_P(QuickClient, TheSchemeBoxFitsTheVisiblePageAndTakesEveryWheel)
{
    addUnits();
    for (int k = 0; k < 8; ++k)
        pressCandidate(QString::fromUtf8(GetParam().unit1));
    chooseOutdoor();
    showPage(1);
    expectSchemeBarsInView(form());
    expectSchemeWheel(form());
}

TEST_P(QuickClient, TabScrollsAndEachPageShowsWhereItWasLeft)
{
    buildSystem();
    expectTabScrollsAndPagesShowWhereLeft(form(), *form().PC2, 0, 3);
}

TEST_P(QuickClient, AnOperationLeavesThePageWhereItWas)
{
    addUnits();
    auto* add = form().TS21->findChild<QPushButton*>(QStringLiteral("DobK1"));
    ASSERT_NE(add, nullptr);
    expectRowButtonLeavesThePage(form(), *add);
}

INSTANTIATE_TEST_SUITE_P(Editions, QuickClient, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
