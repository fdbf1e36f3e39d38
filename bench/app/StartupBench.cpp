// Start-up of each program against a bare Qt window: the windows made and the main window shown
// and painted, until the program waits for the user (a quick edition has made its first
// system), then closed without saving. The program folder is one a window test makes (no news
// feed is fetched).
#include "ProgramFolder.h"
#include "WindowActions.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "platform/ui/MessageBox.h"

#include <QMainWindow>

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

}  // namespace
