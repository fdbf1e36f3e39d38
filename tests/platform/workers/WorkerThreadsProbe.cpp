// A program cut down to an application object and one piece of work on the shared worker
// threads that measures a text, as the scheme pictures of a document do. It prints how many
// threads the process has with the application object made, and how many are left once it is
// destroyed.
#include "platform/WorkerPool.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include <chrono>
#include <iostream>
#include <optional>
#include <thread>

namespace {

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

}  // namespace

int main(int argc, char** argv)
{
    std::optional<QGuiApplication> application(std::in_place, argc, argv);
    // A thread started and ended first, so that any helper thread of the C library or of a
    // sanitizer that the first thread brings is counted already.
    std::thread([] {}).join();
    const int withApplication = threadCount();
    const int height = WorkerPool::shared().run([] { return QFontMetrics(QFont(QStringLiteral("DejaVu Sans"))).height(); }).get();
    application.reset();
    // A thread that has finished its work is gone from the process a moment later.
    for (int waited = 0; waited < 2000 && threadCount() > withApplication; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::cout << withApplication << ' ' << threadCount() << ' ' << (height > 0) << std::endl;
    return 0;
}
