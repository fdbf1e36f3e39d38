#include "AccessImportProcess.h"

#include "CatalogueError.h"
#include "messages.h"

#include <QCoreApplication>
#include <QtEndian>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <optional>

namespace {

// The helper copies a catalogue of a few megabytes in a few tens of milliseconds.
constexpr std::chrono::milliseconds TimeLimit{15000};
// Room for the helper's libraries and the copy in memory, which is a few times the file's size.
// The file's size counts only as far as it is stored on disk: padding a file with a hole adds to
// its size but gives the reading library nothing to read. And whatever the file, the helper gets
// no more than a fixed ceiling, far above what a catalogue of the distributor needs.
constexpr qint64 BaseMemoryLimit = qint64(768) << 20;
constexpr qint64 MemoryPerFileByte = 16;
constexpr qint64 MemoryCeiling = qint64(2) << 30;
// The longest message of a refusal that is shown.
constexpr qsizetype MessageLimit = 2000;

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

[[noreturn]] void fail(const QString& path, const QString& detail)
{
    throw CatalogueError(QString::fromUtf8(CatalogueMessages::AccessImportFailed).arg(path, detail));
}

[[noreturn]] void failDamaged(const QString& path)
{
    fail(path, QString::fromUtf8(CatalogueMessages::DamagedFile));
}

// Runs in the helper between fork and exec, so only system calls: the limits, no core file for
// a crash, and an end to the helper when the program ends first.
void limitHelper(qint64 memoryLimit, std::chrono::milliseconds timeLimit)
{
    if (AccessImportHelper::AddressSpaceLimited) {
        const rlimit memory{rlim_t(memoryLimit), rlim_t(memoryLimit)};
        setrlimit(RLIMIT_AS, &memory);
    }
    const auto seconds = rlim_t(std::chrono::ceil<std::chrono::seconds>(timeLimit).count() + 1);
    const rlimit processorTime{seconds, seconds};
    setrlimit(RLIMIT_CPU, &processorTime);
    const rlimit core{0, 0};
    setrlimit(RLIMIT_CORE, &core);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// Everything the helper writes until it ends; nothing when it runs past the time limit or
// writes more than the memory limit.
std::optional<QByteArray> helperOutput(QProcess& helper, const AccessImportRun& run)
{
    const QDeadlineTimer deadline(run.timeLimit);
    QByteArray output;
    for (;;) {
        const bool more = helper.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 0)));
        output += helper.readAllStandardOutput();
        if (output.size() > run.memoryLimit)
            return std::nullopt;
        if (more)
            continue;
        if (helper.state() == QProcess::NotRunning)
            return output + helper.readAllStandardOutput();
        if (deadline.hasExpired())
            return std::nullopt;
    }
}

// An SQLite file states its page size (bytes 16-17, where 1 means 65536) and its number of
// pages (bytes 28-31); a file cut short holds fewer.
bool wholeSqliteFile(const QByteArray& image)
{
    constexpr qsizetype HeaderSize = 100;
    if (image.size() < HeaderSize || !image.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return false;
    const auto* header = reinterpret_cast<const uchar*>(image.constData());
    const qint64 pageSize = qFromBigEndian<quint16>(header + 16) == 1 ? 65536 : qFromBigEndian<quint16>(header + 16);
    return pageSize * qFromBigEndian<quint32>(header + 28) == image.size();
}

// Puts the helper's SQLite file into destination.
void loadImage(const QString& path, QByteArray& image, sqlite3* destination)
{
    if (image.isEmpty())
        return;  // the file holds no table
    if (!wholeSqliteFile(image))
        failDamaged(path);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(":memory:", &opened);
    const std::unique_ptr<sqlite3, DatabaseCloser> source(opened);
    if (status != SQLITE_OK)
        fail(path, QString::fromUtf8(source ? sqlite3_errmsg(source.get()) : "SQLite"));
    auto* bytes = reinterpret_cast<unsigned char*>(image.data());
    if (sqlite3_deserialize(source.get(), "main", bytes, image.size(), image.size(),
                            SQLITE_DESERIALIZE_READONLY)
        != SQLITE_OK)
        failDamaged(path);
    sqlite3_backup* backup = sqlite3_backup_init(destination, "main", source.get(), "main");
    if (!backup)
        fail(path, QString::fromUtf8(sqlite3_errmsg(destination)));
    const int copied = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (copied != SQLITE_DONE)
        failDamaged(path);
}

}  // namespace

AccessImportRun DefaultAccessImportRun(qint64 fileSize)
{
    const QString helper = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QString::fromLatin1(AccessImportHelper::ProgramName));
    const qint64 counted = std::clamp<qint64>(fileSize, 0, MemoryCeiling);
    return {helper, {}, TimeLimit, std::min(BaseMemoryLimit + MemoryPerFileByte * counted, MemoryCeiling)};
}

qint64 StoredFileSize(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return std::min<qint64>(status.st_size, qint64(status.st_blocks) * 512);
}

void ImportAccessFileApart(const QString& path, sqlite3* destination, const AccessImportRun& run)
{
    QProcess helper;
    helper.setProgram(run.program);
    helper.setArguments(run.arguments + QStringList{path});
    helper.setStandardInputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    helper.setChildProcessModifier([&run] { limitHelper(run.memoryLimit, run.timeLimit); });
    helper.start();
    if (!helper.waitForStarted())
        fail(path, QString::fromUtf8(CatalogueMessages::AccessHelperNotStarted).arg(run.program));
    std::optional<QByteArray> output = helperOutput(helper, run);
    if (!output) {
        helper.kill();
        helper.waitForFinished();
        failDamaged(path);
    }
    if (helper.exitStatus() != QProcess::NormalExit)
        failDamaged(path);
    if (helper.exitCode() == AccessImportHelper::Refused && !output->isEmpty())
        throw CatalogueError(QString::fromUtf8(output->left(MessageLimit)));
    if (helper.exitCode() != AccessImportHelper::Imported)
        failDamaged(path);
    loadImage(path, *output, destination);
}
