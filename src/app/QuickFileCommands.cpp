#include "QuickFileCommands.h"

#include "TForm1.h"
#include "platform/TextFile.h"
#include "platform/ui/MessageBox.h"
#include "project/Invalidation.h"
#include "project/ProjectRepairs.h"
#include "project/messages.h"
#include "quick/QuickProjectChangeCheck.h"
#include "quick/QuickProjectFileWriter.h"
#include "quick/QuickProjectRepairs.h"
#include "quick/QuickSchemeForSaving.h"
#include "quick/messages.h"
#include "quick/ui/QuickPageSwitch.h"
#include "quick/ui/QuickSelectionTab.h"

#include <QSignalBlocker>
#include <QTabWidget>

QString QuickFileCommands::extension() const
{
    return QLatin1Char('.') + window().edition().projectExtension;
}

QString QuickFileCommands::dialogFilter() const
{
    return window().edition().id == EditionId::PeloraQuick ? QuickMessages::ProjectDialogFilterRqk
                                                           : QuickMessages::ProjectDialogFilterPpq;
}

// ---- the change check ----

// A repair that opening announced is a change of the project, until it is saved; what opening
// makes of a file silently (the user's separator, a default option list, a place name cut to its
// width) is not.
bool QuickFileCommands::changedSinceSaved() const
{
    return holdsAnnouncedRepair()
           || QuickProjectFile::ProjectDiffersFromLines(window().project(), projectFileLines(), window().numbers());
}

TextLines QuickFileCommands::projectLines(const Project& project, const NumberFormat& numbers) const
{
    return QuickProjectFile::ProjectText(project, numbers);
}

// A project without a file asks only once the user changed it from what the start or New made:
// its first system starts with conditions, which are no work of the user's.
bool QuickFileCommands::needsSaving() const
{
    if (window().ProjectName.isEmpty())
        return QuickProjectFile::DiffersFromNewProject(window().project(), window().numbers());
    try {
        return changedSinceSaved();
    } catch (const std::exception&) {
        return true;
    }
}

// ---- Save ----

void QuickFileCommands::save()
{
    const QString& name = window().ProjectName;
    const QString preset = inDialogFolder((name.isEmpty() ? QStringLiteral("Project1") : name) + extension());
    saveWithDialog(dialogFilter(), preset, extension(), window().edition().applicationTitle,
                   [this](const QString& path) {
                       // The systems in line with what the window shows, with the quick
                       // editions' arrays; each system keeps its own report texts.
                       prepareSystemsForSaving(FitQuickSchemeForSaving);
                       keepFileLines(path, QuickProjectFile::SaveInPpo(path, window().project(), window().numbers()));
                   });
}

// ---- New ----

void QuickFileCommands::newProject()
{
    if (!offerToSave())
        return;
    forgetProjectFile();
    clearProject();
}

// An empty project whose first system the unit page makes when it is shown.
void QuickFileCommands::clearProject()
{
    window().setWindowTitle(window().edition().applicationTitle);
    window().project().Systems.clear();
    OnProjectReplaced(window().selection());
    window().quickSelectionTab()->showProject(true);
    showProjectReportTexts();
    showUnitsPage();
}

// The unit page in front, shown afresh for the current system (made when there is none).
void QuickFileCommands::showUnitsPage()
{
    QTabWidget& pages = *window().PC2;
    if (pages.currentIndex() != 0) {
        const QSignalBlocker blocker(pages);
        pages.setCurrentIndex(0);
    }
    if (QuickPageSwitch* pageSwitch = window().quickPageSwitch())
        pageSwitch->PC2Change(0);
}

// ---- Open ----

void QuickFileCommands::openWithDialog()
{
    askAndOpen(dialogFilter(), [this](const QString& path) { openProjectFile(path, OpenedBy::Button); });
}

void QuickFileCommands::openNamedFile(const QString& path)
{
    if (!refusedAsOtherProgramsFile(path))
        openProjectFile(path, OpenedBy::CommandLine);
}

// Reads the file into a new project, repairs it and takes it over only when all of that
// succeeded; any failure leaves the open project as it was and shows its message. A version
// the reader does not take is refused and a new project is made.
void QuickFileCommands::openProjectFile(const QString& path, OpenedBy by)
{
    TextLines fileText = TextFile::readTextLines(path);
    const QStringList lines = fileText.toStringList();
    const QuickProjectFileHeader header = QuickProjectFile::ReadHeader(lines, path);
    if (!header.isCurrentVersion() && !(by == OpenedBy::Button && header.isPreviousVersion())) {
        ShowWarning(QuickMessages::OldProjectVersion(window().supportEmail()), &window());
        forgetProjectFile();
        clearProject();
        return;
    }
    QuickProjectFileContents contents;
    if (!readRecords([&] { contents = QuickProjectFile::ReadLines(lines, window().numbers(), path); }))
        return;
    Project read = std::move(contents.project);
    const bool repaired =
        header.isPreviousVersion() && RepairCapacityIndices(read, window().catalogue()->tables.IndoorModels);
    const QStringList keptAsRead = repairPiping(read, by, header.lacksAdapterCodes());
    if (repaired)
        ShowWarning(QuickMessages::RepairedPipes, &window());
    if (contents.regionalWarningDue())
        ShowError(ProjectMessages::regionalSettings(window().supportEmail()), &window());
    const std::vector<UnpricedOptions> unpriced = ProvPrice(read, *window().catalogue(), window().numbers());

    window().project() = std::move(read);
    setProjectFile(path, window().edition().applicationTitle);
    showReadProject(by);
    reportPipingKeptAsRead(keptAsRead);
    reportUnpricedOptions(unpriced);
    keepOpenedProject(path, std::move(fileText));
    if (repaired)
        keepAnnouncedRepair();
    if (header.lacksAdapterCodes())
        save();  // once the window shows the project, so that the file holds what was read
}

// The window after a project was taken over: the unit page shows the first system (the Open
// button lists the systems anew).
void QuickFileCommands::showReadProject(OpenedBy by)
{
    OnProjectReplaced(window().selection());
    window().quickSelectionTab()->showProject(by == OpenedBy::Button);
    showProjectReportTexts();
    showUnitsPage();
}
