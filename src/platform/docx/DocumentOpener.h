#pragma once

#include <QString>

#include <functional>

// Shows a saved document file to the user (the desktop's default application for it).
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // Starts showing the file. `failed`, when given, is called when nothing could show it: at
    // once when nothing could be started for it, or a moment later, from the event loop, when
    // the desktop's opener ends saying it found no application for it. Never after the opener
    // itself has gone.
    virtual void Open(const QString& path, std::function<void()> failed) = 0;
};
