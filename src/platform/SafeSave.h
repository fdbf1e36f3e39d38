#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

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

private:
    QSaveFile file_;
    bool failed_ = false;
};

// Writes the bytes as the whole file at the path, as SafeSaveFile does; false on any failure.
bool SaveFileSafely(const QString& path, const QByteArray& bytes);

// The message of a write to the path that failed, naming the file and, as far as it can be told
// afterwards, why: a missing folder, a folder that takes no new files, a file that refuses
// writing; otherwise the disk's refusal, with the system's words when they are known.
QString WriteFailedMessage(const QString& path, const QString& systemText = {});
