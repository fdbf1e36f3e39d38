/*
 * Starts a program of the family. It sets up the application object, its Russian texts and font,
 * then creates the four windows. The main window's construction runs the start-up pass, whose
 * outcome decides whether the other three windows are made and whether the message loop runs at
 * all.
 */
#include "ProgramMain.h"

#include "ProgramAppearance.h"
#include "ProgramApplication.h"
#include "StartupEnvironment.h"
#include "TForm1.h"
#include "TForm4.h"
#include "TForm5.h"
#include "TForm7.h"
#include "platform/Edition.h"
#include "platform/QtWorkerThreads.h"
#include "platform/ThreadMemory.h"
#include "platform/KeptMemory.h"
#include "platform/InstanceGuard.h"

ProgramWindows::ProgramWindows() = default;
ProgramWindows::ProgramWindows(ProgramWindows&&) noexcept = default;
ProgramWindows::~ProgramWindows() = default;

bool ProgramWindows::shouldRun() const
{
    return Form1 && Form1->startupOutcome() == StartupOutcome::Run;
}

ProgramWindows CreateProgramWindows(const Edition& edition, const StartupEnvironment& environment)
{
    LimitKeptMemory();
    ProgramWindows windows;
    windows.Form1 = std::make_unique<TForm1>(edition, environment);
    // After a halt only Form1 exists, and shouldRun is false because its outcome is not Run.
    if (windows.Form1->startupOutcome() == StartupOutcome::Halt)
        return windows;
    windows.Form5 = std::make_unique<TForm5>();
    // The new-system dialog gets one of two model-name lists, chosen by whether the edition is
    // quick.
    windows.Form4 = std::make_unique<TForm4>(edition.isQuick()
                                                 ? QStringList{QStringLiteral("QT MAX III"), QStringLiteral("QT MAX II")}
                                                 : QStringList{QStringLiteral("QT MAX III"), QStringLiteral("QT MAX IV")});
    windows.Form7 = std::make_unique<TForm7>();
    // Form1 keeps plain pointers to the other windows; ProgramWindows owns them, so all four live
    // as long as one another.
    windows.Form1->setForms(windows.Form5.get(), windows.Form4.get(), windows.Form7.get());
    return windows;
}

int ProgramMain(const Edition& edition, int argc, char** argv)
{
    BoundThreadMemory();  // before Qt makes its first threads
    // Declared before the guard and the windows, so the windows are destroyed before the
    // application object.
    ProgramApplication application(argc, argv);
    KeepQtWorkerThreads();
    // The name only: a display name would be added to every window title after the caption.
    QApplication::setApplicationName(edition.applicationTitle);
    InstallQtRussianTexts();
    UseProgramFont();

    InstanceGuard guard;
    ProgramWindows windows = CreateProgramWindows(edition, StartupEnvironment::fromSystem(guard));
    // Nothing is shown and the exit code is 0 when the start-up halted or asked for anything but
    // Run.
    if (!windows.shouldRun())
        return 0;
    // A start-up that stopped before its check has not registered the title yet.
    if (!guard.registered())
        guard.registerTitle(edition.applicationTitle);
    windows.Form1->show();
    return application.exec();
}
