#include "platform/ui/PagesOnDemand.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A page left to be built later is built once its delay has passed, not while it is told an
// operation runs, and only once, even when it is also first shown or asked for.
TEST(PagesOnDemand, BuildsLaterOnceNothingRunsAndOnlyOnce)
{
    QWidget page;
    int builds = 0;
    bool busy = true;
    PagesOnDemand pages;
    pages.arm(page, [&builds] { ++builds; });
    pages.ensureLater(5ms, [&busy] { return busy; });
    QTest::qWait(60);
    EXPECT_EQ(builds, 0) << "built while an operation ran";
    busy = false;
    EXPECT_TRUE(QTest::qWaitFor([&builds] { return builds > 0; }, 5000));
    page.show();
    pages.ensure();
    QTest::qWait(20);
    EXPECT_EQ(builds, 1);
}

// A page shown before its delay has passed is built then, and the later build does not follow.
TEST(PagesOnDemand, APageShownFirstIsNotBuiltAgainLater)
{
    QWidget page;
    int builds = 0;
    PagesOnDemand pages;
    pages.arm(page, [&builds] { ++builds; });
    pages.ensureLater(20ms, [] { return false; });
    page.show();
    EXPECT_EQ(builds, 1);
    QTest::qWait(80);
    EXPECT_EQ(builds, 1);
}

}  // namespace
