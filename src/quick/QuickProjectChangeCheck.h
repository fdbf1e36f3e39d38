#pragma once

#include "project/Project.h"
#include "platform/NumberFormat.h"
#include "platform/TextLines.h"

#include <QString>
#include <QStringList>

namespace QuickProjectFile {

// The change check (ProvIzm): whether the project in memory differs from the lines of its file.
// Each compared line of the file must equal the record's value as the writer writes it, with
// each system's own report texts and the user's decimal separator; the version, the labels, the
// unit coefficients and carried values and the two load limits are not compared, and a
// fixed-width text is compared with as much of the file's line as reading keeps of it. A file of
// another length, or a system whose row list or matrices no longer fit its units, differs. The
// project is not changed.
bool ProjectDiffersFromLines(const Project& project, const QStringList& fileLines, const NumberFormat& numbers);
bool ProjectDiffersFromLines(const Project& project, const TextLines& fileLines, const NumberFormat& numbers);

// Whether a project without a file holds anything of the user's: whether it differs, as the change
// check compares, from the project the start and New make, whose one system the unit page makes
// with the default conditions. A project without systems holds nothing either.
bool DiffersFromNewProject(const Project& project, const NumberFormat& numbers);

}  // namespace QuickProjectFile
