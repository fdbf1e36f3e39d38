#include "SafeSave.h"

#include "messages.h"

#include <QFileInfo>

SafeSaveFile::SafeSaveFile(const QString& path) : file_(path) {}

bool SafeSaveFile::open()
{
    failed_ = !file_.open(QIODevice::WriteOnly);
    return !failed_;
}

bool SafeSaveFile::write(const char* data, qint64 size)
{
    if (!failed_ && file_.write(data, size) != size)
        failed_ = true;
    return !failed_;
}

bool SafeSaveFile::commit()
{
    // Writes are buffered: a write the disk refuses at the end shows only on the flush, and the
    // save file's commit would not notice it and put a cut file in place.
    if (failed_ || !file_.flush()) {
        file_.cancelWriting();
        return false;
    }
    return file_.commit();
}

bool SaveFileSafely(const QString& path, const QByteArray& bytes)
{
    SafeSaveFile file(path);
    return file.open() && file.write(bytes) && file.commit();
}

QString WriteFailedMessage(const QString& path, const QString& systemText)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    QString reason;
    if (!folder.isDir())
        reason = PlatformMessages::folderMissing;
    else if (!folder.isWritable())
        reason = PlatformMessages::folderNotWritable;
    else if (file.exists() && !file.isWritable())
        reason = PlatformMessages::fileNotWritable;
    else
        reason = PlatformMessages::diskRefusedWrite(systemText);
    return PlatformMessages::fileWriteFailed(path, reason);
}
