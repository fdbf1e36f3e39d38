// A quick edition's real main window, shown, on projects of 30 and 120 systems of two indoor
// units and an outdoor unit each, made through the window (QuickJob.h); every benchmark times
// one of the user's ordinary actions on one of them, named "<size>/<action>".
#include "DocumentMemory.h"
#include "QuickJob.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace WindowActions;

// A page entered from another: units (0), scheme (1), options (2), reports (3); the argument is
// from * 10 + to.
void QuickSwitchThePage(benchmark::State& state, QuickJob& quick)
{
    quick.showSystem(2);
    TimePageSwitches(state, quick, *quick.form().PC2, [&quick](int page) { quick.showPage(page); });
}

void QuickChooseAnotherSystem(benchmark::State& state, QuickJob& quick)
{
    quick.showSystem(0);
    TimeSystemChoices(state, quick, *quick.page().ComboBox1);
}

// A unit added ("Добавить" of the first candidate), replaced by the second ("Заменить") and
// deleted ("Удалить"); each timed on its own, the steps before it not.
void QuickAddReplaceAndDeleteAUnit(benchmark::State& state, QuickJob& quick)
{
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

void QuickSaveTheProject(benchmark::State& state, QuickJob& quick)
{
    quick.showSystem(0);
    TimeSavingOrOpening(state, quick, false);
}

void QuickOpenTheProject(benchmark::State& state, QuickJob& quick)
{
    quick.showSystem(0);
    TimeSavingOrOpening(state, quick, true);
}

// "Сгенерировать" with every report ticked, into a file the dialog names.
void QuickGenerateAllDocuments(benchmark::State& state, QuickJob& quick)
{
    TimeAllDocuments(state, quick, [&quick] { quick.showPage(3); });
}

// The same fifteen times, with the program's resident size after the first and the last run and
// the peak of the first (DocumentMemory.h); run it alone for the figures of a fresh program.
void QuickGenerateAllDocumentsFifteenTimes(benchmark::State& state, QuickJob& quick)
{
    MeasureDocumentMemory(state, quick, [&quick] { quick.showPage(3); });
}

// "Заказ Excel" into a file the dialog names, the old file overwritten.
void QuickWriteTheExcelOrder(benchmark::State& state, QuickJob& quick)
{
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

void QuickActions(const SizedRegistration<QuickJob>& add)
{
    add("QuickSwitchThePage", QuickSwitchThePage)->Apply(ThreePagesAndBack);
    add("QuickChooseAnotherSystem", QuickChooseAnotherSystem);
    add("QuickAddReplaceAndDeleteAUnit", QuickAddReplaceAndDeleteAUnit)
        ->ArgName("add0_replace1_delete2")
        ->DenseRange(0, 2);
    add("QuickSaveTheProject", QuickSaveTheProject);
    add("QuickOpenTheProject", QuickOpenTheProject);
    add("QuickGenerateAllDocuments", QuickGenerateAllDocuments);
    add("QuickGenerateAllDocumentsFifteenTimes", QuickGenerateAllDocumentsFifteenTimes)->Iterations(DocumentRunsInADay);
    add("QuickWriteTheExcelOrder", QuickWriteTheExcelOrder);
}

[[maybe_unused]] const bool registered = RegisterForSizes<QuickJob>(QuickSizes(), QuickActions);

}  // namespace
