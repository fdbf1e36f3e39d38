#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Why a write failed, as far as it is known: the system's error number at the step that failed
// (0 when none was set) and Qt's error of the file.
struct WriteFailure {
    int systemError = 0;
    QFileDevice::FileError fileError = QFileDevice::NoError;
};

// How every file the programs write reaches the disk: into a temporary file beside the target,
// each write and the final flush and close checked, and renamed over the target only when all
// of it was written. A failure (a full disk, a folder that refuses files) leaves the old file as
// it was and no temporary file behind.
class SafeSaveFile {
public:
    explicit SafeSaveFile(const QString& path);

    SafeSaveFile(const SafeSaveFile&) = delete;
    SafeSaveFile& operator=(const SafeSaveFile&) = delete;

    // Makes the temporary file; false when it cannot be made.
    bool open();
    // False when this write or an earlier one failed; nothing is written after a failure.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Puts the written file in place of the target; false when anything failed on the way.
    // Destroyed without a successful commit, the temporary file is removed.
    bool commit();

    QString errorString() const { return file_.errorString(); }
    // Why the step that failed failed.
    WriteFailure failure() const { return {systemError_, file_.error()}; }

private:
    // Keeps the system's error number of a step that has just failed.
    bool failedStep();

    QSaveFile file_;
    bool failed_ = false;
    int systemError_ = 0;
};

// Writes the bytes as the whole file at the path, as SafeSaveFile does; false on any failure,
// whose cause goes to `failure` when given.
bool SaveFileSafely(const QString& path, const QByteArray& bytes, WriteFailure* failure = nullptr);

// The message of a write to the path that failed, naming the file and why, in Russian: the
// system's reason (a full disk, a quota, a read-only disk, an input/output error, …); for a
// refused or missing place, what refused it (a missing folder, a folder that takes no new
// files, a file that refuses writing), as far as it can be told afterwards.
QString WriteFailedMessage(const QString& path, const WriteFailure& failure = {});
