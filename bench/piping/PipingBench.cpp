// The piping computation of one system of 8, 32 and 64 indoor units, as the scheme tab runs it
// on every redraw: the whole computation with its catalogue reads, on small rules of our own
// and on the rules of the demo catalogue the build lays out.
#include "PipingFixtures.h"
#include "piping/PipingError.h"
#include "piping/RefnetRules.h"
#include "piping/SchemeDrawing.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace {

// Units of indices 28 … 140; row r ≥ 1 turns up into column r mod 5 (or the default column 0),
// every section has a length, and the unit pipes have a threshold rule on the longest path.
TSystema benchSystem(int units, bool staggered)
{
    std::vector<double> indices;
    for (int r = 0; r < units; ++r)
        indices.push_back(28 + 28 * (r % 5));
    TSystema s = schemeSystem(indices);
    for (int r = 1; r < units && staggered; ++r)
        turnUpInto(s, r, std::min(r % 5, units - 2));
    for (int r = 0; r < units; ++r)
        for (int j = 0; j < units - 1; ++j)
            s.HLengths[r][j] = 2.5;
    for (int r = 0; r + 1 < units; ++r)
        for (int j = 0; j < units - 1; ++j)
            s.VLengths[r][j] = 1.5;
    s.MainLength = 20;
    return s;
}

std::vector<RuleRow> benchRules()
{
    std::vector<RuleRow> rules = standardRules();
    for (RuleRow& r : rules) {
        if (r.kind == QLatin1String("DL_ind")) {
            r.rule1 = QStringLiteral("1");
            r.limit1 = QStringLiteral("90");
            r.code1 = QStringLiteral("'3112700'");
            r.name1 = QStringLiteral("'12.7'");
        }
    }
    return rules;
}

void ComputePipeSchemeOfUnits(benchmark::State& state)
{
    PortSizes sizes = everySize();
    sizes.liquid[0] = {9.5, 12.7};
    PipingCatalogue db(benchRules(), sizes,
                       QStringLiteral("INSERT INTO NewReducer (Code, PipeDia, JointDia) VALUES ('2570000', 6.4, 9.5);"
                                      "INSERT INTO Reducer (CodeRef, Type, OD, ID, Numb) VALUES "
                                      "('2301005', 1, 9.5, 6.4, 0), ('2302005', 1, 9.5, 6.4, 0);"));
    TSystema system = benchSystem(int(state.range(0)), state.range(1) != 0);
    PipingState piping;
    for (auto _ : state) {
        ComputePipeScheme(system, db.catalogue(), piping);
        benchmark::DoNotOptimize(piping.SchemeCodes);
    }
    state.SetLabel(state.range(1) != 0 ? "staggered layout" : "default layout");
}
BENCHMARK(ComputePipeSchemeOfUnits)
    ->ArgsProduct({{8, 32, 64}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The largest outdoor unit of the QT MAX demo catalogue with indoor units of indices 15, 22 and
// 28 in turn, every section 3 m long (the unit pipes 12 m, past the catalogue's 10 m cap on
// their size) and a main line of 40 m.
TSystema demoSystem(int units, bool staggered)
{
    std::vector<double> indices;
    for (int r = 0; r < units; ++r)
        indices.push_back(std::vector<double>{15, 22, 28}[std::size_t(r % 3)]);
    TSystema s = schemeSystem(indices);
    s.Series = QStringLiteral("QT MAX IV");
    s.OutdoorModel = QStringLiteral("QTM4-1120");
    for (int r = 1; r < units && staggered; ++r)
        turnUpInto(s, r, std::min(r % 5, units - 2));
    for (int r = 0; r < units; ++r)
        for (int j = 0; j < units - 1; ++j)
            s.HLengths[r][j] = j == units - 2 ? 12 : 3;
    for (int r = 0; r + 1 < units; ++r)
        for (int j = 0; j < units - 1; ++j)
            s.VLengths[r][j] = 3;
    s.MainLength = 40;
    return s;
}

void ComputePipeSchemeOnDemoCatalogue(benchmark::State& state)
{
    Catalogue catalogue(QDir(QStringLiteral(VRF_PROGRAM_DIR)).filePath(QStringLiteral("1.mdb")), NumberFormat());
    catalogue.tables = LoadCatalogueTables(catalogue, IndoorModelOrder::ByTypeAndIndex);
    TSystema system = demoSystem(int(state.range(0)), state.range(1) != 0);
    PipingState piping;
    try {
        ComputePipeScheme(system, catalogue, piping);
    } catch (const PipingError& error) {
        state.SkipWithError(error.what());
        return;
    }
    for (auto _ : state) {
        ComputePipeScheme(system, catalogue, piping);
        benchmark::DoNotOptimize(piping.SchemeCodes);
    }
    state.SetLabel(state.range(1) != 0 ? "staggered layout" : "default layout");
}
BENCHMARK(ComputePipeSchemeOnDemoCatalogue)
    ->ArgsProduct({{8, 32, 64}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A project of one demo-catalogue system of `units` units in the staggered layout, computed once.
struct DemoScheme {
    explicit DemoScheme(int units)
        : catalogue(QDir(QStringLiteral(VRF_PROGRAM_DIR)).filePath(QStringLiteral("1.mdb")), NumberFormat())
    {
        catalogue.tables = LoadCatalogueTables(catalogue, IndoorModelOrder::ByTypeAndIndex);
        project.Systems.push_back(demoSystem(units, true));
    }

    // Computes the scheme; a computation error skips the benchmark and gives false.
    bool compute(benchmark::State& state)
    {
        try {
            ComputePipeScheme(project.Systems[0], catalogue, piping);
            return true;
        } catch (const PipingError& error) {
            state.SkipWithError(error.what());
            return false;
        }
    }

    Catalogue catalogue;
    Project project;
    PipingState piping;
};

// One redraw of the scheme tab on the demo catalogue: the computation and the on-screen picture
// (range(1) = 0), or the picture alone (1); range(2) = 2 draws at half scale. Each redraw paints
// into the memory of the picture before it, as the tab does.
void RedrawSchemeOnDemoCatalogue(benchmark::State& state)
{
    DemoScheme demo(int(state.range(0)));
    const bool computing = state.range(1) == 0;
    const int scale = int(state.range(2));
    if (!demo.compute(state))
        return;
    QImage shown;
    for (auto _ : state) {
        if (computing)
            ComputePipeScheme(demo.project.Systems[0], demo.catalogue, demo.piping);
        SchemePicture drawn = DrawPipeSchemeOnScreen(demo.project, 0, demo.piping.JointNames, scale,
                                                     EditionId::Planner, NumberFormat(), std::move(shown));
        shown = std::move(drawn.image);
        benchmark::DoNotOptimize(shown);
    }
    state.SetLabel(QStringLiteral("%1%2").arg(computing ? "compute and draw" : "draw only",
                                              scale == 2 ? ", half scale" : "").toStdString());
}
BENCHMARK(RedrawSchemeOnDemoCatalogue)
    ->ArgsProduct({{8, 32, 64}, {0, 1}, {1}})
    ->Args({64, 0, 2})
    ->Unit(benchmark::kMillisecond);

// The report's picture of the same systems, with the joints' designations read from the catalogue.
void DrawReportSchemeOnDemoCatalogue(benchmark::State& state)
{
    DemoScheme demo(int(state.range(0)));
    if (!demo.compute(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DrawPipeSchemeToBitmap(demo.catalogue, demo.project, 0, EditionId::Planner, NumberFormat()));
}
BENCHMARK(DrawReportSchemeOnDemoCatalogue)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

// The fixed part of every computation: reading the series' seventeen rules.
void LoadRulesOfOneSeries(benchmark::State& state)
{
    PipingCatalogue db(benchRules());
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadRefnetRules(db.catalogue(), QStringLiteral("S")));
}
BENCHMARK(LoadRulesOfOneSeries)->Unit(benchmark::kMicrosecond);

}  // namespace

