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
