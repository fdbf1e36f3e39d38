#pragma once

#include <QStringList>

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
// The node of the selection page's systems tree with that absolute index; null when none.
QTreeWidgetItem* PlannerTreeNode(TForm1& form, int index);
// Selects that node, as a click on it does.
void SelectPlannerTreeNode(TForm1& form, int index);
