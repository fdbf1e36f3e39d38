// A bare Qt window's start, the measure the programs' start is compared with: an application
// object and an empty main window of the programs' size, shown and painted, then the end. Like
// the programs, it links no test library.
#include <QApplication>
#include <QMainWindow>
#include <QElapsedTimer>
#include <QWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(1024, 740);
    window.show();
    QElapsedTimer waiting;
    waiting.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waiting.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QCoreApplication::processEvents();
    return waiting.elapsed() < 10000 ? 0 : 1;
}
