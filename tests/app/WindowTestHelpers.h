#pragma once

#include "project/Project.h"

#include <QString>
#include <QStringList>

#include <functional>

class FileDialogRecorder;
class MessageBoxRecorder;
class OptionsTab;
class QLineEdit;
class QTabWidget;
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

// Types the text into the field as TypeInto does and presses Enter.
void EnterInto(QLineEdit* edit, const QString& text);

// Puts a small file of three bytes at the path, standing for a file the user already has.
void WriteOldFile(const QString& path);

// Expects the same systems in both projects, in order: the same name, outdoor unit and unit
// count, and whatever `more` expects of each pair (read, saved).
void ExpectSameSystems(const Project& read, const Project& saved,
                       const std::function<void(const TSystema&, const TSystema&)>& more);

// Expects the same units in both systems: the same rooms, each with units of the same models,
// and the same units of the system itself (the quick editions'), with their models and places.
void ExpectSameUnits(const TSystema& a, const TSystema& b);

// Clicks the tab of the page as the user does (the page-change guards run); on the scheme page,
// waits for its drawing.
void ClickTab(TForm1& form, QTabWidget& tabs, int index);

// Types a quantity into the first editable quantity cell of the options page, as the user does,
// ending with Enter; `code`, when given, gets that option's code.
void TypeOptionQuantity(OptionsTab& options, const QString& quantity, QString* code = nullptr);
// Types a quantity into the quantity cell of the option of that code, as the user does.
void TypeOptionQuantityOf(OptionsTab& options, const QString& code, const QString& quantity);

// Opens the length panel of the pipe of the first unit row of the scheme page in front, as a
// press on the pipe does, and gives its edit; null when no panel opened.
QLineEdit* OpenFirstPipeLength(TForm1& form);

// Gives the pipe of the first unit row of the scheme page in front a length, as the user does:
// a press on the pipe, the length typed, OK.
void TypeFirstPipeLength(TForm1& form, const QString& length);

// "Сгенерировать" with the desktop's own opener standing in for the real one: when it succeeds
// nothing is said; when it finds no application for the document (it exits 3) or cannot be
// started, the user is told where the document was written, as when there is no opener at all.
// The document is written in every case. The window must use the desktop's opener and write
// documents without refusing its project.
void ExpectAFailingDesktopOpenerNamed(TForm1& form);

// Opens the project file of another program of the family into `folder`'s copy of the fixture,
// with the Open button and as the command line names it, and expects each refused with the
// message naming `program`: the open project, its name and the window's caption stay.
void ExpectOtherProgramsFileRefused(TForm1& form, FileDialogRecorder& dialogs, const QString& fixture,
                                    const QString& folder, const QString& program);
