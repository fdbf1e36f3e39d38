// A program's start as its main block makes it, ended once the main window waits for the user
// (a quick edition has made its first system): the process the start-up benchmark times.
// Arguments: the edition (1 the planner, 2 and 3 the quick editions), the program folder, the
// per-user folder and the cache folder.
#include "app/ProgramAppearance.h"
#include "app/ProgramApplication.h"
#include "app/ProgramMain.h"
#include "app/StartupEnvironment.h"
#include "app/TForm1.h"
#include "platform/Edition.h"

#include <QElapsedTimer>
#include <QWindow>

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    const int number = QByteArray(argv[1]).toInt();
    const Edition& edition = number == 1 ? Edition::planner() : number == 2 ? Edition::peloraQuick() : Edition::qtmaxQuick();
    ProgramApplication application(argc, argv);
    QApplication::setApplicationName(edition.applicationTitle);
    InstallQtRussianTexts();
    UseProgramFont();
    StartupEnvironment environment;
    environment.programDir = QString::fromLocal8Bit(argv[2]);
    environment.dataDir = QString::fromLocal8Bit(argv[3]);
    environment.cacheDir = QString::fromLocal8Bit(argv[4]);
    ProgramWindows windows = CreateProgramWindows(edition, environment);
    if (!windows.shouldRun())
        return 1;
    TForm1& form = *windows.Form1;
    form.show();
    const auto ready = [&form] {
        return form.windowHandle() && form.windowHandle()->isExposed()
               && (form.heatGainTab() || !form.project().Systems.empty());
    };
    QElapsedTimer waiting;
    waiting.start();
    while (!ready() && waiting.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QCoreApplication::processEvents();
    return ready() ? 0 : 1;
}
