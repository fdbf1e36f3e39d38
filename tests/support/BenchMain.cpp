#include "OffscreenDesktop.h"
#include "platform/QtWorkerThreads.h"
#include "platform/ThreadMemory.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// main() of every benchmark program: an offscreen application object on a desktop's screen (for
// text codecs, pictures, the SQL drivers and the windows whose handlers are measured), then
// Google Benchmark.
int main(int argc, char** argv)
{
    BoundThreadMemory();
    UseOffscreenDesktop();
    QApplication application(argc, argv);
    KeepQtWorkerThreads();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
