#include "SafeSave.h"

#include "FailureReason.h"
#include "messages.h"

#include <QFileInfo>

#include <cerrno>

SafeSaveFile::SafeSaveFile(const QString& path) : file_(path) {}

bool SafeSaveFile::failedStep()
{
    systemError_ = errno;
    failed_ = true;
    return false;
}

bool SafeSaveFile::open()
{
    errno = 0;
    failed_ = !file_.open(QIODevice::WriteOnly);
    return failed_ ? failedStep() : true;
}

bool SafeSaveFile::write(const char* data, qint64 size)
{
    if (failed_)
        return false;
    errno = 0;
    return file_.write(data, size) == size || failedStep();
}

bool SafeSaveFile::commit()
{
    // Writes are buffered: a write the disk refuses at the end shows only on the flush, and the
    // save file's commit would not notice it and put a cut file in place.
    errno = 0;
    if (failed_ || !file_.flush()) {
        if (!failed_)
            failedStep();
        file_.cancelWriting();
        return false;
    }
    return file_.commit() || failedStep();
}

bool SaveFileSafely(const QString& path, const QByteArray& bytes, WriteFailure* failure)
{
    SafeSaveFile file(path);
    if (file.open() && file.write(bytes) && file.commit())
        return true;
    if (failure)
        *failure = file.failure();
    return false;
}

// A refusal (no right, no such place) is told apart by looking at the place: which of the
// folder and the file refused. Any other reason is the system's.
QString WriteFailedMessage(const QString& path, const WriteFailure& failure)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const int error = failure.systemError;
    const bool refused = error == 0 || error == EACCES || error == EPERM || error == ENOENT;
    QString reason;
    if (refused && !folder.isDir())
        reason = PlatformMessages::folderMissing;
    else if (refused && !folder.isWritable())
        reason = PlatformMessages::folderNotWritable;
    else if (refused && file.exists() && !file.isWritable())
        reason = PlatformMessages::fileNotWritable;
    else if (error != 0)
        reason = SystemErrorReason(error);
    else if (failure.fileError != QFileDevice::NoError)
        reason = FileErrorReason(failure.fileError);
    else
        reason = PlatformMessages::diskRefusedWrite;
    return PlatformMessages::fileWriteFailed(path, reason);
}
