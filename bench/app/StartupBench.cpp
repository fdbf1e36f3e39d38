// Start-up of each program against a bare Qt window: the windows made and the main window shown
// and painted, until the program waits for the user (a quick edition has made its first
// system). Timed inside this process (the windows' making alone) and as a process of its own
// (with the loading of the program and its libraries). The program folder is one a window test
// makes (no news feed is fetched).
#include "ProgramFolder.h"
#include "WindowActions.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QMainWindow>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

using namespace WindowActions;

void StartABareQtWindow(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        QMainWindow window;
        window.resize(1024, 740);
        window.show();
        require(QTest::qWaitForWindowExposed(&window), "the window is not shown");
        QCoreApplication::processEvents();
        state.SetIterationTime(secondsSince(start));
        window.close();
    }
}
BENCHMARK(StartABareQtWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

const Edition& editionOf(int number)
{
    return number == 1 ? Edition::planner() : number == 2 ? Edition::peloraQuick() : Edition::qtmaxQuick();
}

// The argument is the edition: 1 the planner, 2 and 3 the quick editions.
void StartTheProgram(benchmark::State& state)
{
    const Edition& edition = editionOf(int(state.range(0)));
    const ProgramFolder folder(edition);
    MessageBoxRecorder boxes;
    boxes.setDefaultAnswer(MessageAnswer::No);  // closing: do not save
    for (auto _ : state) {
        const auto start = Clock::now();
        ProgramWindows windows = CreateProgramWindows(edition, folder.environment());
        windows.Form1->show();
        require(QTest::qWaitForWindowExposed(windows.Form1.get()), "the window is not shown");
        const bool planner = windows.Form1->heatGainTab() != nullptr;
        while (!planner && windows.Form1->project().Systems.empty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QCoreApplication::processEvents();
        state.SetIterationTime(secondsSince(start));
        windows.Form1->close();
    }
}
BENCHMARK(StartTheProgram)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseManualTime();

// A probe program beside this one run to its end; false when it failed.
bool runProbe(const QString& name, const QStringList& arguments)
{
    QProcess probe;
    probe.start(QDir(QCoreApplication::applicationDirPath()).filePath(name), arguments);
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

void StartABareQtWindowProcess(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        require(runProbe(QStringLiteral("bare_window_probe"), {}), "the bare window did not start");
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(StartABareQtWindowProcess)->Unit(benchmark::kMillisecond)->UseManualTime();

// The argument is the edition, as above.
void StartTheProgramProcess(benchmark::State& state)
{
    const ProgramFolder folder(editionOf(int(state.range(0))));
    const StartupEnvironment environment = folder.environment();
    const QStringList arguments{QString::number(state.range(0)), environment.programDir, environment.dataDir,
                                environment.cacheDir};
    for (auto _ : state) {
        const auto start = Clock::now();
        require(runProbe(QStringLiteral("program_start_probe"), arguments), "the program did not start");
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(StartTheProgramProcess)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
