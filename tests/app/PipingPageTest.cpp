// The piping page in the planner's window, on a system of three offices with one unit each and
// its outdoor unit, as a user would use it.
#include "PlannerProject.h"
#include "ProgramFolder.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "piping/ui/PipingPage.h"
#include "piping/ui/SchemeView.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class PipingPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
        boxes_.setDefaultAnswer(MessageAnswer::Ok);
        MakePlannerSystem(form(), {QStringLiteral("24"), QStringLiteral("30"), QStringLiteral("18")}, 1,
                          QStringLiteral("28"));
        form().PC2->setCurrentIndex(2);
        // The page draws its scheme on the redraw timer.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form().Pic->isActive(); }));
        boxes_.setDefaultAnswer(MessageAnswer::Ok);
    }

    TForm1& form() { return *windows_.Form1; }
    PipingPage& page() { return *form().pipingPage(); }
    TSystema& system() { return form().project().Systems[0]; }
    int boxesShown() const { return int(boxes_.records().size()); }

    void press(QPoint at) { QTest::mouseClick(page().Image2, Qt::LeftButton, {}, at); }

    ProgramFolder folder_{Edition::planner()};
    MessageBoxRecorder boxes_;
    ProgramWindows windows_ = CreateProgramWindows(Edition::planner(), folder_.environment());
};

TEST_F(PipingPageTest, TheSchemeIsDrawnOnceThePageShowsTheSystem)
{
    EXPECT_FALSE(page().picture().isNull());
    EXPECT_EQ(page().Image2->size(), page().picture().size());
    EXPECT_FALSE(form().Pic->isActive());
    EXPECT_EQ(page().layout().n, 3);
    EXPECT_GT(system().NodeCount, 0);
}

// A length over the outdoor unit's limits is refused with its message; one within them is kept
// and redraws the pipe blue.
TEST_F(PipingPageTest, ASegmentLengthIsKeptWithinTheLimitsOnly)
{
    const SchemeLayout layout = page().layout();
    const QPoint onUnitPipe(layout.columnX(layout.P) + layout.C / 2, layout.y(0));
    EXPECT_EQ(page().picture().pixelColor(onUnitPipe), QColor(255, 0, 0));
    press(onUnitPipe);
    ASSERT_TRUE(page().Panel3->isVisible());
    const int shown = boxesShown();
    page().MaskEdit1->setText(QStringLiteral("99"));
    page().BitBtn1->click();
    ASSERT_EQ(boxesShown(), shown + 1);
    EXPECT_TRUE(system().HLengths[0][1] == 0);

    press(onUnitPipe);
    page().MaskEdit1->setText(QStringLiteral("5,5"));
    page().BitBtn1->click();
    EXPECT_EQ(boxesShown(), shown + 1);
    EXPECT_EQ(system().HLengths[0][1], 5.5);
    EXPECT_FALSE(page().Panel3->isVisible());
    EXPECT_FALSE(page().Pic->isActive()) << "the scheme the length changed is drawn again";
    EXPECT_TRUE(QTest::qWaitFor([&] { return page().picture().pixelColor(onUnitPipe) == QColor(0, 0, 255); }));
}

TEST_F(PipingPageTest, HalfScaleNarrowsTheScheme)
{
    const QSize full = page().picture().size();
    page().CheckBox2->click();
    EXPECT_EQ(form().piping().SchemeScale, 2);
    EXPECT_EQ(page().layout().G, 10);
    EXPECT_LT(page().picture().height(), full.height());
    page().CheckBox2->click();
    EXPECT_EQ(form().piping().SchemeScale, 1);
    EXPECT_EQ(page().picture().size(), full);
}

// A press on a unit box opens the unit chooser over it; choosing the unit of row 2 puts it into
// row 0 and moves the others down.
TEST_F(PipingPageTest, TheUnitChooserReordersTheRows)
{
    const std::vector<std::int32_t> before = system().RowSlot;
    const SchemeLayout layout = page().layout();
    press(QPoint(layout.unitX() + layout.L / 2, layout.top(0) + layout.H / 2));
    ASSERT_TRUE(page().ComboBox7->isVisible());
    EXPECT_EQ(page().ComboBox7->count(), 3);
    EXPECT_EQ(page().ComboBox7->currentIndex(), 0);
    page().ComboBox7->hidePopup();
    emit page().ComboBox7->activated(2);
    EXPECT_EQ(system().RowSlot, (std::vector<std::int32_t>{before[2], before[0], before[1]}));
    EXPECT_FALSE(page().ComboBox7->isVisible());
}

// The unit chooser dismissed without a choice closes, and the order stays.
TEST_F(PipingPageTest, TheUnitChooserClosesWhenDismissed)
{
    const std::vector<std::int32_t> before = system().RowSlot;
    const SchemeLayout layout = page().layout();
    press(QPoint(layout.unitX() + layout.L / 2, layout.top(1) + layout.H / 2));
    ASSERT_TRUE(page().ComboBox7->isVisible());
    ASSERT_TRUE(page().ComboBox7->view()->isVisible());
    QTest::keyClick(page().ComboBox7->view(), Qt::Key_Escape);
    EXPECT_FALSE(page().ComboBox7->view()->isVisible());
    EXPECT_FALSE(page().ComboBox7->isVisible());
    EXPECT_EQ(system().RowSlot, before);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form().Pic->isActive(); }));
    EXPECT_EQ(boxesShown(), 0);
}

// A press on a branch point of row 2 turns that row up into the branch column pressed.
TEST_F(PipingPageTest, ABranchPointMovesARowsPipe)
{
    const SchemeLayout layout = page().layout();
    ASSERT_GE(layout.P, 2);
    press(QPoint(layout.columnX(2), layout.y(2)));
    EXPECT_EQ(system().Links[2][1], 1);
    EXPECT_EQ(system().Links[2][0], 0);
    QTest::qWait(30);
    EXPECT_FALSE(form().Pic->isActive());
}

// On a screen of twice the pixels (200 %), the scheme is drawn at the screen's own resolution:
// its texts show detail finer than one pixel of the picture, which a picture scaled up to the
// screen could not.
TEST_F(PipingPageTest, TheSchemeIsDrawnAtTheScreensPixelRatio)
{
    SchemeView& view = *page().Image2;
    const QRect area(QPoint(0, 0), view.size().boundedTo(QSize(400, 300)));
    QImage screen(area.size() * 2, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    view.render(&screen, QPoint(), QRegion(area));
    const QImage picture = page().picture().copy(area);
    // Every 2 × 2 block of the screen's pixels one picture pixel; count those not of one colour.
    int finer = 0;
    for (int y = 0; y + 1 < screen.height(); y += 2)
        for (int x = 0; x + 1 < screen.width(); x += 2) {
            const QRgb p = screen.pixel(x, y);
            if (screen.pixel(x + 1, y) != p || screen.pixel(x, y + 1) != p || screen.pixel(x + 1, y + 1) != p)
                ++finer;
        }
    EXPECT_GT(finer, 50);
    EXPECT_FALSE(picture.isNull());
}

}  // namespace
