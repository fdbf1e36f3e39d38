// The planner's real main window, shown, on projects made through the window as a user makes them
// (PlannerJob.h): 50, 200 and 800 offices in 8, 30 and 120 systems of six or seven rooms with one
// indoor unit each, and 4 systems of 16 and of 64 units. Every benchmark times one of the user's
// ordinary actions on one of them (each from the event to the end of its processing, painting
// included), named "<size>/<action>": `--benchmark_filter=Rooms800/` measures one size, which is
// then made once.
#include "DocumentMemory.h"
#include "PlannerJob.h"
#include "piping/SchemeLayout.h"

#include <benchmark/benchmark.h>

namespace {

using namespace WindowActions;

// A page of the main page control entered from another: heat gains (0), selection (1), reports
// (2); the argument is from * 10 + to.
void SwitchTheMainPage(benchmark::State& state, PlannerJob& planner)
{
    planner.showSelectionPage(0);
    TimePageSwitches(state, planner, *planner.form().PC1, [&planner](int page) { planner.showMainPage(page); });
}

// A page of the selection entered from the units page: information (1), scheme (2), options (3);
// and back to the units page from that page (arguments 10, 20, 30).
void SwitchTheSelectionPage(benchmark::State& state, PlannerJob& planner)
{
    planner.showSystem(SystemAtMost(planner, 3));
    TimePageSwitches(state, planner, *planner.form().PC2, [&planner](int page) { planner.showSelectionPage(page); });
}

// The scheme page entered after another system was chosen on the units page: two systems in turn.
void ShowTheSchemeOfAnotherSystem(benchmark::State& state, PlannerJob& planner)
{
    const auto [one, other] = TwoSystems(planner);
    int k = 0;
    for (auto _ : state) {
        planner.showSystem(++k % 2 ? one : other);
        timeAction(state, planner.owners(), [&] { clickTab(*planner.form().PC2, 2); });
    }
}

// Another system chosen in the list of the units page.
void ChooseAnotherSystem(benchmark::State& state, PlannerJob& planner)
{
    planner.showSystem(0);
    TimeSystemChoices(state, planner, *planner.selection().ComboBox1);
}

// A click on a room's node of the systems tree, then on another room's.
void ClickARoomInTheTree(benchmark::State& state, PlannerJob& planner)
{
    const int system = SystemAtMost(planner, 5);
    planner.showSystem(system);
    int k = 0;
    for (auto _ : state) {
        const TNum& room = planner.system(system).Slots[std::size_t(++k % 2 ? 1 : 4)];
        timeAction(state, planner.owners(), [&] { planner.clickNode(room.TreeNode); });
    }
}

// A unit added to a room ("Добавить" of the first candidate), replaced by another ("Заменить"),
// and deleted ("Удалить"); each timed on its own, the steps before it not.
void AddReplaceAndDeleteAUnit(benchmark::State& state, PlannerJob& planner)
{
    const int system = SystemAtMost(planner, 7);
    planner.showSystem(system);
    const int units = planner.system(system).UnitCount;
    const auto room = [&planner, system]() -> TNum& { return planner.system(system).Slots[2]; };
    const UnitSteps steps{[&] { click(planner.button(QStringLiteral("DobK1"))); },
                          [&] { planner.clickNode(room().Blocks.back().TreeNode); },
                          [&] { click(planner.button(QStringLiteral("ZamK2"))); },
                          [&] { click(planner.selection().Button3); }};
    for (auto _ : state) {
        planner.clickNode(room().TreeNode);
        TimeUnitStep(state, planner, int(state.range(0)), steps);
        require(planner.system(system).UnitCount == units, "the unit was not deleted");
    }
}

// A pipe length typed on the scheme page: a press on the pipe, the length, OK.
void TypeAPipeLength(benchmark::State& state, PlannerJob& planner)
{
    planner.showSystem(SystemAtMost(planner, 9));
    planner.showSelectionPage(2);
    PipingPage& page = *planner.form().pipingPage();
    int k = 0;
    for (auto _ : state) {
        const SchemeLayout& layout = page.layout();
        QTest::mouseClick(page.Image2, Qt::LeftButton, {},
                          QPoint(layout.columnX(layout.P) + layout.C / 2, layout.y(0)));
        const bool riser = page.Panel4->isVisible();
        require(riser || page.Panel3->isVisible(), "no pipe under the press");
        (riser ? page.MaskEdit2 : page.MaskEdit1)->setText(++k % 2 ? QStringLiteral("12") : QStringLiteral("7"));
        timeAction(state, planner.owners(), [&] { click(riser ? page.BitBtn2 : page.BitBtn1); });
    }
}

// "Сохранить" with the dialog answered and the old file overwritten.
void SaveTheProject(benchmark::State& state, PlannerJob& planner)
{
    planner.showSystem(0);
    TimeSavingOrOpening(state, planner, false);
}

// Another city chosen on the heat-gain tab: every room calculated again.
void ChangeTheCity(benchmark::State& state, PlannerJob& planner)
{
    planner.showMainPage(0);
    int k = 0;
    for (auto _ : state)
        timeAction(state, planner.owners(), [&] {
            choose(*planner.heat().City, ++k % 2 ? QStringLiteral("Сочи") : QStringLiteral("Москва"));
        });
}

// A value of the current room typed on the heat-gain tab and the field left.
void EditAHeatGain(benchmark::State& state, PlannerJob& planner)
{
    planner.showMainPage(0);
    planner.heat().selectRoomRow(std::min(120, planner.size().rooms));
    int k = 0;
    for (auto _ : state)
        timeAction(state, planner.owners(), [&] {
            enter(*planner.heat().EQeq, ++k % 2 ? QStringLiteral("1,2") : QStringLiteral("2,4"));
        });
}

// "Открыть" with the dialog answered, the open project's changes not saved.
void OpenTheProject(benchmark::State& state, PlannerJob& planner)
{
    planner.showMainPage(0);
    TimeSavingOrOpening(state, planner, true);
}

// "Сгенерировать" with every report ticked, into a file the dialog names.
void GenerateAllDocuments(benchmark::State& state, PlannerJob& planner)
{
    TimeAllDocuments(state, planner, [&planner] { planner.showMainPage(2); });
}

// The same fifteen times, with the program's resident size after the first and the last run and
// the peak of the first (DocumentMemory.h); run it alone for the figures of a fresh program.
void GenerateAllDocumentsFifteenTimes(benchmark::State& state, PlannerJob& planner)
{
    MeasureDocumentMemory(state, planner, [&planner] { planner.showMainPage(2); });
}

void PlannerActions(const SizedRegistration<PlannerJob>& add)
{
    add("SwitchTheMainPage", SwitchTheMainPage)->Arg(1)->Arg(10)->Arg(2)->Arg(20);
    add("SwitchTheSelectionPage", SwitchTheSelectionPage)->Apply(ThreePagesAndBack);
    add("ShowTheSchemeOfAnotherSystem", ShowTheSchemeOfAnotherSystem);
    add("ChooseAnotherSystem", ChooseAnotherSystem);
    add("ClickARoomInTheTree", ClickARoomInTheTree);
    add("AddReplaceAndDeleteAUnit", AddReplaceAndDeleteAUnit)->ArgName("add0_replace1_delete2")->DenseRange(0, 2);
    add("TypeAPipeLength", TypeAPipeLength);
    add("SaveTheProject", SaveTheProject);
    add("ChangeTheCity", ChangeTheCity);
    add("EditAHeatGain", EditAHeatGain);
    add("OpenTheProject", OpenTheProject);
    add("GenerateAllDocuments", GenerateAllDocuments);
    add("GenerateAllDocumentsFifteenTimes", GenerateAllDocumentsFifteenTimes)->Iterations(DocumentRunsInADay);
}

[[maybe_unused]] const bool registered = RegisterForSizes<PlannerJob>(PlannerSizes(), PlannerActions);

}  // namespace
