#include <QGuiApplication>

#include <benchmark/benchmark.h>

// main() of every benchmark program: an offscreen application object (for text codecs,
// pictures and the SQL drivers), then Google Benchmark.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
