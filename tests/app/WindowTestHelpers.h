#pragma once

#include "project/Project.h"

#include <QString>
#include <QStringList>

#include <functional>

class MessageBoxRecorder;
class QLineEdit;
class TForm1;

// The texts of the message boxes the recorder took, from the `from`-th on.
QStringList MessageTexts(const MessageBoxRecorder& boxes, qsizetype from = 0);

// Shows the main window and waits until its start-up timers (the command line's file, a quick
// edition's first system) have run and it has the focus, so that typed values are taken.
void ShowMainWindow(TForm1& form);

// The window takes input again and no operation is left showing the progress window.
void ExpectWindowUsable(TForm1& form);

// Empties the field and types the text key by key, as the keyboard would (any letters, not only
// Latin ones), with the field focused.
void TypeInto(QLineEdit* edit, const QString& text);

// Puts a small file of three bytes at the path, standing for a file the user already has.
void WriteOldFile(const QString& path);

// Expects the same systems in both projects, in order: the same name, outdoor unit and unit
// count, and whatever `more` expects of each pair (read, saved).
void ExpectSameSystems(const Project& read, const Project& saved,
                       const std::function<void(const TSystema&, const TSystema&)>& more);
