// Saving and reading a large project file: 200 rooms and 30 systems of six to seven rooms with
// one indoor unit each.
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "project/SchemeShapes.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Every save and read uses this one comma format, so the file is read back in the format it was
// written in.
const NumberFormat comma(QLatin1Char(','));

TRoom room(int k)
{
    TRoom r;
    r.Number = k + 1;
    r.Name = QStringLiteral("Помещение %1").arg(k + 1);
    r.RoomType = 1;
    r.Area = 12.5 + k;
    r.Height = 3;
    r.RoomTemp = 24;
    r.OutdoorTemp = 32;
    // Values such as 1/3 for k = 0 and 1/7 for k = 4 put numbers with endless decimals into the
    // file.
    r.LoadK1 = 1.0 / (k + 3);
    for (TWall& wall : r.Walls) {
        wall.Length = 4.2;
        wall.Kind = QLatin1Char('n');
        wall.Orientation = QStringLiteral("ЮЗ");
    }
    for (int p = 0; p < 20; ++p)
        r.Outline1[std::size_t(p)] = {p * 7 - 70, 35 - p * 3};
    return r;
}

TSystema system(int i, int firstRoom, int rooms)
{
    TSystema s;
    s.Name = QStringLiteral("Система %1").arg(i + 1);
    s.Series = QStringLiteral("QT MAX VI");
    s.OutdoorModel = QStringLiteral("QTO-280");
    for (int k = 0; k < rooms; ++k) {
        TNum slot;
        slot.Room = firstRoom + k;
        TBlocks unit;
        unit.Mod = QStringLiteral("QTW-28");
        unit.Ind = 28;
        for (std::size_t c = 0; c < unit.Coefs.size(); ++c)
            unit.Coefs[c] = 0.001L * Extended(c + 1) / 3;
        slot.Blocks.push_back(unit);
        slot.VerdictText = QStringLiteral("Система кондиционирования подобрана оптимально");
        s.Slots.push_back(slot);
    }
    s.UnitCount = rooms;
    s.OptCodes = QStringLiteral("2301005;2500105;4000001");
    s.OptQuantities = QStringLiteral("1;2,5;1");
    FitSchemeMatricesForSaving(s);
    return s;
}

Project largeProject()
{
    Project project;
    project.City.CityIndex = 12;
    for (int k = 0; k < 200; ++k)
        project.Rooms.push_back(room(k));
    // first counts the rooms already handed out. 20 systems of 7 and 10 of 6 take 140 + 60 = 200
    // rooms, so each room index from 0 to 199 goes to exactly one system.
    for (int i = 0, first = 0; i < 30; ++i) {
        const int rooms = i < 20 ? 7 : 6;
        project.Systems.push_back(system(i, first, rooms));
        first += rooms;
    }
    return project;
}

void SaveLargeProject(benchmark::State& state)
{
    const Project project = largeProject();
    // The temporary folder and the file in it are removed when the benchmark returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.ppo"));
    for (auto _ : state)
        SaveInPpo(path, project, ProjectFileTexts{}, comma);
}
BENCHMARK(SaveLargeProject)->Unit(benchmark::kMillisecond);

// The lines alone, without encoding and writing them.
void FormatLargeProject(benchmark::State& state)
{
    const Project project = largeProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectFileLines(project, ProjectFileTexts{}, comma));
}
BENCHMARK(FormatLargeProject)->Unit(benchmark::kMillisecond);

void OpenLargeProject(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.ppo"));
    // The file is written once before timing starts, so the loop measures only reading.
    SaveInPpo(path, largeProject(), ProjectFileTexts{}, comma);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadProjectFile(path, comma));
}
BENCHMARK(OpenLargeProject)->Unit(benchmark::kMillisecond);

}  // namespace
