#include "platform/ui/WindowOnScreen.h"

#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    const char* name;
    QSize designed;
    QRect available;
    QSize expected;
};

// A window of 1013 x 753 with a scroll bar 14 pixels wide, on screens larger and smaller.
TEST(WindowOnScreen, TheSizeIsTheDesignedOneCutToTheScreen)
{
    const SizeCase cases[] = {
        {"a desktop: unchanged", {1013, 753}, {0, 0, 1600, 1000}, {1013, 753}},
        {"just the size", {1013, 753}, {0, 0, 1013, 753}, {1013, 753}},
        {"too low: as high as the screen, wider by the bar", {1013, 753}, {0, 0, 1093, 614}, {1027, 614}},
        {"too low, no room for the bar", {1013, 753}, {0, 0, 1020, 600}, {1020, 600}},
        {"too narrow: higher by the bar", {1013, 753}, {0, 0, 900, 1000}, {900, 767}},
        {"too small both ways", {1013, 753}, {0, 0, 800, 600}, {800, 600}},
        {"no screen: unchanged", {1013, 753}, {}, {1013, 753}},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(SizeOnScreen(c.designed, c.available, 14), c.expected) << c.name;
}

struct PlaceCase {
    const char* name;
    QRect frame;
    QRect available;
    QPoint expected;
};

TEST(WindowOnScreen, TheWindowStandsCentredAndWhollyOnTheScreen)
{
    const PlaceCase cases[] = {
        {"centred", {0, 0, 1013, 753}, {0, 0, 1600, 1000}, {293, 123}},
        {"centred below a panel", {500, 500, 400, 300}, {0, 30, 1000, 700}, {300, 230}},
        {"as large as the screen", {0, 0, 1093, 614}, {0, 0, 1093, 614}, {0, 0}},
        {"larger: its top left corner on the screen", {0, 0, 1200, 800}, {10, 20, 1093, 614}, {10, 20}},
        {"a second screen", {0, 0, 400, 300}, {1600, 0, 1280, 720}, {2040, 210}},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(PlaceOnScreen(c.frame, c.available), c.expected) << c.name;
}

// A window fitted before the desktop has framed it (before it first shows) opens wholly on the
// screen with the frame it gets there: the frame of the window it belongs to stands in for it.
TEST(WindowOnScreen, AWindowNotYetFramedIsFittedWithItsOwnersFrame)
{
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    const QSize frame = owner.frameGeometry().size() - owner.size();
    ASSERT_NE(frame, QSize(0, 0)) << "the platform gives windows no frame";
    const QRect available = owner.screen()->availableGeometry();
    QWidget window(&owner, Qt::Window);
    window.resize(available.width() / 2, available.height() - frame.height() / 2);
    FitOnScreen(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(available.contains(window.frameGeometry()));
    EXPECT_EQ(window.frameGeometry().height(), available.height());
}

// A panel opened at a point near the edges of a scrolled area moves into the part that shows.
TEST(WindowOnScreen, APanelMovesIntoThePartOfItsParentThatShows)
{
    QScrollArea area;
    area.setGeometry(100, 100, 300, 200);
    auto* content = new QWidget;
    content->resize(1000, 1000);
    area.setWidget(content);
    area.show();
    auto* panel = new QWidget(area.viewport());
    panel->resize(120, 40);
    const QRect view = area.viewport()->rect();
    const QPoint points[] = {{10, 10}, {view.right() - 5, 20}, {30, view.bottom() - 5}, {view.right(), view.bottom()}};
    for (const QPoint& at : points) {
        panel->move(at);
        KeepInView(*panel);
        EXPECT_TRUE(view.contains(panel->geometry())) << at.x() << "," << at.y();
        EXPECT_EQ(panel->pos(), QPoint(std::min(at.x(), view.right() - 119), std::min(at.y(), view.bottom() - 39)));
    }
}

}  // namespace
