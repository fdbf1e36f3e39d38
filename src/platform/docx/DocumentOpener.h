#pragma once

#include <QString>

// Shows a saved document file to the user (the desktop's default application for it).
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // False when nothing could be started for the file.
    virtual bool Open(const QString& path) = 0;
};
