#pragma once

// The program's memory over a day of documents: "Сгенерировать" with every report ticked,
// fifteen times in a row, each run timed as the other actions are, and the program's resident
// size before the first run, after the first and after the fifteenth, the highest it reached
// during the first run, and the most address space the program had reserved by the end of the
// first run, the making of the project included (read from /proc/self on Linux; 0 where it
// cannot be read). document_memory_probe gives the peaks of the documents alone.

#include "WindowJob.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

namespace WindowActions {

// A "Vm…:" or "Rss…:" line of /proc/self/status in megabytes.
inline double StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ':', 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

// Starts the highest resident size (VmHWM) afresh from the present one.
inline void RestartPeakResidentSize()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

constexpr int DocumentRunsInADay = 15;

// Registered with Iterations(DocumentRunsInADay): one run an iteration.
inline void MeasureDocumentMemory(benchmark::State& state, WindowJob& job, const std::function<void()>& showReports)
{
    const double before = StatusMegabytes("VmRSS");
    RestartPeakResidentSize();
    TimeAllDocuments(state, job, showReports, [&state](int run) {
        if (run == 1) {
            state.counters["peak_of_first_MB"] = StatusMegabytes("VmHWM");
            state.counters["address_space_peak_MB"] = StatusMegabytes("VmPeak");
            state.counters["resident_after_first_MB"] = StatusMegabytes("VmRSS");
        }
    });
    const double last = StatusMegabytes("VmRSS");
    state.counters["resident_before_MB"] = before;
    state.counters["resident_after_last_MB"] = last;
    state.counters["last_to_first"] = last / std::max(1.0, double(state.counters["resident_after_first_MB"]));
    state.SetLabel(std::to_string(state.iterations()) + " runs");
}

}  // namespace WindowActions
