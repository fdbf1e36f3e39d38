#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// An error whose message is meant for the user: handlers that catch it show message() as it is.
class UserError : public std::exception {
public:
    explicit UserError(QString message)
        : message_(std::move(message)), utf8_(message_.toUtf8()) {}

    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A file could not be read or written.
class FileError : public UserError {
public:
    using UserError::UserError;
};
