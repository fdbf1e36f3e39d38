#include "platform/docx/ui/DesktopDocumentOpener.h"

#include "StandInDesktopOpener.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

using namespace std::chrono_literals;

// A document file whose name has a blank and starts as an option would.
class DesktopOpenerTest : public testing::Test {
protected:
    QString document() const { return folder_.filePath(QStringLiteral("-n отчёт 1.docx")); }

    QTemporaryDir folder_;
};

// The desktop's opener is handed the document's path as one argument. When it cannot be started
// or ends with a failure (3: no application for the file; a signal) the caller is told, once;
// when it succeeds, not. Without an opener the caller is told too.
TEST_F(DesktopOpenerTest, AFailingOpenerCountsAsNoOpener)
{
    struct Case {
        const char* name;
        const char* script;  // empty: no opener
        const char* interpreter;
        bool fails;
    };
    for (const Case& c : {Case{"no application", "exit 3", "/bin/sh", true},
                          Case{"success", "exit 0", "/bin/sh", false},
                          Case{"application failed", "exit 4", "/bin/sh", true},
                          Case{"killed", "kill -9 $$", "/bin/sh", true},
                          Case{"cannot start", "exit 0", "/no/such/shell", true},
                          Case{"no opener", "", "/bin/sh", true}}) {
        SCOPED_TRACE(c.name);
        const StandInDesktopOpener standIn(c.script, c.interpreter);
        DesktopDocumentOpener opener;
        int failures = 0;
        opener.Open(document(), [&failures] { ++failures; });
        if (c.fails) {
            EXPECT_TRUE(QTest::qWaitFor([&failures] { return failures > 0; }, 5000));
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&standIn] { return !standIn.arguments().isEmpty(); }, 5000));
        }
        QTest::qWait(50);
        EXPECT_EQ(failures, c.fails ? 1 : 0);
        if (QByteArray(c.interpreter) == "/bin/sh" && *c.script) {
            EXPECT_EQ(standIn.arguments(), QStringList{document()});
        }
    }
}

// What the opener says after the while it is watched for is not reported (on some desktops it
// waits for the application to end); nor is anything once the opener is gone, which ends the
// desktop's opener without waiting for it.
TEST_F(DesktopOpenerTest, OnlyAFailureWhileWatchedIsReported)
{
    const StandInDesktopOpener standIn("/bin/sleep 1; exit 3");
    int failures = 0;
    {
        DesktopDocumentOpener opener(100ms);
        opener.Open(document(), [&failures] { ++failures; });
        QTest::qWait(1600);
        EXPECT_EQ(standIn.arguments(), QStringList{document()});
        EXPECT_EQ(failures, 0);
        opener.Open(document(), [&failures] { ++failures; });
    }
    QTest::qWait(1200);
    EXPECT_EQ(failures, 0);
}

}  // namespace
