// The quick editions' project files on the main window: Save, New, Open (dialog and command
// line), the change check and the save question before a project is replaced or the window
// closes.
#include "TForm1.h"

#include "messages.h"
#include "documents/ui/ReportsTab.h"
#include "piping/PipeScheme.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "project/Invalidation.h"
#include "project/ProjectFileError.h"
#include "project/messages.h"
#include "quick/QuickEditionRules.h"
#include "quick/QuickProjectChangeCheck.h"
#include "quick/QuickProjectFileReader.h"
#include "quick/QuickProjectFileWriter.h"
#include "quick/QuickProjectRepairs.h"
#include "quick/QuickSchemeForSaving.h"
#include "quick/UnitSizeRules.h"
#include "quick/messages.h"
#include "quick/ui/QuickPageSwitch.h"
#include "quick/ui/QuickSelectionTab.h"
#include "selection/OptionsPage.h"
#include "selection/SchemeMatrices.h"
#include "selection/ui/OptionsTab.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

QString quickExtension(const Edition& edition)
{
    return QLatin1Char('.') + edition.projectExtension;
}

QString quickDialogFilter(const Edition& edition)
{
    return edition.id == EditionId::PeloraQuick ? QuickMessages::ProjectDialogFilterRqk
                                                : QuickMessages::ProjectDialogFilterPpq;
}

// The chosen path with the edition's extension at its end, unless its first such extension
// already ends it.
QString withExtension(const QString& path, const QString& extension)
{
    const qsizetype first = path.indexOf(extension);
    return first >= 0 && first == path.size() - extension.size() ? path : path + extension;
}

// The test that a project without a file holds data: a system with conditions, an outdoor unit
// price, a system price or an options total.
bool holdsData(const Project& project)
{
    for (const TSystema& system : project.Systems)
        if (system.IndoorTemp != 0 || system.OutdoorTemp != 0 || system.HumidityPct != 0 || system.OutdoorPrice > 0
            || system.SysPrice > 0 || system.OptTotal > 0)
            return true;
    return false;
}

}  // namespace

// ---- the change check and the save question ----

// A file that can no longer be read cannot show that nothing changed: closing then asks.
bool TForm1::quickProjectNeedsSaving() const
{
    if (ProjectName.isEmpty())
        return holdsData(project_);
    try {
        return QuickProjectFile::ProvIzm(project_, ProjectPath, numbers_);
    } catch (const std::exception&) {
        return true;
    }
}

// The save question before New and Open. False when the user wants the project saved and no
// file was written (the dialog cancelled, the save failed): the caller then stops, and the
// project keeps its name. Cancel goes on without saving.
bool TForm1::offerToSaveQuick()
{
    if (!quickProjectNeedsSaving()
        || ShowMessage(MessageKind::Warning, AppMessages::saveChanges, MessageButtons::YesCancel, this)
               != MessageAnswer::Yes)
        return true;
    SaveDone = false;
    quickSaveClick();
    return SaveDone;
}

// ---- Save ----

void TForm1::quickSaveClick()
{
    const QString extension = quickExtension(edition_);
    const QString preset = (ProjectName.isEmpty() ? QStringLiteral("Project1") : ProjectName) + extension;
    const std::optional<QString> chosen = AskSaveFileName(quickDialogFilter(edition_), preset, this);
    if (!chosen)
        return;
    const QString path = withExtension(*chosen, extension);
    if (QFileInfo::exists(path)
        && ShowMessage(MessageKind::Warning, ProjectMessages::overwriteFile, MessageButtons::YesCancel, this)
               != MessageAnswer::Yes)
        return;
    SaveDone = true;
    try {
        const std::optional<ReportTexts> texts = prepareQuickForSaving();
        QuickProjectFile::SaveInPpo(path, project_, texts, numbers_);
    } catch (const std::exception&) {
        SaveDone = false;
        ShowError(ProjectMessages::saveFailed, this);
        return;
    }
    setQuickProjectFile(path);
}

void TForm1::setQuickProjectFile(const QString& path)
{
    ProjectPath = path;
    ProjectName = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    setWindowTitle(edition_.applicationTitle + QStringLiteral(" - ") + ProjectName);
}

// Brings the systems in line with what the window shows before they are written, with the
// quick editions' arrays; gives the report texts the file takes from the reports page.
std::optional<ReportTexts> TForm1::prepareQuickForSaving()
{
    prepareSystemsForSaving(FitQuickSchemeForSaving);
    if (!reportsTab_)
        return std::nullopt;
    return ReportTexts{reportsTab_->Edit25->text(), reportsTab_->Edit26->text(), reportsTab_->Edit27->text()};
}

// ---- New ----

void TForm1::quickNewClick()
{
    if (!offerToSaveQuick())
        return;
    ProjectName.clear();
    ProjectPath.clear();
    clearQuickProject();
}

// An empty project whose first system the unit page makes when it is shown.
void TForm1::clearQuickProject()
{
    setWindowTitle(edition_.applicationTitle);
    project_.Systems.clear();
    OnProjectReplaced(selection_);
    {
        const QSignalBlocker blocker(quickTab_->ComboBox1);
        quickTab_->ComboBox1->clear();
    }
    showQuickUnitsPage();
}

// The unit page in front, shown afresh for the current system (made when there is none).
void TForm1::showQuickUnitsPage()
{
    if (PC2->currentIndex() != 0) {
        const QSignalBlocker blocker(PC2);
        PC2->setCurrentIndex(0);
    }
    if (quickPages_)
        quickPages_->PC2Change(0);
}

// ---- Open ----

void TForm1::quickOpenClick()
{
    if (!offerToSaveQuick())
        return;
    ProjectName.clear();
    ProjectPath.clear();
    const std::optional<QString> path = AskOpenFileName(quickDialogFilter(edition_), QString(), this);
    if (path)
        openQuickProjectFile(*path, OpenedBy::Button);
}

// Reads the file into a new project, repairs it and takes it over only when all of that
// succeeded; any failure leaves the open project as it was and shows its message. A version
// the reader does not take is refused and a new project is made.
void TForm1::openQuickProjectFile(const QString& path, OpenedBy by)
{
    const QStringList lines = TextFile::readLines(path);
    const QuickProjectFileHeader header = QuickProjectFile::ReadHeader(lines, path);
    if (!header.isCurrentVersion() && !(by == OpenedBy::Button && header.isPreviousVersion())) {
        ShowWarning(QuickMessages::OldProjectVersion(ownSettings_.supportEmail), this);
        ProjectName.clear();
        ProjectPath.clear();
        clearQuickProject();
        return;
    }
    QuickProjectFileContents contents;
    try {
        contents = QuickProjectFile::ReadLines(lines, numbers_, path);
    } catch (const InvalidValuesError&) {
        ShowError(ProjectMessages::invalidValues(ownSettings_.supportEmail), this);
        if (endProgram)
            endProgram();
        return;
    }
    Project read = std::move(contents.project);
    const bool repaired = header.isPreviousVersion() && RepairCapacityIndices(read, catalogue_->tables.IndoorModels);
    repairReadQuickProject(read, contents, by);
    if (repaired)
        ShowWarning(QuickMessages::RepairedPipes, this);
    if (contents.regionalWarningDue())
        ShowError(ProjectMessages::regionalSettings(ownSettings_.supportEmail), this);
    ProvPrice(read, *catalogue_, numbers_);

    project_ = std::move(read);
    setQuickProjectFile(path);
    if (header.lacksAdapterCodes())
        quickSaveClick();
    showReadQuickProject(by);
}

// The piping of every complete system (with the Open button its default option list), and the
// adapter codes of an earlier release.
void TForm1::repairReadQuickProject(Project& project, const QuickProjectFileContents& contents, OpenedBy by)
{
    for (int i = 0; i < int(project.Systems.size()); ++i) {
        const TSystema& system = project.Systems[std::size_t(i)];
        if (system.UnitCount <= 0 || system.OutdoorModel.isEmpty())
            continue;
        const SchemeItems items = recomputePiping(project, i);
        if (by == OpenedBy::Button)
            ::AvtoSaveOp(*catalogue_, project, i, items.codes, items.quantities, numbers_);
    }
    if (contents.header.lacksAdapterCodes())
        DobPereh(project, [this](Project& p, int system) { return recomputePiping(p, system); });
    piping_.SchemeCodes.clear();
    piping_.SchemeQuantities.clear();
}

// The window after a project was taken over: the first system current, its series and outdoor
// lists, its operability as far as the limits tell, and the unit page shown for it.
void TForm1::showReadQuickProject(OpenedBy by)
{
    OnProjectReplaced(selection_);
    QComboBox& systems = *quickTab_->ComboBox1;
    if (by == OpenedBy::Button) {
        const QSignalBlocker blocker(systems);
        systems.clear();
    }
    if (!project_.Systems.empty()) {
        selection_.CurSys = 0;
        if (by == OpenedBy::Button) {
            const QSignalBlocker blocker(systems);
            for (const TSystema& system : project_.Systems)
                systems.addItem(system.Name);
            systems.setCurrentIndex(0);
        }
        const TSystema& first = project_.Systems.front();
        selection_.CurBlock = first.Blocks.empty() ? -1 : 0;
        quickTab_->setSeries();
        showQuickOperability(IsOperable(first, QuickEditionRules::forEdition(edition_.id)));
        if (by == OpenedBy::Button)
            quickTab_->ShowTree(selection_.CurSys);
    }
    showQuickUnitsPage();
}

void TForm1::showQuickOperability(bool operable)
{
    QLabel& label = *quickTab_->Label100;
    label.setText(operable ? QuickMessages::Operable : QuickMessages::NotOperable);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, operable ? QColor(Qt::blue) : QColor(Qt::red));
    label.setPalette(palette);
}
