// The quick editions' candidate list on the demo catalogue of edition 2: every indoor unit rated
// at a system's own conditions (the plain listing), and the same list shown in the grid Ob with
// its buttons, without painting. The system holds two units and its outdoor unit.
#include "../selection/NoOtherTabs.h"
#include "TestCatalogue.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLoader.h"
#include "quick/QuickCandidates.h"
#include "quick/QuickEditionRules.h"
#include "quick/QuickSystems.h"
#include "quick/QuickUnits.h"
#include "quick/ui/QuickSelectionTab.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

const QuickEditionRules& rules = QuickEditionRules::forEdition(EditionId::PeloraQuick);

QString demoCatalogue() { return QDir(QStringLiteral(VRF_PROGRAM_DIR)).filePath(QStringLiteral("2.mdb")); }

// A copy of the demo catalogue in the folder with `count` indoor units.
QString largeCatalogue(const QTemporaryDir& folder, int count)
{
    const QString path = folder.filePath(QStringLiteral("large.mdb"));
    TestCatalogue::copyWithIndoorUnits(demoCatalogue(), path, QStringLiteral("PW-56A"), count);
    return path;
}

// A system of the units PW-56A and PW-71A on the outdoor unit PRV-224S4 at 24 °C, 30 °C and 50 %.
class DemoSystem {
public:
    explicit DemoSystem(const QString& cataloguePath = demoCatalogue()) : catalogue_(cataloguePath, NumberFormat())
    {
        catalogue_.tables = LoadCatalogueTables(catalogue_, IndoorModelOrder::ByModel);
        AppendQuickSystem(project_, selection_, QString());
        for (const char* model : {"PW-56A", "PW-71A"})
            AddQuickUnit(project_, selection_, catalogue_.tables, ChosenUnit{model, {}, 0, 0}, std::nullopt, rules);
        ApplyQuickOutdoorUnit(catalogue_, project_, selection_, QStringLiteral("PRV-224S4"), rules);
    }

    Catalogue catalogue_;
    Project project_;
    Selection selection_;
};

void RateEveryUnitAtTheSystemsConditions(benchmark::State& state)
{
    DemoSystem demo;
    const TSystema& system = demo.project_.Systems[0];
    for (auto _ : state) {
        const CandidateListing listing = ListQuickCandidates(system, demo.catalogue_.tables, -1, QuickCandidateFilter{},
                                                             PlannedLoad{}, 2500, NumberFormat());
        benchmark::DoNotOptimize(listing.rows.size());
    }
    state.SetLabel(std::to_string(demo.catalogue_.tables.IndoorModels.size()) + " units");
}
BENCHMARK(RateEveryUnitAtTheSystemsConditions)->Unit(benchmark::kMicrosecond);

void FillTheCandidateGrid(benchmark::State& state)
{
    DemoSystem demo;
    NoOtherTabs links(-1);
    QWidget units;
    units.resize(1000, 590);
    QuickSelectionTab tab(units, QuickSelectionTabContext{demo.project_, demo.selection_, demo.catalogue_, links,
                                                          NumberFormat(), rules, 0});
    for (auto _ : state)
        tab.ShowTabl(0, -1);
}
BENCHMARK(FillTheCandidateGrid)->Unit(benchmark::kMicrosecond);

// A catalogue of many indoor units (the argument) listed in the grid with a button on every
// row, as the quick editions do at start for their first system: the first listing, which
// makes the buttons, with the events it posts handled as the window's event loop would.
void ListALargeCatalogue(benchmark::State& state)
{
    const QTemporaryDir folder;
    DemoSystem demo(largeCatalogue(folder, int(state.range(0))));
    NoOtherTabs links(-1);
    QWidget units;
    units.resize(1000, 590);
    QuickSelectionTab tab(units, QuickSelectionTabContext{demo.project_, demo.selection_, demo.catalogue_, links,
                                                          NumberFormat(), rules, 0});
    for (auto _ : state) {
        tab.ShowTabl(0, -1);
        QCoreApplication::processEvents();
    }
    state.SetLabel(std::to_string(demo.catalogue_.tables.IndoorModels.size()) + " units");
}
BENCHMARK(ListALargeCatalogue)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
