// The processors a process may use: its CPU affinity, fewer under its control group's CPU quota.
#include "platform/UsableProcessors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

namespace {

// A system's files under a folder of its own: file path (from the root) to content.
class FakeSystem {
public:
    // Writes each given file under a fresh temporary folder, making its parent folders first; the
    // paths begin with "/", so appending them to the folder's path places them as they would sit
    // under the root.
    explicit FakeSystem(const std::map<QString, QString>& files)
    {
        for (const auto& [path, text] : files) {
            const QString full = root_.path() + path;
            QDir().mkpath(QFileInfo(full).absolutePath());
            QFile file(full);
            file.open(QIODevice::WriteOnly);
            file.write(text.toUtf8());
        }
    }
    // The folder that stands for "/" when handed to UsableProcessors; it lasts only as long as
    // this FakeSystem does.
    QString root() const { return root_.path(); }

private:
    // QTemporaryDir removes the folder and every file written into it when it is destroyed.
    QTemporaryDir root_;
};

// mountinfo lines: the first mounts the unified (v2) hierarchy at /sys/fs/cgroup, the second
// mounts the v1 cpu,cpuacct controller at /sys/fs/cgroup/cpu,cpuacct.
const QString Version2Mount = QStringLiteral("42 32 0:39 / /sys/fs/cgroup rw,relatime - cgroup2 cgroup2 rw\n");
const QString Version1Mount =
    QStringLiteral("33 32 0:30 / /sys/fs/cgroup/cpu,cpuacct rw,relatime - cgroup cgroup rw,cpu,cpuacct\n");

TEST(UsableProcessors, TheAffinityUnlessAQuotaAllowsFewer)
{
    const struct {
        const char* what;
        unsigned affinity;
        std::map<QString, QString> files;
        unsigned usable;
    } cases[] = {
        {"no control groups", 6, {}, 6},
        {"v2 without a quota", 8,
         {{"/proc/self/mountinfo", Version2Mount}, {"/proc/self/cgroup", "0::/user/app\n"},
          {"/sys/fs/cgroup/user/app/cpu.max", "max 100000\n"}},
         8},
        {"v2 quota of one and a half processors", 8,
         {{"/proc/self/mountinfo", Version2Mount}, {"/proc/self/cgroup", "0::/user/app\n"},
          {"/sys/fs/cgroup/user/app/cpu.max", "150000 100000\n"}},
         2},
        {"v2 quota of a group above", 8,
         {{"/proc/self/mountinfo", Version2Mount}, {"/proc/self/cgroup", "0::/user/app\n"},
          {"/sys/fs/cgroup/user/app/cpu.max", "max 100000\n"}, {"/sys/fs/cgroup/user/cpu.max", "300000 100000\n"}},
         3},
        {"v2 quota of less than one processor", 8,
         {{"/proc/self/mountinfo", Version2Mount}, {"/proc/self/cgroup", "0::/\n"},
          {"/sys/fs/cgroup/cpu.max", "20000 100000\n"}},
         1},
        {"v2 in a group namespace, shown as the mount itself", 8,
         {{"/proc/self/mountinfo", Version2Mount}, {"/proc/self/cgroup", "0::/\n"},
          {"/sys/fs/cgroup/cpu.max", "400000 100000\n"}},
         4},
        {"affinity below the quota", 3,
         {{"/proc/self/mountinfo", Version2Mount}, {"/proc/self/cgroup", "0::/app\n"},
          {"/sys/fs/cgroup/app/cpu.max", "400000 100000\n"}},
         3},
        {"v1 quota", 8,
         {{"/proc/self/mountinfo", Version1Mount}, {"/proc/self/cgroup", "4:memory:/x\n3:cpu,cpuacct:/docker/abc\n"},
          {"/sys/fs/cgroup/cpu,cpuacct/docker/abc/cpu.cfs_quota_us", "200000\n"},
          {"/sys/fs/cgroup/cpu,cpuacct/docker/abc/cpu.cfs_period_us", "100000\n"}},
         2},
        {"v1 without a quota", 8,
         {{"/proc/self/mountinfo", Version1Mount}, {"/proc/self/cgroup", "3:cpu,cpuacct:/\n"},
          {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "-1\n"},
          {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000\n"}},
         8},
    };
    // Each case gets its own FakeSystem, removed at the end of its pass, so no case sees another's
    // files.
    for (const auto& c : cases) {
        const FakeSystem system(c.files);
        EXPECT_EQ(UsableProcessors(c.affinity, system.root()), c.usable) << c.what;
    }
}

// This process: at least one, and no more than the machine has.
TEST(UsableProcessors, ThisProcessHasAtLeastOne)
{
    EXPECT_GE(UsableProcessors(), 1u);
    // The floor of 1 keeps this upper bound from falling below the lower bound checked just above.
    EXPECT_LE(UsableProcessors(), unsigned(std::max(QThread::idealThreadCount(), 1)));
}

}  // namespace
