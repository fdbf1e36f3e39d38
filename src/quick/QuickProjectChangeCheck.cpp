/*
 * Decides whether a project must be saved by writing it into lines, each marked with how the
 * change check compares it, and handing those lines and marks to LinesDiffer against the file's
 * lines. A system whose scheme arrays do not fit its units counts as a difference before anything
 * is written. The new-project check compares against the lines of a freshly made one-system
 * project.
 */
#include "QuickProjectChangeCheck.h"

#include "QuickProjectFileWriter.h"
#include "QuickSchemeForSaving.h"
#include "QuickSystems.h"

#include <algorithm>

namespace {

// One template serves both line containers, since the project is written and compared the same way
// for either.
template <typename Lines>
bool differs(const Project& project, const Lines& fileLines, const NumberFormat& numbers)
{
    // The writer throws std::out_of_range for such a system, so any misfit answers "differs"
    // before writing starts.
    if (!std::all_of(project.Systems.begin(), project.Systems.end(), QuickSchemeFits))
        return true;
    std::vector<LineCheck> checks;
    const TextLines lines = QuickProjectFile::ProjectText(project, numbers, &checks);
    return LinesDiffer(lines, checks, fileLines);
}

}  // namespace

namespace QuickProjectFile {

bool ProjectDiffersFromLines(const Project& project, const QStringList& fileLines, const NumberFormat& numbers)
{
    return differs(project, fileLines, numbers);
}

bool ProjectDiffersFromLines(const Project& project, const TextLines& fileLines, const NumberFormat& numbers)
{
    return differs(project, fileLines, numbers);
}

bool DiffersFromNewProject(const Project& project, const NumberFormat& numbers)
{
    if (project.Systems.empty())
        return false;
    Project fresh;
    Selection selection;
    // The fresh project gets one system with an empty type and the default conditions, as the
    // start and New make it.
    AppendQuickSystem(fresh, selection, QString());
    return differs(project, ProjectText(fresh, numbers), numbers);
}

}  // namespace QuickProjectFile
