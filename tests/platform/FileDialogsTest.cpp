/*
 * Checks how pipe-separated filters are turned into Qt's form, and how FileDialogRecorder stands
 * in for the file dialogs by answering from its queue and recording each call.
 */
#include "platform/ui/FileDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialogsTest, FiltersInQtForm)
{
    EXPECT_EQ(qtFileFilter(QStringLiteral("Документ Word|*.docx")), QStringLiteral("Документ Word (*.docx)"));
    // Semicolons between patterns become spaces, and each name-and-pattern pair is joined to the
    // next by ;;.
    EXPECT_EQ(qtFileFilter(QStringLiteral("Рисунки|*.bmp;*.jpg|Все|*.*")),
              QStringLiteral("Рисунки (*.bmp *.jpg);;Все (*.*)"));
    EXPECT_EQ(qtFileFilter(QString()), QString());
}

// Queued answers first, then Cancel; an inner recorder hides the outer one while it lives.
TEST(FileDialogsTest, RecorderAnswersQueuedThenCancel)
{
    FileDialogRecorder outer;
    outer.queueAnswer(QStringLiteral("/tmp/a.docx"));
    outer.queueAnswer(std::nullopt);
    EXPECT_EQ(AskSaveFileName(QStringLiteral("Документ Word|*.docx"), QStringLiteral("Проект")),
              QStringLiteral("/tmp/a.docx"));
    {
        FileDialogRecorder inner;
        EXPECT_EQ(AskOpenFileName(QStringLiteral("Все|*.*")), std::nullopt);
        ASSERT_EQ(inner.records().size(), 1);
        EXPECT_EQ(inner.records()[0].kind, FileDialogRecorder::Kind::Open);
    }
    // The queued nullopt answers first, then the empty queue gives Cancel. The inner recorder's
    // Open call is not counted by the outer one, which leaves three records.
    EXPECT_EQ(AskSaveFileName(QStringLiteral("x|*.x"), QString()), std::nullopt);
    EXPECT_EQ(AskSaveFileName(QStringLiteral("x|*.x"), QString()), std::nullopt);
    ASSERT_EQ(outer.records().size(), 3);
    EXPECT_EQ(outer.records()[0].initialName, QStringLiteral("Проект"));
    // The filter is recorded as given, in its pipe form rather than Qt's.
    EXPECT_EQ(outer.records()[0].filter, QStringLiteral("Документ Word|*.docx"));
}

}  // namespace
