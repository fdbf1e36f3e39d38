// The candidate list on the demo catalogue: every indoor unit rated for one room (the plain
// listing), and the same list shown on the selection page with its buttons, without painting;
// and the outdoor grid filled and rated with a system of three indoor units.
#include "NoOtherTabs.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueLoader.h"
#include "heatgain/RoomHeatGain.h"
#include "piping/PipingState.h"
#include "selection/CandidateList.h"
#include "selection/SystemRecords.h"
#include "selection/UnitChoice.h"
#include "selection/ui/SelectionTab.h"

#include <QComboBox>
#include <QDir>
#include <QTableWidget>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// An office of 30 m² in Moscow in the first slot of a system, with one wall unit placed.
class DemoProject {
public:
    DemoProject() : catalogue_(QDir(QStringLiteral(VRF_PROGRAM_DIR)).filePath(QStringLiteral("1.mdb")), NumberFormat())
    {
        catalogue_.tables = LoadCatalogueTables(catalogue_, IndoorModelOrder::ByTypeAndIndex);
        TRoom room;
        room.Number = 1;
        room.Area = 30;
        const char* orientations[4] = {"З", "С", "В", "Ю"};
        for (int k = 0; k < 4; ++k) {
            room.Walls[std::size_t(k)].Orientation = QString::fromUtf8(orientations[k]);
            room.Walls[std::size_t(k)].Kind = QLatin1Char(k == 0 ? 'n' : 's');
            room.Walls[std::size_t(k)].NeighbourCooled = 1;
        }
        project_.Rooms = {room};
        TRoomTypeCoefs coefs;
        ChCity(catalogue_, project_, QStringLiteral("Москва"), {{"1", "Офис", "Офис", ""}}, coefs, NumberFormat());
        AppendSystem(project_, selection_, QString());
        FillRoomLists(project_, selection_);
        AddRoomToSystem(project_, selection_, 1);
    }

    Catalogue catalogue_;
    Project project_;
    Selection selection_;
};

// The selection page over the demo project, never shown, with the planned load at 120 %.
struct DemoPage {
    explicit DemoPage(DemoProject& demo)
        : tab(units, scheme, SelectionTabContext{demo.project_, demo.selection_, demo.catalogue_, piping, links,
                                                 NumberFormat(), 0, QStringLiteral(VRF_PROGRAM_DIR)})
    {
        units.resize(1000, 590);
        tab.ComboBox6->addItems({"50", "60", "70", "80", "90", "100", "110", "120", "130"});
        tab.ComboBox6->setCurrentIndex(7);
    }

    PipingState piping;
    NoOtherTabs links{1};
    QWidget units, scheme;
    SelectionTab tab;
};

void RateEveryUnitForOneRoom(benchmark::State& state)
{
    DemoProject demo;
    const RatingConditions conditions{false, 7};
    for (auto _ : state) {
        const CandidateListing listing = ListCandidates(demo.project_, demo.catalogue_.tables, 0, 0, -1,
                                                        CandidateFilter{}, conditions, NumberFormat());
        benchmark::DoNotOptimize(listing.rows.size());
    }
    state.SetLabel(std::to_string(demo.catalogue_.tables.IndoorModels.size()) + " units");
}
BENCHMARK(RateEveryUnitForOneRoom)->Unit(benchmark::kMicrosecond);

void FillTheCandidateList(benchmark::State& state)
{
    DemoProject demo;
    DemoPage page(demo);
    SelectionTab& tab = page.tab;
    for (auto _ : state)
        tab.ShowTabl(0, 0, -1);
}
BENCHMARK(FillTheCandidateList)->Unit(benchmark::kMicrosecond);

// Three indoor units of indices 56, 71 and 45 in the room; the outdoor units of series QT MAX IV
// listed, each rated with them (the query, the grid with its buttons, the rating).
void FillTheOutdoorGrid(benchmark::State& state)
{
    DemoProject demo;
    for (const char* model : {"QTD-56L", "QTD-71H", "QTD-45L"})
        AddIndoorUnit(demo.project_, demo.selection_, demo.catalogue_.tables, ChosenUnit{model, {}, 0, 0});
    DemoPage page(demo);
    SelectionTab& tab = page.tab;
    tab.setComboBox4();
    // The series and the system type both name the line in the demo catalogue.
    for (QComboBox* filter : {tab.ComboBox4, tab.ComboBox5})
        filter->setCurrentIndex(filter->findText(QStringLiteral("QT MAX IV")));
    demo.selection_.CurSlot = -1;
    tab.ComboBox4Change();
    if (tab.NiceGrid1->rowCount() == 0) {
        state.SkipWithError("the demo catalogue lists no outdoor unit of the series");
        return;
    }
    for (auto _ : state)
        tab.ComboBox4Change();
    state.SetLabel(std::to_string(tab.NiceGrid1->rowCount()) + " outdoor units");
}
BENCHMARK(FillTheOutdoorGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
