#pragma once

// A program's main window, shown in a program folder as the window tests make it, with message
// boxes and file dialogs answered, and the steps the benchmarks of its actions share.

#include "ProgramFolder.h"
#include "WindowActions.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "selection/ui/SystemsTree.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace WindowActions {

class WindowJob {
public:
    // fileName: the name of the project file the job saves and opens.
    WindowJob(const Edition& edition, const QString& fileName)
        : folder_(std::make_unique<ProgramFolder>(edition)),
          projectPath_(out_.filePath(fileName)),
          windows_(CreateProgramWindows(edition, folder_->environment()))
    {
        boxes_.setDefaultAnswer(MessageAnswer::Ok);
        form().show();
        require(QTest::qWaitForWindowExposed(&form()), "the window is not shown");
        require(QTest::qWaitFor([this] { return !form().Timer2->isActive() && !form().DelBut->isActive(); }),
                "the start-up timers did not run");
        form().activateWindow();
    }
    virtual ~WindowJob() = default;

    TForm1& form() { return *windows_.Form1; }
    TSystema& system(int i) { return form().project().Systems[std::size_t(i)]; }
    MessageBoxRecorder& boxes() { return boxes_; }
    FileDialogRecorder& dialogs() { return dialogs_; }
    virtual TimerOwners owners() = 0;

    // Saves through the button and the dialog, overwriting the file.
    void save()
    {
        dialogs_.queueAnswer(projectPath_);
        boxes_.queueAnswer(MessageAnswer::Yes);
        form().TButSave->click();
    }

    // Opens the file through the button and the dialog, the changes not saved.
    void open()
    {
        dialogs_.queueAnswer(projectPath_);
        boxes_.setDefaultAnswer(MessageAnswer::No);
        form().TButOpen->click();
        boxes_.setDefaultAnswer(MessageAnswer::Ok);
    }

    // Clicks the node of the systems tree as the user does.
    void clickNode(QTreeWidget& tree, int index)
    {
        QTreeWidgetItem* node = FindTreeNode(tree, index);
        require(node, "no tree node");
        tree.scrollToItem(node);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
        finishProcessing(owners());
    }

    // The page of the page control in front, its work done.
    void showPage(QTabWidget& tabs, int page)
    {
        if (tabs.currentIndex() != page)
            clickTab(tabs, page);
        finishProcessing(owners());
    }

private:
    std::unique_ptr<ProgramFolder> folder_;
    QTemporaryDir out_;
    QString projectPath_;
    MessageBoxRecorder boxes_;
    FileDialogRecorder dialogs_;
    ProgramWindows windows_;
};

// The job of the benchmark program, made at the first benchmark that needs it; its windows go
// before the application object does.
template <class Job>
Job& MadeOnce()
{
    static std::unique_ptr<Job> made;
    if (!made) {
        made = std::make_unique<Job>();
        qAddPostRoutine([] { made.reset(); });
    }
    return *made;
}

// The user's steps of one unit on the units page: added, its node clicked, replaced, its node
// clicked again, deleted. The step numbered `timed` (0 add, 1 replace, 2 delete) is timed.
struct UnitSteps {
    std::function<void()> add, select, replace, remove;
};

inline void TimeUnitStep(benchmark::State& state, WindowJob& job, int timed, const UnitSteps& steps)
{
    const std::function<void()>* order[] = {&steps.add, &steps.replace, &steps.remove};
    for (int step = 0; step < 3; ++step) {
        if (step > 0)
            steps.select();
        if (step == timed)
            timeAction(state, job.owners(), *order[step]);
        else
            (*order[step])();
        finishProcessing(job.owners());
    }
}

// Times entering page `to` of the page control from page `from` (the argument is from * 10 + to),
// `showFrom` bringing page `from` to the front first.
inline void TimePageSwitches(benchmark::State& state, WindowJob& job, QTabWidget& tabs,
                             const std::function<void(int)>& showFrom)
{
    const int from = int(state.range(0)) / 10, to = int(state.range(0)) % 10;
    for (auto _ : state) {
        showFrom(from);
        timeAction(state, job.owners(), [&] { clickTab(tabs, to); });
    }
}

// Pages 1 to 3 entered from page 0 and page 0 from each of them.
inline void ThreePagesAndBack(benchmark::internal::Benchmark* benchmark)
{
    for (int page = 1; page <= 3; ++page)
        benchmark->Arg(page)->Arg(page * 10);
}

// Times choosing another system in the list, between two systems in turn.
inline void TimeSystemChoices(benchmark::State& state, WindowJob& job, QComboBox& systems)
{
    int k = 0;
    for (auto _ : state)
        timeAction(state, job.owners(), [&] { choose(systems, ++k % 2 ? 17 : 4); });
}

// Times saving over the file, or opening it with the changes not saved; the project is whole.
inline void TimeSavingOrOpening(benchmark::State& state, WindowJob& job, bool opening, std::size_t systems)
{
    for (auto _ : state) {
        timeAction(state, job.owners(), [&] { opening ? job.open() : job.save(); });
        require(job.form().project().Systems.size() == systems, "the project is not whole");
    }
}

}  // namespace WindowActions
