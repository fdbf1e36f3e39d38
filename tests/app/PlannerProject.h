#pragma once

#include <QStringList>

class TForm1;

// Makes a project through the planner's windows as a user would: one office per area on the
// heat-gain tab, then on the selection page one system holding every room with `unitsPerRoom`
// units of the candidate of index `unitIndex` each, and the first listed outdoor unit (of the first system type that has one) whose
// limits take the system. The main window must be shown; message boxes are the caller's.
void MakePlannerSystem(TForm1& form, const QStringList& areas, int unitsPerRoom, const QString& unitIndex);
