#pragma once

#include "Project.h"
#include "platform/NumberFormat.h"
#include "platform/TextLines.h"

#include <QString>
#include <QStringList>

// The change check (ProvIzm): whether the project in memory differs from the lines of its file.
// Each compared line of the file must equal the record's value as the writer writes it, with the
// records' own texts (room names, each system's report texts) and the user's decimal separator;
// labels, load components, plan points, unit coefficients and the load limits are not compared.
// A fixed-width text is compared with as much of the file's line as reading keeps of it.
// A file of another length, or a system whose row lists or matrices no longer fit its units,
// differs. The project is not changed.
bool ProjectDiffersFromLines(const Project& project, const QStringList& fileLines, const NumberFormat& numbers);
bool ProjectDiffersFromLines(const Project& project, const TextLines& fileLines, const NumberFormat& numbers);

// Whether the check finds a project the same as the lines the writer writes of it
// (ProjectFileText with the records' own texts, in the same number format): true unless a system's
// scheme no longer fits its units or the writer cannot write a system. The window, which keeps
// the records it opened, then knows the answer for records equal to them without writing them.
bool ProjectMatchesItsOwnLines(const Project& project);
