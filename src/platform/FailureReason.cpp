/*
 * Turns errno values, Qt's file errors and caught exceptions into Russian reasons for the user.
 * SystemErrorReason gives a lower-case phrase meant to follow a colon. sentence() turns such a
 * phrase into a line of its own, and SystemErrorSentence, ReplaceRefusal and FailureReason all
 * build on it. An empty result means that no reason is known or that nothing stands in the way.
 */
#include "FailureReason.h"

#include "Errors.h"
#include "messages.h"

#include <QFileInfo>

#include <cerrno>
#include <new>
#include <system_error>

namespace {

// A phrase made a sentence: its first letter capital, a full stop after it.
QString sentence(const QString& phrase)
{
    // An empty phrase stays empty with no full stop added, so callers can still test isEmpty().
    // For example, "файл занят" becomes "Файл занят.".
    return phrase.isEmpty() ? phrase : phrase.front().toUpper() + phrase.mid(1) + QLatin1Char('.');
}

}  // namespace

QString SystemErrorReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
        return QStringLiteral("на диске нет места");
    case EDQUOT:
        return QStringLiteral("превышена дисковая квота");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет права на запись");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case ENOMEM:
        return QStringLiteral("недостаточно памяти");
    case EFBIG:
        return QStringLiteral("файл превысил допустимый размер");
    case ENOENT:
        return QStringLiteral("папка не существует");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case EISDIR:
        return QStringLiteral("под этим именем находится папка");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("файл занят");
    default:
        // A code not listed here is named by its number: 71 gives "системная ошибка с кодом 71".
        return QStringLiteral("системная ошибка с кодом %1").arg(errorNumber);
    }
}

QString SystemErrorSentence(int errorNumber)
{
    return sentence(SystemErrorReason(errorNumber));
}

QString ReplaceRefusal(const QString& path)
{
    const QFileInfo file(path);
    // The folder test has to come before isFile, because a folder also fails isFile and would
    // otherwise get the vaguer sentence below. A path with nothing under it fails both tests and
    // gets that vaguer sentence.
    if (file.isDir())
        return SystemErrorSentence(EISDIR);
    if (!file.isFile())
        return sentence(QStringLiteral("это не обычный файл"));
    // The folder is tested rather than the file itself, because putting a new file in place means
    // writing into the folder.
    if (!QFileInfo(file.absolutePath()).isWritable())
        return sentence(PlatformMessages::folderNotWritable);
    return {};
}

QString FileErrorReason(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError:
        return {};
    case QFileDevice::ReadError:
        return QStringLiteral("ошибка чтения");
    case QFileDevice::WriteError:
        return QStringLiteral("ошибка записи");
    case QFileDevice::ResourceError:
        return QStringLiteral("не хватает места на диске или памяти");
    case QFileDevice::OpenError:
        return QStringLiteral("файл не открывается");
    case QFileDevice::PermissionsError:
        return QStringLiteral("нет права доступа");
    case QFileDevice::RemoveError:
        return QStringLiteral("файл не удаляется");
    case QFileDevice::RenameError:
        return QStringLiteral("файл не удалось поставить на место прежнего");
    default:
        return QStringLiteral("ошибка файла");
    }
}

QString FailureReason(const std::exception& error)
{
    // FileError derives from UserError, so it is caught here and its own message is returned
    // unchanged. Memory exhaustion is reported with the ENOMEM wording. A system_error of any
    // other category, such as an iostream error, falls through to the empty result.
    if (const auto* user = dynamic_cast<const UserError*>(&error))
        return user->message();
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return sentence(SystemErrorReason(ENOMEM));
    // On this system both categories hold the system's error numbers.
    if (const auto* system = dynamic_cast<const std::system_error*>(&error);
        system && (system->code().category() == std::generic_category()
                   || system->code().category() == std::system_category()))
        return sentence(SystemErrorReason(system->code().value()));
    return {};
}
