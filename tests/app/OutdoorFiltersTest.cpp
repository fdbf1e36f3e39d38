// The series and system-type lists over the outdoor grid of every edition, as a user meets them
// with two systems of different types: choosing a system, opening the saved project and
// deleting a system always leave the lists on the current system's own series and type, the
// grid listing that type's units and "Сумма индексов" showing the current system's sum. A click
// on a heading of the grid rates it again.
#include "PlannerProject.h"
#include "ProgramFolder.h"
#include "QuickWindow.h"
#include "WindowTestHelpers.h"
#include "app/ProgramMain.h"
#include "app/TForm1.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/ui/GridCells.h"
#include "selection/ui/SelectionTab.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The outdoor side of a unit page: both filters, the grid and the index sum.
struct OutdoorSide {
    QComboBox* series;
    QComboBox* types;
    QTableWidget* grid;
    QLineEdit* indexSum;
};

QStringList listedModels(const QTableWidget& grid)
{
    QStringList models;
    for (int row = 1; row <= grid.rowCount(); ++row)
        models << GridCell(grid, 1, row);
    return models;
}

// The outdoor list scrolled away from the row its rating chose and a heading clicked, as the user
// does: the list is rated again and back at that row, with the "Выбрать" buttons over the rows in
// view.
void expectHeadingClickBringsBackTheBestRow(TForm1& form, QTableWidget& grid)
{
    QScrollBar& bar = *grid.verticalScrollBar();
    ASSERT_GT(bar.maximum(), 0) << "the list fits without scrolling";
    const int best = bar.value();
    bar.setValue(best == 0 ? bar.maximum() : 0);
    SetGridCell(grid, 2, 1, QString());
    QHeaderView& headings = *grid.horizontalHeader();
    QTest::mouseClick(headings.viewport(), Qt::LeftButton, {},
                      QPoint(headings.sectionViewportPosition(1) + 5, headings.height() / 2));
    EXPECT_EQ(bar.value(), best);
    EXPECT_FALSE(GridCell(grid, 2, 1).isEmpty());
    for (int row = grid.rowAt(0); row >= 0 && row <= grid.rowAt(grid.viewport()->height() - 1); ++row) {
        const auto* button = form.findChild<QPushButton*>(QStringLiteral("Vib") + QString::number(row));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << "row " << row;
    }
    ExpectWindowUsable(form);
}

void expectShowsSystem(const OutdoorSide& side, const TSystema& system)
{
    SCOPED_TRACE(system.Name.text().toStdString());
    EXPECT_EQ(side.series->currentText(), system.Series.text());
    EXPECT_EQ(side.types->currentText(), system.SysType.text());
    EXPECT_TRUE(listedModels(*side.grid).contains(system.OutdoorModel.text()));
    EXPECT_EQ(side.indexSum->text(), QString::number(system.IndexSum));
}

// ---- The planner ------------------------------------------------------------------------------

class PlannerOutdoorFiltersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
        boxes_.setDefaultAnswer(MessageAnswer::Yes);
    }

    TForm1& form() { return *windows_.Form1; }
    SelectionTab& page() { return *form().selectionTab(); }
    TSystema& system(int s) { return form().project().Systems[std::size_t(s)]; }
    OutdoorSide side() { return {page().ComboBox4, page().ComboBox5, page().NiceGrid1, page().Edit1}; }

    void chooseSystem(int s)
    {
        page().ComboBox1->setCurrentIndex(s);
        emit page().ComboBox1->activated(s);
    }

    // A second system for a new office, with two units of index 71 and an outdoor unit of
    // another type than the first system's.
    void makeSecondSystem()
    {
        form().PC1->setCurrentIndex(0);
        AddPlannerRooms(form(), {QStringLiteral("40")});
        form().PC1->setCurrentIndex(1);
        page().Button1->click();
        ASSERT_EQ(form().project().Systems.size(), 2u);
        form().TS21->findChild<QPushButton*>(QStringLiteral("Dob1"))->click();
        AddPlannerUnits(form(), 2, QStringLiteral("71"));
        ASSERT_EQ(system(1).UnitCount, 2);
        for (int type = 0; type < page().ComboBox5->count() && system(1).OutdoorModel.isEmpty(); ++type) {
            if (page().ComboBox5->itemText(type) == system(0).SysType.text())
                continue;
            page().ComboBox5->setCurrentIndex(type);
            emit page().ComboBox5->activated(type);
            ChooseListedPlannerOutdoorUnit(form());
        }
        ASSERT_FALSE(system(1).OutdoorModel.isEmpty());
        ASSERT_NE(system(1).SysType, system(0).SysType);
    }

    ProgramFolder folder_{Edition::planner()};
    MessageBoxRecorder boxes_;
    FileDialogRecorder dialogs_;
    QTemporaryDir out_;
    ProgramWindows windows_ = CreateProgramWindows(Edition::planner(), folder_.environment());
};

TEST_F(PlannerOutdoorFiltersTest, TheListsShowTheCurrentSystemsOwnTypeAndSeries)
{
    MakePlannerSystem(form(), {QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28"));
    makeSecondSystem();

    chooseSystem(0);
    expectShowsSystem(side(), system(0));
    chooseSystem(1);
    expectShowsSystem(side(), system(1));

    // The saved project opened again: its first system is current.
    const QString path = out_.filePath(QStringLiteral("Two.ppo"));
    dialogs_.queueAnswer(path);
    form().TButSave->click();
    ASSERT_TRUE(form().SaveDone);
    dialogs_.queueAnswer(path);
    form().TButOpen->click();
    form().PC1->setCurrentIndex(1);
    ASSERT_EQ(form().project().Systems.size(), 2u);
    ASSERT_EQ(form().selection().CurSys, 0);
    expectShowsSystem(side(), system(0));

    // The second system deleted: the first is current again.
    chooseSystem(1);
    SelectPlannerTreeNode(form(), system(1).TreeNode);
    page().Button3->click();
    ASSERT_EQ(form().project().Systems.size(), 1u);
    expectShowsSystem(side(), system(0));
    EXPECT_TRUE(form().isEnabled());
}

TEST_F(PlannerOutdoorFiltersTest, AHeadingClickRatesTheListAgain)
{
    MakePlannerSystem(form(), {QStringLiteral("24"), QStringLiteral("30")}, 1, QStringLiteral("28"));
    expectHeadingClickBringsBackTheBestRow(form(), *page().NiceGrid1);
}

// ---- The quick editions ----------------------------------------------------------------------

class QuickOutdoorFiltersTest : public QuickWindowTest {
protected:
    OutdoorSide side() { return {page().ComboBox4, page().ComboBox5, page().NiceGrid1, page().Edit1}; }
    TSystema& system(int s) { return systems()[std::size_t(s)]; }

    void chooseSystem(int s)
    {
        page().ComboBox1->setCurrentIndex(s);
        emit page().ComboBox1->activated(s);
    }

    // The first system's outdoor unit is of the type listed second, so that neither "все" nor
    // the first type is its own; the second system's is of the first type.
    void makeTwoSystems()
    {
        const bool pelora = QString::fromUtf8(GetParam().name) == QStringLiteral("pelora");
        addUnits();
        chooseOutdoor(pelora ? QStringLiteral("PSV") : QStringLiteral("QT MAX IV"),
                      pelora ? QStringLiteral("PRX140-C1") : QStringLiteral("QTM4-224"));
        page().Button1->click();
        ASSERT_EQ(systems().size(), 2u);
        addUnits();
        chooseOutdoor(pelora ? QStringLiteral("PRV") : QStringLiteral("QT MAX compact"),
                      pelora ? QStringLiteral("PRV-224S4") : QStringLiteral("QTMC-140"));
        pressCandidate(QString::fromUtf8(GetParam().unit1));  // a third unit: another index sum
        ASSERT_EQ(system(0).UnitCount, 2);
        ASSERT_EQ(system(1).UnitCount, 3);
        ASSERT_NE(system(0).SysType, system(1).SysType);
        ASSERT_NE(page().ComboBox5->findText(system(0).SysType.text()), 0);
    }

    FileDialogRecorder dialogs_;
    QTemporaryDir out_;
};

TEST_P(QuickOutdoorFiltersTest, TheListsShowTheCurrentSystemsOwnTypeAndSeries)
{
    makeTwoSystems();

    chooseSystem(0);
    expectShowsSystem(side(), system(0));
    chooseSystem(1);
    expectShowsSystem(side(), system(1));

    // The saved project opened again: its first system is current.
    const QString path = out_.filePath(QStringLiteral("Two") + QString::fromUtf8(GetParam().extension));
    dialogs_.queueAnswer(path);
    form().TButSave->click();
    ASSERT_TRUE(form().SaveDone);
    dialogs_.queueAnswer(path);
    form().TButOpen->click();
    QTest::qWait(30);
    ASSERT_EQ(systems().size(), 2u);
    ASSERT_EQ(form().selection().CurSys, 0);
    expectShowsSystem(side(), system(0));

    // The first system deleted: the other one is current.
    boxes_.setDefaultAnswer(MessageAnswer::Yes);
    page().Tr->setCurrentItem(page().Tr->topLevelItem(0));
    page().Button3->click();
    ASSERT_EQ(systems().size(), 1u);
    expectShowsSystem(side(), system(0));
    EXPECT_TRUE(form().isEnabled());
}

TEST_P(QuickOutdoorFiltersTest, AHeadingClickRatesTheListAgain)
{
    buildSystem();
    expectHeadingClickBringsBackTheBestRow(form(), *page().NiceGrid1);
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickOutdoorFiltersTest, testing::ValuesIn(QuickEditions()), QuickEditionName);

}  // namespace
