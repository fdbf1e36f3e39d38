// The planner's real main window, shown, on a project of 200 offices in 30 systems of six or
// seven rooms with one indoor unit each and an outdoor unit: the project is made once through
// the window as a user makes it, saved, and every benchmark then times one of the user's
// ordinary actions on it (each from the event to the end of its processing, painting included).
#include "WindowJob.h"
#include "documents/ui/ReportsTab.h"
#include "heatgain/ui/HeatGainTab.h"
#include "piping/SchemeLayout.h"
#include "piping/ui/PipingPage.h"
#include "piping/ui/SchemeView.h"
#include "selection/ui/InformationTab.h"
#include "selection/ui/OptionsTab.h"
#include "selection/ui/SelectionTab.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace WindowActions;

constexpr int roomCount = 200;
constexpr int systemCount = 30;

// The planner with the large project open.
class PlannerJob : public WindowJob {
public:
    PlannerJob() : WindowJob(Edition::planner(), QStringLiteral("large.ppo"))
    {
        addRooms();
        addSystems();
        save();
        require(form().project().Systems.size() == std::size_t(systemCount), "the project was not made");
    }

    SelectionTab& selection() { return *form().selectionTab(); }
    HeatGainTab& heat() { return *form().heatGainTab(); }
    TimerOwners owners() override
    {
        return {&form(),          form().selectionTab(),   form().pipingPage(), form().heatGainTab(),
                form().optionsTab(), form().informationTab(), form().reportsTab()};
    }

    // The selection tab in front on the units page with system `i` current.
    void showSystem(int i)
    {
        showSelectionPage(0);
        if (form().selection().CurSys != i)
            choose(*selection().ComboBox1, i);
        finishProcessing(owners());
    }

    void showMainPage(int page) { showPage(*form().PC1, page); }

    void showSelectionPage(int page)
    {
        showMainPage(1);
        showPage(*form().PC2, page);
    }

    void clickNode(int index) { WindowJob::clickNode(*selection().Tr, index); }

    QPushButton* button(const QString& name) { return form().TS21->findChild<QPushButton*>(name); }

private:
    void addRooms()
    {
        for (int k = 0; k < roomCount; ++k) {
            heat().StartPom->click();
            choose(*heat().tPom, 0);
            enter(*heat().PlPom, QString::number(16 + k % 15));
        }
    }

    void addSystems()
    {
        showMainPage(1);
        require(QTest::qWaitFor([this] { return !form().project().Systems.empty(); }), "no first system");
        for (int i = 0; i < systemCount; ++i) {
            if (i > 0)
                selection().Button1->click();
            const int rooms = i < roomCount % systemCount ? roomCount / systemCount + 1 : roomCount / systemCount;
            for (int k = 0; k < rooms; ++k) {
                button(QStringLiteral("Dob1"))->click();
                button(QStringLiteral("DobK1"))->click();
            }
            chooseOutdoorUnit(system(i));
            finishProcessing(owners());
        }
    }

    // The first outdoor unit of the first system type that lists one whose limits take the system.
    void chooseOutdoorUnit(const TSystema& system)
    {
        const QTableWidget& grid = *selection().NiceGrid1;
        for (int type = 0; type < selection().ComboBox5->count() && system.OutdoorModel.isEmpty(); ++type) {
            choose(*selection().ComboBox5, type);
            finishProcessing(owners());
            for (int row = 0; row < grid.rowCount() && system.OutdoorModel.isEmpty(); ++row) {
                const QStringList units = grid.item(row, 5)->text().split('/');
                const QStringList sums = grid.item(row, 6)->text().split('/');
                if (units[0].toInt() <= system.UnitCount && system.UnitCount <= units[1].toInt()
                    && sums[0].toDouble() <= system.IndexSum && system.IndexSum <= sums[1].toDouble())
                    button(QStringLiteral("Vib%1").arg(row))->click();
            }
        }
    }
};

PlannerJob& job()
{
    return MadeOnce<PlannerJob>();
}

// A page of the main page control entered from another: heat gains (0), selection (1), reports
// (2); the argument is from * 10 + to.
void SwitchTheMainPage(benchmark::State& state)
{
    PlannerJob& planner = job();
    planner.showSelectionPage(0);
    TimePageSwitches(state, planner, *planner.form().PC1, [&planner](int page) { planner.showMainPage(page); });
}
BENCHMARK(SwitchTheMainPage)->Arg(1)->Arg(10)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond)->UseManualTime();

// A page of the selection entered from the units page: information (1), scheme (2), options (3);
// and back to the units page from that page (arguments 10, 20, 30).
void SwitchTheSelectionPage(benchmark::State& state)
{
    PlannerJob& planner = job();
    planner.showSystem(3);
    TimePageSwitches(state, planner, *planner.form().PC2, [&planner](int page) { planner.showSelectionPage(page); });
}
BENCHMARK(SwitchTheSelectionPage)->Apply(ThreePagesAndBack)->Unit(benchmark::kMillisecond)->UseManualTime();

// Another system chosen in the list of the units page.
void ChooseAnotherSystem(benchmark::State& state)
{
    PlannerJob& planner = job();
    planner.showSystem(0);
    TimeSystemChoices(state, planner, *planner.selection().ComboBox1);
}
BENCHMARK(ChooseAnotherSystem)->Unit(benchmark::kMillisecond)->UseManualTime();

// A click on a room's node of the systems tree, then on another room's.
void ClickARoomInTheTree(benchmark::State& state)
{
    PlannerJob& planner = job();
    planner.showSystem(5);
    int k = 0;
    for (auto _ : state) {
        const TNum& room = planner.system(5).Slots[std::size_t(++k % 2 ? 1 : 4)];
        timeAction(state, planner.owners(), [&] { planner.clickNode(room.TreeNode); });
    }
}
BENCHMARK(ClickARoomInTheTree)->Unit(benchmark::kMillisecond)->UseManualTime();

// A unit added to a room ("Добавить" of the first candidate), replaced by another ("Заменить"),
// and deleted ("Удалить"); each timed on its own, the steps before it not.
void AddReplaceAndDeleteAUnit(benchmark::State& state)
{
    PlannerJob& planner = job();
    planner.showSystem(7);
    const auto room = [&planner]() -> TNum& { return planner.system(7).Slots[2]; };
    const UnitSteps steps{[&] { click(planner.button(QStringLiteral("DobK1"))); },
                          [&] { planner.clickNode(room().Blocks.back().TreeNode); },
                          [&] { click(planner.button(QStringLiteral("ZamK2"))); },
                          [&] { click(planner.selection().Button3); }};
    for (auto _ : state) {
        planner.clickNode(room().TreeNode);
        TimeUnitStep(state, planner, int(state.range(0)), steps);
        require(planner.system(7).UnitCount == 7, "the unit was not deleted");
    }
}
BENCHMARK(AddReplaceAndDeleteAUnit)->ArgName("add0_replace1_delete2")->DenseRange(0, 2)->Unit(
    benchmark::kMillisecond)->UseManualTime();

// A pipe length typed on the scheme page: a press on the pipe, the length, OK.
void TypeAPipeLength(benchmark::State& state)
{
    PlannerJob& planner = job();
    planner.showSystem(9);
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
BENCHMARK(TypeAPipeLength)->Unit(benchmark::kMillisecond)->UseManualTime();

// "Сохранить" with the dialog answered and the old file overwritten.
void SaveTheProject(benchmark::State& state)
{
    PlannerJob& planner = job();
    planner.showSystem(0);
    TimeSavingOrOpening(state, planner, false, systemCount);
}
BENCHMARK(SaveTheProject)->Unit(benchmark::kMillisecond)->UseManualTime();

// Another city chosen on the heat-gain tab: every room calculated again.
void ChangeTheCity(benchmark::State& state)
{
    PlannerJob& planner = job();
    planner.showMainPage(0);
    int k = 0;
    for (auto _ : state)
        timeAction(state, planner.owners(), [&] {
            choose(*planner.heat().City, ++k % 2 ? QStringLiteral("Сочи") : QStringLiteral("Москва"));
        });
}
BENCHMARK(ChangeTheCity)->Unit(benchmark::kMillisecond)->UseManualTime();

// A value of the current room typed on the heat-gain tab and the field left.
void EditAHeatGain(benchmark::State& state)
{
    PlannerJob& planner = job();
    planner.showMainPage(0);
    planner.heat().selectRoomRow(120);
    int k = 0;
    for (auto _ : state)
        timeAction(state, planner.owners(), [&] {
            enter(*planner.heat().EQeq, ++k % 2 ? QStringLiteral("1,2") : QStringLiteral("2,4"));
        });
}
BENCHMARK(EditAHeatGain)->Unit(benchmark::kMillisecond)->UseManualTime();

// "Открыть" with the dialog answered, the open project's changes not saved.
void OpenTheProject(benchmark::State& state)
{
    PlannerJob& planner = job();
    planner.showMainPage(0);
    TimeSavingOrOpening(state, planner, true, systemCount);
}
BENCHMARK(OpenTheProject)->Unit(benchmark::kMillisecond)->UseManualTime();

// "Сгенерировать" with every report ticked, into a file the dialog names.
void GenerateAllDocuments(benchmark::State& state)
{
    PlannerJob& planner = job();
    planner.showMainPage(2);
    ReportsTab& reports = *planner.form().reportsTab();
    for (const auto& [number, box] : reports.boxesByNumber)
        box->setChecked(true);
    QTemporaryDir out;
    FileDialogRecorder dialogs;
    planner.boxes().setDefaultAnswer(MessageAnswer::Yes);
    for (auto _ : state) {
        dialogs.queueAnswer(out.filePath(QStringLiteral("all.docx")));
        timeAction(state, planner.owners(), [&] { reports.Button2->click(); });
        require(QFile::exists(out.filePath(QStringLiteral("all.docx"))), "no document written");
    }
    planner.boxes().setDefaultAnswer(MessageAnswer::Ok);
}
BENCHMARK(GenerateAllDocuments)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
