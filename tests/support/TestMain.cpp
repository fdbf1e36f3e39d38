#include "OffscreenDesktop.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "platform/QtWorkerThreads.h"
#include "platform/ThreadMemory.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A message box or file dialog that a test did not expect (no recorder of its own) would wait
// for a click that never comes; it is recorded instead and fails the test.
class UnexpectedMessageBoxes : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        recorder_ = std::make_unique<MessageBoxRecorder>();
        dialogs_ = std::make_unique<FileDialogRecorder>();
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (const MessageBoxRecorder::Record& box : recorder_->records())
            ADD_FAILURE() << "unexpected message box: " << box.text.toStdString();
        for (const FileDialogRecorder::Record& dialog : dialogs_->records())
            ADD_FAILURE() << "unexpected file dialog: " << dialog.filter.toStdString();
        dialogs_.reset();
        recorder_.reset();
    }

    std::unique_ptr<MessageBoxRecorder> recorder_;
    std::unique_ptr<FileDialogRecorder> dialogs_;
};

}  // namespace

// Every test program runs with an application object so that code using Qt's text codecs,
// timers or widgets behaves as in the program. Tests run offscreen, on a screen of a desktop's
// size (1600 x 1000) unless the platform is named with a screen of its own.
int main(int argc, char** argv)
{
    BoundThreadMemory();
    UseOffscreenDesktop();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // As the programs do; not for a listing of the tests, which the build asks for.
    if (!::testing::GTEST_FLAG(list_tests))
        KeepQtWorkerThreads();
    ::testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedMessageBoxes);
    return RUN_ALL_TESTS();
}
