#pragma once

// A program's main window, shown in a program folder as the window tests make it, with message
// boxes and file dialogs answered, and the steps the benchmarks of its actions share.

#include "ProgramFolder.h"
#include "WindowActions.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "documents/ui/ReportsTab.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "selection/ui/SystemsTree.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace WindowActions {

class WindowJob {
public:
    // fileName: the name of the project file the job saves and opens.
    WindowJob(const Edition& edition, const QString& fileName)
        : folder_(withEveryPicture(std::make_unique<ProgramFolder>(edition))),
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
    int systemCount() { return int(form().project().Systems.size()); }
    MessageBoxRecorder& boxes() { return boxes_; }
    FileDialogRecorder& dialogs() { return dialogs_; }
    const QString& projectPath() const { return projectPath_; }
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

    // Ticks every report of the reports tab (which must be in front).
    void tickEveryReport()
    {
        for (const auto& [number, box] : form().reportsTab()->boxesByNumber)
            box->setChecked(true);
    }

    // "Сгенерировать" into the file `path` the dialog names, an old file overwritten: the cover
    // letter and the ticked reports are written.
    void writeDocuments(const QString& path)
    {
        dialogs_.queueAnswer(path);
        if (QFile::exists(path))
            boxes_.queueAnswer(MessageAnswer::Yes);
        form().reportsTab()->Button2->click();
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
    // The program folder of the window tests holds only the pictures they look at; the
    // benchmarks' folder has every picture of the program, as a dealer's has.
    static std::unique_ptr<ProgramFolder> withEveryPicture(std::unique_ptr<ProgramFolder> folder)
    {
        const QDir pictures(QDir(VRF_PROGRAM_DIR).filePath(QStringLiteral("Bmp")));
        for (const QString& name : pictures.entryList(QDir::Files))
            QFile::copy(pictures.filePath(name), folder->path(QStringLiteral("Bmp/") + name));
        return folder;
    }

    std::unique_ptr<ProgramFolder> folder_;
    QTemporaryDir out_;
    QString projectPath_;
    MessageBoxRecorder boxes_;
    FileDialogRecorder dialogs_;
    ProgramWindows windows_;
};

// The job of the benchmark program at one size, made at the first benchmark that needs it. One
// job lives at a time, so that no window of one size stays open while another is measured: a
// benchmark of another size closes the job before and makes its own. The benchmarks are
// registered size by size (RegisterForSizes), so a run makes each size it measures once. The
// last job's windows go before the application object does.
template <class Job>
Job& MadeFor(const typename Job::Size& size)
{
    static std::unique_ptr<Job> made;
    static bool cleanUp = false;
    if (made && !(made->size() == size))
        made.reset();
    if (!made)
        made = std::make_unique<Job>(size);
    if (!cleanUp) {
        qAddPostRoutine([] { made.reset(); });
        cleanUp = true;
    }
    return *made;
}

// Registers benchmarks of one size: add(name, run) registers "<size>/<name>", timed by hand in
// milliseconds, run with the job of that size.
template <class Job>
class SizedRegistration {
public:
    using Run = std::function<void(benchmark::State&, Job&)>;

    explicit SizedRegistration(const typename Job::Size& size) : size_(size) {}

    const typename Job::Size& size() const { return size_; }

    benchmark::internal::Benchmark* operator()(const char* name, Run run) const
    {
        const typename Job::Size size = size_;
        return benchmark::RegisterBenchmark((std::string(size.name) + "/" + name).c_str(),
                                            [size, run](benchmark::State& state) { run(state, MadeFor<Job>(size)); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }

private:
    typename Job::Size size_;
};

// Registers the benchmarks `add` names for every size, one size after the other; returns true
// (for a static initialiser).
template <class Job>
bool RegisterForSizes(const std::vector<typename Job::Size>& sizes,
                      const std::function<void(const SizedRegistration<Job>&)>& add)
{
    for (const typename Job::Size& size : sizes)
        add(SizedRegistration<Job>(size));
    return true;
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

// The system numbered `wanted` in the larger projects, or the last of a smaller one.
inline int SystemAtMost(WindowJob& job, int wanted)
{
    return std::min(wanted, job.systemCount() - 1);
}

// Two systems far apart in the list (17 and 4 of 30 systems), the user's choice between them.
inline std::pair<int, int> TwoSystems(WindowJob& job)
{
    const int count = job.systemCount();
    return {count * 4 / 7, count > 8 ? 4 : 1};
}

// Times choosing another system in the list, between two systems in turn.
inline void TimeSystemChoices(benchmark::State& state, WindowJob& job, QComboBox& systems)
{
    const auto [one, other] = TwoSystems(job);
    int k = 0;
    for (auto _ : state)
        timeAction(state, job.owners(), [&] { choose(systems, ++k % 2 ? one : other); });
}

// Times saving over the file, or opening it with the changes not saved; the project is whole.
inline void TimeSavingOrOpening(benchmark::State& state, WindowJob& job, bool opening)
{
    const int systems = job.systemCount();
    for (auto _ : state) {
        timeAction(state, job.owners(), [&] { opening ? job.open() : job.save(); });
        require(job.systemCount() == systems, "the project is not whole");
    }
}

// Times "Сгенерировать" with every report ticked, into a file the dialog names; `showReports`
// brings the reports tab to the front; `afterRun`, when given, learns the number of each run
// (from 1) once it is done. With VRF_KEEP_DOCUMENT naming a file, the last document written is
// copied there, for comparing the documents of two builds.
inline void TimeAllDocuments(benchmark::State& state, WindowJob& job, const std::function<void()>& showReports,
                             const std::function<void(int)>& afterRun = {})
{
    showReports();
    job.tickEveryReport();
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("all.docx"));
    int run = 0;
    for (auto _ : state) {
        QFile::remove(path);
        timeAction(state, job.owners(), [&] { job.writeDocuments(path); });
        require(QFile::exists(path), "no document written");
        if (afterRun)
            afterRun(++run);
    }
    if (const QString kept = qEnvironmentVariable("VRF_KEEP_DOCUMENT"); !kept.isEmpty()) {
        QFile::remove(kept);
        require(QFile::copy(path, kept), "the document was not kept");
    }
}

}  // namespace WindowActions
