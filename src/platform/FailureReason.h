#pragma once

#include <QFileDevice>
#include <QString>

#include <exception>

// Why an operation failed, said in Russian for the user's messages; the one place that turns the
// system's error numbers, Qt's file errors and a lack of memory into words, for saving, documents,
// orders and the settings alike.

// The reason of a system error number (errno) as a phrase to go after a colon ("на диске нет
// места"); a number it does not know is named by its code.
QString SystemErrorReason(int errorNumber);

// The same as a sentence of its own ("На диске нет места.").
QString SystemErrorSentence(int errorNumber);

// Why an existing file cannot be replaced by a new one of that name, as a sentence: a folder or
// something else that is no ordinary file stands there, or its folder takes no new file; empty
// when it can be replaced.
QString ReplaceRefusal(const QString& path);

// The reason of Qt's file error, for where the system's error number is not known; empty for
// NoError.
QString FileErrorReason(QFileDevice::FileError error);

// What a failure says to the user as a line of its own: the message of a UserError, "Недостаточно
// памяти." for a lack of memory, the reason of a system error; empty for any other failure.
QString FailureReason(const std::exception& error);
