#pragma once

#include "project/Project.h"

#include <QString>
#include <QStringList>

#include <functional>

class MessageBoxRecorder;
class TForm1;

// The texts of the message boxes the recorder took, from the `from`-th on.
QStringList MessageTexts(const MessageBoxRecorder& boxes, qsizetype from = 0);

// Shows the main window and waits until its start-up timers (the command line's file, a quick
// edition's first system) have run and it has the focus, so that typed values are taken.
void ShowMainWindow(TForm1& form);

// Puts a small file of three bytes at the path, standing for a file the user already has.
void WriteOldFile(const QString& path);

// Expects the same systems in both projects, in order: the same name, outdoor unit and unit
// count, and whatever `more` expects of each pair (read, saved).
void ExpectSameSystems(const Project& read, const Project& saved,
                       const std::function<void(const TSystema&, const TSystema&)>& more);
