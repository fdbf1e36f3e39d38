#include "platform/InstanceGuard.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace {

// Every test has a scope of its own, so that running programs and other tests do not count.
QString freshScope() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

TEST(InstanceGuard, FindsARegisteredTitleExactlyAndWithCase)
{
    const QString scope = freshScope();
    InstanceGuard running(scope);
    ASSERT_TRUE(running.registerTitle("PELora Quick"));

    InstanceGuard starting(scope);
    EXPECT_TRUE(starting.anyRunning({"kivquick", "Tarif_mod", "PELora Quick"}));
    EXPECT_FALSE(starting.anyRunning({"Pelora Quick"}));
    EXPECT_FALSE(starting.anyRunning({"PELora Quick "}));
    EXPECT_FALSE(InstanceGuard(freshScope()).anyRunning({"PELora Quick"}));
}

TEST(InstanceGuard, ARegistrationEndsWithItsOwnerAndIsNotCountedByIt)
{
    const QString scope = freshScope();
    InstanceGuard starting(scope);
    {
        InstanceGuard running(scope);
        ASSERT_TRUE(running.registerTitle("QT MAX Planner"));
        EXPECT_FALSE(running.anyRunning({"QT MAX Planner"}));
        EXPECT_FALSE(starting.registerTitle("QT MAX Planner"));
        EXPECT_TRUE(starting.anyRunning({"QT MAX Planner"}));
    }
    EXPECT_FALSE(starting.anyRunning({"QT MAX Planner"}));
    EXPECT_TRUE(starting.registerTitle("QT MAX Planner"));
}

}  // namespace
