#include "UsableProcessors.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <sched.h>

namespace {

constexpr unsigned NoLimit = std::numeric_limits<unsigned>::max();

QString fileText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// Processors that a quota of `quota` time in every `period` amounts to, rounded up; NoLimit for
// no quota.
unsigned quotaProcessors(double quota, double period)
{
    if (quota <= 0 || period <= 0)
        return NoLimit;
    return unsigned(std::max(1.0, std::ceil(quota / period)));
}

// The quota of one control group folder: cgroup v2's cpu.max ("max 100000" or "150000 100000"),
// else v1's cpu.cfs_quota_us (-1 for none) with cpu.cfs_period_us.
unsigned folderQuota(const QDir& folder)
{
    const QStringList max = fileText(folder.filePath(QStringLiteral("cpu.max"))).split(QLatin1Char(' '));
    if (max.size() == 2)
        return quotaProcessors(max[0].toDouble(), max[1].toDouble());
    return quotaProcessors(fileText(folder.filePath(QStringLiteral("cpu.cfs_quota_us"))).toDouble(),
                           fileText(folder.filePath(QStringLiteral("cpu.cfs_period_us"))).toDouble());
}

// A mount of a control group hierarchy that holds the CPU quota: cgroup2, or cgroup v1 with the
// cpu controller.
struct QuotaMount {
    bool version2 = false;
    QString root;        // the part of the hierarchy mounted
    QString mountPoint;
};

std::vector<QuotaMount> quotaMounts(const QString& systemRoot)
{
    std::vector<QuotaMount> mounts;
    const QString text = fileText(systemRoot + QStringLiteral("/proc/self/mountinfo"));
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList halves = line.split(QStringLiteral(" - "));
        const QStringList fields = halves[0].split(QLatin1Char(' '));
        if (halves.size() != 2 || fields.size() < 5)
            continue;
        const QStringList described = halves[1].split(QLatin1Char(' '));
        const QString type = described[0];
        const bool cpuController = described.size() >= 3 && described[2].split(QLatin1Char(',')).contains(QStringLiteral("cpu"));
        if (type == QStringLiteral("cgroup2") || (type == QStringLiteral("cgroup") && cpuController))
            mounts.push_back({type == QStringLiteral("cgroup2"), fields[3], fields[4]});
    }
    return mounts;
}

// The process's own group in the hierarchy of that version ("0::/path" for v2, the line naming
// the cpu controller for v1).
std::optional<QString> groupPath(const QString& systemRoot, bool version2)
{
    const QString text = fileText(systemRoot + QStringLiteral("/proc/self/cgroup"));
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char(':'));
        if (fields.size() < 3)
            continue;
        const bool matches = version2 ? fields[0] == QStringLiteral("0") && fields[1].isEmpty()
                                      : fields[1].split(QLatin1Char(',')).contains(QStringLiteral("cpu"));
        if (matches)
            return fields.mid(2).join(QLatin1Char(':'));
    }
    return std::nullopt;
}

// The smallest quota of the process's group and of every group above it up to the mount.
unsigned mountQuota(const QString& systemRoot, const QuotaMount& mount)
{
    const std::optional<QString> path = groupPath(systemRoot, mount.version2);
    if (!path)
        return NoLimit;
    QString relative = *path;
    if (mount.root != QStringLiteral("/") && relative.startsWith(mount.root))
        relative = relative.mid(mount.root.size());
    const QString top = QDir::cleanPath(systemRoot + QLatin1Char('/') + mount.mountPoint);
    QString folder = QDir::cleanPath(top + QLatin1Char('/') + relative);
    if (!QDir(folder).exists())
        folder = top;  // a group namespace shows its own group as the mount itself
    unsigned quota = NoLimit;
    for (;;) {
        quota = std::min(quota, folderQuota(QDir(folder)));
        if (folder.size() <= top.size())
            return quota;
        folder = QDir::cleanPath(folder + QStringLiteral("/.."));
    }
}

unsigned affinityProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return unsigned(CPU_COUNT(&set));
    return unsigned(std::max(QThread::idealThreadCount(), 1));
}

}  // namespace

unsigned UsableProcessors(unsigned affinity, const QString& systemRoot)
{
    unsigned usable = std::max(affinity, 1u);
    for (const QuotaMount& mount : quotaMounts(systemRoot))
        usable = std::min(usable, mountQuota(systemRoot, mount));
    return usable;
}

unsigned UsableProcessors()
{
    static const unsigned usable = UsableProcessors(affinityProcessors(), QString());
    return usable;
}
