#pragma once

#include "ProgramFolder.h"
#include "app/ProgramMain.h"
#include "platform/ui/MessageBox.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <utility>

class QTreeWidgetItem;
class TForm1;

// Makes a project through the planner's windows as a user would: one office per area on the
// heat-gain tab, then on the selection page one system holding every room with `unitsPerRoom`
// units of the candidate of index `unitIndex` each, and the first listed outdoor unit (of the first system type that has one) whose
// limits take the system. The main window must be shown; message boxes are the caller's.
void MakePlannerSystem(TForm1& form, const QStringList& areas, int unitsPerRoom, const QString& unitIndex);

// Adds one office per area on the heat-gain tab, each typed in and calculated.
void AddPlannerRooms(TForm1& form, const QStringList& areas);
// Presses "Добавить" on the selection page's candidate of index `unitIndex`, `count` times.
void AddPlannerUnits(TForm1& form, int count, const QString& unitIndex);
// Chooses for the current system the first listed outdoor unit (of the first system type that
// has one) whose limits take it.
void ChoosePlannerOutdoorUnit(TForm1& form);
// Presses "Выбрать" on the first outdoor unit the grid lists now whose limits take the current
// system.
void ChooseListedPlannerOutdoorUnit(TForm1& form);
// The node of the selection page's systems tree with that absolute index; null when none.
QTreeWidgetItem* PlannerTreeNode(TForm1& form, int index);
// Selects that node, as a click on it does.
void SelectPlannerTreeNode(TForm1& form, int index);

// The planner's main window, shown, with the system MakePlannerSystem makes of these offices and
// units; message boxes answered OK. `prepare`, when given, changes the program folder before the
// program starts in it; prepared_ tells whether it could.
class PlannerWindowTest : public ::testing::Test {
protected:
    PlannerWindowTest(QStringList areas, int unitsPerRoom, QString unitIndex,
                      bool (*prepare)(const ProgramFolder&) = nullptr)
        : prepared_(!prepare || prepare(folder_)),
          areas_(std::move(areas)),
          unitsPerRoom_(unitsPerRoom),
          unitIndex_(std::move(unitIndex))
    {
    }

    void SetUp() override;

    TForm1& form() { return *windows_.Form1; }

    ProgramFolder folder_{Edition::planner()};
    bool prepared_;
    MessageBoxRecorder boxes_;
    ProgramWindows windows_ = CreateProgramWindows(Edition::planner(), folder_.environment());

private:
    QStringList areas_;
    int unitsPerRoom_;
    QString unitIndex_;
};
