#pragma once

#include <QString>

// The processors this process may actually use: those its CPU affinity allows (a program started
// with taskset, or in a container pinned to some processors), fewer when its control group's CPU
// quota gives it less time than that (cgroup v2 cpu.max, v1 cpu.cfs_quota_us and
// cpu.cfs_period_us; a quota of 1.5 processors counts as 2), and at least one. Worker threads
// beyond that number would only wait for a processor while each holds its own memory.
unsigned UsableProcessors();

// The same for a process allowed `affinity` processors, reading its control groups under
// `systemRoot` instead of "/" (the files proc/self/cgroup, proc/self/mountinfo and the control
// group folders their lines name): for tests.
unsigned UsableProcessors(unsigned affinity, const QString& systemRoot);
