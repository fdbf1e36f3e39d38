/*
 * Helpers that drive the planner's window as a user would. Rooms are entered on the heat-gain tab,
 * units are added from the candidate grid, an outdoor unit is picked from the outdoor grid, and
 * tree nodes are selected. MakePlannerSystem calls them in a fixed order: rooms, then the
 * selection page, where a system appears, then each room's units, then an outdoor unit.
 * PlannerWindowTest::SetUp builds such a system before each test.
 */
#include "PlannerProject.h"

#include "WindowTestHelpers.h"

#include "app/TForm1.h"
#include "heatgain/ui/HeatGainTab.h"
#include "selection/ui/SelectionTab.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

// Clicks the "Vib" button of the first grid row whose "min/max" unit range (column 5) and
// index-sum range (column 6) both take the current system. For example, "2/8" takes three units.
// The loop stops once the system has an outdoor model.
void ChooseListedPlannerOutdoorUnit(TForm1& form)
{
    const QTableWidget& grid = *form.selectionTab()->NiceGrid1;
    const TSystema& system = form.project().Systems[std::size_t(form.selection().CurSys)];
    for (int row = 0; row < grid.rowCount() && system.OutdoorModel.isEmpty(); ++row) {
        const QStringList units = grid.item(row, 5)->text().split('/');
        const QStringList sums = grid.item(row, 6)->text().split('/');
        if (units[0].toInt() <= system.UnitCount && system.UnitCount <= units[1].toInt()
            && sums[0].toDouble() <= system.IndexSum && system.IndexSum <= sums[1].toDouble())
            form.TS21->findChild<QPushButton*>(QStringLiteral("Vib%1").arg(row))->click();
    }
}

// Looks through the system types in their order for an outdoor unit that takes the system.
void ChoosePlannerOutdoorUnit(TForm1& form)
{
    SelectionTab& selection = *form.selectionTab();
    const TSystema& system = form.project().Systems[std::size_t(form.selection().CurSys)];
    for (int type = 0; type < selection.ComboBox5->count() && system.OutdoorModel.isEmpty(); ++type) {
        selection.ComboBox5->setCurrentIndex(type);
        emit selection.ComboBox5->activated(type);
        ChooseListedPlannerOutdoorUnit(form);
    }
}

void MakePlannerSystem(TForm1& form, const QStringList& areas, int unitsPerRoom, const QString& unitIndex)
{
    AddPlannerRooms(form, areas);
    form.PC1->setCurrentIndex(1);
    // Waits for the system to appear after the page change instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.project().Systems.empty(); }));
    ASSERT_EQ(form.project().Systems.size(), 1u);
    for (int k = 0; k < areas.size(); ++k) {
        // Makes one press of Dob1 and adds unitsPerRoom units for each area. With two areas and
        // one unit each, UnitCount must come to 2.
        form.TS21->findChild<QPushButton*>(QStringLiteral("Dob1"))->click();
        AddPlannerUnits(form, unitsPerRoom, unitIndex);
    }
    const TSystema& system = form.project().Systems[0];
    ASSERT_EQ(system.UnitCount, areas.size() * unitsPerRoom);
    ChoosePlannerOutdoorUnit(form);
    ASSERT_FALSE(system.OutdoorModel.isEmpty());
}

void AddPlannerRooms(TForm1& form, const QStringList& areas)
{
    HeatGainTab& heat = *form.heatGainTab();
    for (const QString& area : areas) {
        heat.StartPom->click();
        heat.tPom->setCurrentIndex(0);
        emit heat.tPom->activated(0);
        EnterInto(heat.PlPom, area);
    }
}

void AddPlannerUnits(TForm1& form, int count, const QString& unitIndex)
{
    const QTableWidget& candidates = *form.selectionTab()->Ob;
    for (int k = 0; k < count; ++k) {
        // Counts rows from 1, as the DobK buttons are numbered, while item() takes row - 1. With
        // no match, row ends at rowCount() + 1 and the assertion fails.
        int row = 1;
        while (row <= candidates.rowCount() && candidates.item(row - 1, 3)->text() != unitIndex)
            ++row;
        ASSERT_LE(row, candidates.rowCount()) << "no candidate of index " << unitIndex.toStdString();
        form.TS21->findChild<QPushButton*>(QStringLiteral("DobK%1").arg(row))->click();
    }
}

QTreeWidgetItem* PlannerTreeNode(TForm1& form, int index)
{
    // Returns the first node in tree order whose column-0 user data equals index, or nullptr if
    // there is none.
    for (QTreeWidgetItemIterator it(form.selectionTab()->Tr); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == index)
            return *it;
    return nullptr;
}

void SelectPlannerTreeNode(TForm1& form, int index)
{
    QTreeWidgetItem* node = PlannerTreeNode(form, index);
    ASSERT_NE(node, nullptr) << "no tree node " << index;
    form.selectionTab()->Tr->setCurrentItem(node);
}

void PlannerWindowTest::SetUp()
{
    boxes_.setDefaultAnswer(MessageAnswer::Ok);
    ShowMainWindow(form());
    MakePlannerSystem(form(), areas_, unitsPerRoom_, unitIndex_);
}
