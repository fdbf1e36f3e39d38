// A quick edition's real main window, shown, on a project of 30 systems of two indoor units and
// an outdoor unit each, made once through the window; every benchmark then times one of the
// user's ordinary actions on it.
#include "WindowJob.h"
#include "documents/ui/ReportsTab.h"
#include "piping/ui/PipingPage.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/ui/OptionsTab.h"
#include "selection/ui/GridCells.h"

#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace WindowActions;

constexpr int systemCount = 30;

class QuickJob : public WindowJob {
public:
    QuickJob() : WindowJob(Edition::peloraQuick(), QStringLiteral("large.rqk"))
    {
        require(QTest::qWaitFor([this] { return !form().project().Systems.empty(); }), "no first system");
        for (int i = 0; i < systemCount; ++i) {
            if (i > 0)
                page().Button1->click();
            candidateButton(QStringLiteral("PW-56A"))->click();
            candidateButton(QStringLiteral("PW-71A"))->click();
            chooseOutdoor(QStringLiteral("PRV"), QStringLiteral("PRV-224S4"));
            finishProcessing(owners());
        }
        save();
        require(form().project().Systems.size() == std::size_t(systemCount), "the project was not made");
    }

    QuickSelectionTab& page() { return *form().quickSelectionTab(); }
    TimerOwners owners() override
    {
        return {&form(), form().quickSelectionTab(), form().pipingPage(), form().optionsTab(), form().reportsTab()};
    }

    void showPage(int index) { WindowJob::showPage(*form().PC2, index); }

    // The units page in front with system `i` current.
    void showSystem(int i)
    {
        showPage(0);
        if (form().selection().CurSys != i)
            choose(*page().ComboBox1, i);
        finishProcessing(owners());
    }

    QPushButton* button(const QString& name) { return form().findChild<QPushButton*>(name); }
    void clickNode(int index) { WindowJob::clickNode(*page().Tr, index); }

private:
    // The "Добавить" button of the candidate row showing the model.
    QPushButton* candidateButton(const QString& model)
    {
        for (int row = 1; row < GridRowCount(*page().Ob); ++row)
            if (GridCell(*page().Ob, 2, row) == model)
                return button(QStringLiteral("DobK") + QString::number(row));
        throw std::runtime_error("no candidate " + model.toStdString());
    }

    void chooseOutdoor(const QString& type, const QString& model)
    {
        choose(*page().ComboBox5, type);
        for (int row = 1; row <= page().NiceGrid1->rowCount(); ++row)
            if (GridCell(*page().NiceGrid1, 1, row) == model) {
                button(QStringLiteral("Vib") + QString::number(row - 1))->click();
                return;
            }
        throw std::runtime_error("no outdoor unit " + model.toStdString());
    }
};

QuickJob& job()
{
    return MadeOnce<QuickJob>();
}

// A page entered from another: units (0), scheme (1), options (2), reports (3); the argument is
// from * 10 + to.
void QuickSwitchThePage(benchmark::State& state)
{
    QuickJob& quick = job();
    quick.showSystem(2);
    TimePageSwitches(state, quick, *quick.form().PC2, [&quick](int page) { quick.showPage(page); });
}
BENCHMARK(QuickSwitchThePage)->Apply(ThreePagesAndBack)->Unit(benchmark::kMillisecond)->UseManualTime();

void QuickChooseAnotherSystem(benchmark::State& state)
{
    QuickJob& quick = job();
    quick.showSystem(0);
    TimeSystemChoices(state, quick, *quick.page().ComboBox1);
}
BENCHMARK(QuickChooseAnotherSystem)->Unit(benchmark::kMillisecond)->UseManualTime();

// A unit added ("Добавить" of the first candidate), replaced by the second ("Заменить") and
// deleted ("Удалить"); each timed on its own, the steps before it not.
void QuickAddReplaceAndDeleteAUnit(benchmark::State& state)
{
    QuickJob& quick = job();
    quick.showSystem(7);
    const auto lastUnit = [&quick] { return quick.system(7).Blocks.back().TreeNode; };
    const UnitSteps steps{[&] { click(quick.button(QStringLiteral("DobK1"))); },
                          [&] { quick.clickNode(lastUnit()); },
                          [&] { click(quick.button(QStringLiteral("ZamK2"))); },
                          [&] { click(quick.page().Button3); }};
    for (auto _ : state) {
        TimeUnitStep(state, quick, int(state.range(0)), steps);
        require(quick.system(7).UnitCount == 2, "the unit was not deleted");
    }
}
BENCHMARK(QuickAddReplaceAndDeleteAUnit)->ArgName("add0_replace1_delete2")->DenseRange(0, 2)->Unit(
    benchmark::kMillisecond)->UseManualTime();

void QuickSaveTheProject(benchmark::State& state)
{
    QuickJob& quick = job();
    quick.showSystem(0);
    TimeSavingOrOpening(state, quick, false, systemCount);
}
BENCHMARK(QuickSaveTheProject)->Unit(benchmark::kMillisecond)->UseManualTime();

void QuickOpenTheProject(benchmark::State& state)
{
    QuickJob& quick = job();
    quick.showSystem(0);
    TimeSavingOrOpening(state, quick, true, systemCount);
}
BENCHMARK(QuickOpenTheProject)->Unit(benchmark::kMillisecond)->UseManualTime();

// "Заказ Excel" into a file the dialog names, the old file overwritten.
void QuickWriteTheExcelOrder(benchmark::State& state)
{
    QuickJob& quick = job();
    quick.showPage(3);
    QTemporaryDir out;
    quick.boxes().setDefaultAnswer(MessageAnswer::Yes);
    for (auto _ : state) {
        quick.dialogs().queueAnswer(out.filePath(QStringLiteral("order.xlsx")));
        timeAction(state, quick.owners(), [&] { quick.form().reportsTab()->ktBevelButton4->click(); });
        require(QFile::exists(out.filePath(QStringLiteral("order.xlsx"))), "no order written");
    }
    quick.boxes().setDefaultAnswer(MessageAnswer::Ok);
}
BENCHMARK(QuickWriteTheExcelOrder)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
