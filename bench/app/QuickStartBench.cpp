// A quick edition started over a catalogue of many indoor units: the main window made and
// shown, its first system created with the candidate list and a button on every row, then the
// window closed. The program folder is the build's, but for the catalogue and the own settings
// (no news feed).
#include "TestCatalogue.h"
#include "TestFiles.h"
#include "app/ProgramMain.h"
#include "app/StartupEnvironment.h"
#include "app/TForm1.h"
#include "platform/Edition.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The build's program folder with the edition's catalogue made up to `units` indoor units.
class LargeProgramFolder {
public:
    LargeProgramFolder(const Edition& edition, int units)
    {
        const QDir build(QStringLiteral(VRF_PROGRAM_DIR));
        QDir().mkpath(programDir());
        for (const QString& entry : build.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry != edition.catalogueFile && entry != QLatin1String("vrf.ini"))
                QFile::link(build.filePath(entry), QDir(programDir()).filePath(entry));
        }
        TestCatalogue::copyWithIndoorUnits(build.filePath(edition.catalogueFile),
                                           QDir(programDir()).filePath(edition.catalogueFile), QStringLiteral("PW-56A"),
                                           units);
        TestFiles::write(QDir(programDir()).filePath(QStringLiteral("vrf.ini")), "[support]\nemail=help@example.ru\n");
    }

    QString programDir() const { return dir_.filePath(QStringLiteral("program")); }

    StartupEnvironment environment() const
    {
        StartupEnvironment environment;
        environment.programDir = programDir();
        environment.dataDir = dir_.filePath(QStringLiteral("data"));
        return environment;
    }

private:
    QTemporaryDir dir_;
};

void StartAndCloseTheQuickEditionWithALargeCatalogue(benchmark::State& state)
{
    const Edition& edition = Edition::peloraQuick();
    const LargeProgramFolder folder(edition, int(state.range(0)));
    MessageBoxRecorder boxes;
    boxes.setDefaultAnswer(MessageAnswer::No);  // closing: do not save
    for (auto _ : state) {
        ProgramWindows windows = CreateProgramWindows(edition, folder.environment());
        windows.Form1->show();
        while (windows.Form1->project().Systems.empty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        windows.Form1->close();
    }
}
BENCHMARK(StartAndCloseTheQuickEditionWithALargeCatalogue)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
