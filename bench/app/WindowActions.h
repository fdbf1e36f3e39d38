#pragma once

// Timing a user's action through a real main window: the handler run by the event (a click, a
// choice, a typed value), then the events it leaves behind (repainting, posted work) and the
// timers it starts to finish its work a moment later. The waits of those timers are not counted;
// the time their handlers take is.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

namespace WindowActions {

using Clock = std::chrono::steady_clock;

// Stops the benchmark program when a step of the user's did not have its effect.
inline void require(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(what);
}

inline double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The processor time the whole program has taken so far, every thread's, in seconds.
inline double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The objects whose timers finish an action's work: the main window and the tabs' objects.
using TimerOwners = std::vector<const QObject*>;

// A timer of the owners that is still to fire and finishes an action's work: the clock, the
// news and the size check run slower and are left alone.
inline QTimer* pendingTimer(const TimerOwners& owners)
{
    for (const QObject* owner : owners)
        if (owner)
            for (QTimer* timer : owner->findChildren<QTimer*>())
                if (timer->isActive() && timer->interval() <= 50)
                    return timer;
    return nullptr;
}

// Processes what the action left, waiting (not counted) for the owners' timers; returns the
// seconds of processing.
inline double finishProcessing(const TimerOwners& owners)
{
    auto start = Clock::now();
    QCoreApplication::processEvents();
    double busy = secondsSince(start);
    for (int waits = 0; pendingTimer(owners) && waits < 5000; ++waits) {
        QThread::usleep(200);
        start = Clock::now();
        QCoreApplication::processEvents();
        busy += secondsSince(start);
    }
    return busy;
}

// Runs one action and records its time as the iteration's (the benchmark uses manual time), and
// the processor time of all the program's threads from the event to the end of its processing
// as the counter "process_cpu_ms" (per iteration): on a machine of few processors, or a busy one,
// that is the work the action costs.
template <class Action>
void timeAction(benchmark::State& state, const TimerOwners& owners, Action&& action)
{
    finishProcessing(owners);
    const double processorStart = processorSeconds();
    const auto start = Clock::now();
    action();
    const double handler = secondsSince(start);
    state.SetIterationTime(handler + finishProcessing(owners));
    benchmark::Counter& processor = state.counters["process_cpu_ms"];
    processor.flags = benchmark::Counter::kAvgIterations;
    processor.value += (processorSeconds() - processorStart) * 1e3;
}

inline void clickTab(QTabWidget& tabs, int index)
{
    QTabBar* bar = tabs.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    if (tabs.currentIndex() != index)
        throw std::runtime_error("the page change was refused: " + std::to_string(index));
}

inline void choose(QComboBox& combo, int index)
{
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

inline void choose(QComboBox& combo, const QString& text)
{
    const int index = combo.findText(text);
    if (index < 0)
        throw std::runtime_error("not in the list: " + text.toStdString());
    choose(combo, index);
}

// The text put into the field as a user's edit (a field left with the text it showed enters
// nothing), then Enter.
inline void enter(QLineEdit& edit, const QString& text)
{
    edit.selectAll();
    edit.insert(text);
    QTest::keyClick(&edit, Qt::Key_Return);
}

inline void click(QAbstractButton* button)
{
    if (!button || !button->isVisible())
        throw std::runtime_error("no such button on the page");
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace WindowActions
