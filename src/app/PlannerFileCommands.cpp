#include "PlannerFileCommands.h"

#include "TForm1.h"
#include "heatgain/HeatGainCatalogue.h"
#include "heatgain/LoadComponents.h"
#include "heatgain/ui/HeatGainTab.h"
#include "platform/Errors.h"
#include "platform/FailureReason.h"
#include "platform/TextFile.h"
#include "platform/messages.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "project/Invalidation.h"
#include "project/ProjectChangeCheck.h"
#include "project/ProjectCity.h"
#include "project/ProjectFileFormat.h"
#include "project/ProjectRepairs.h"
#include "project/ProjectRoomTypes.h"
#include "project/SchemeShapes.h"
#include "project/messages.h"
#include "selection/ui/SelectionTab.h"

#include <QComboBox>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include <map>

namespace {

const QString projectExtension = QStringLiteral(".ppo");

// A converted project is saved as <name>new.ppo beside the file read.
QString convertedPath(const QString& path)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot >= 0 ? name.left(dot) : name;
    return file.dir().filePath(stem + QStringLiteral("new") + projectExtension);
}

}  // namespace

// ---- the change check and the save question ----

bool PlannerFileCommands::changedSinceSaved() const
{
    if (const std::optional<bool> known = rememberedAnswer())
        return *known;
    const bool differs = ProjectDiffersFromLines(window().project(), projectFileLines(), window().numbers());
    rememberAnswer(differs);
    return differs;
}

TextLines PlannerFileCommands::projectLines(const Project& project, const NumberFormat& numbers) const
{
    return ProjectFileText(project, ProjectFileTexts{}, numbers);
}

// Untitled and nothing entered: the default city, at most one room and an empty first grid row.
bool PlannerFileCommands::projectIsBlank() const
{
    const HeatGainTab& heatGain = *window().heatGainTab();
    const Project& project = window().project();
    if (project.City.CityIndex != heatGain.DefaultCityIndex() || project.Rooms.size() > 1)
        return false;
    const RoomGridRow row = heatGain.roomRow(0);
    return row.Number.isEmpty() && row.Name.isEmpty() && row.Type.isEmpty() && row.Area.isEmpty();
}

bool PlannerFileCommands::needsSaving() const
{
    if (window().ProjectName.isEmpty())
        return !projectIsBlank();
    try {
        return changedSinceSaved();
    } catch (const std::exception&) {
        return true;
    }
}

bool PlannerFileCommands::saveQuestionDue() const
{
    return window().ProjectName.isEmpty() && window().ProjectPath.isEmpty() ? !projectIsBlank() : changedSinceSaved();
}

// ---- Save ----

void PlannerFileCommands::save()
{
    const QString& name = window().ProjectName;
    const QString preset = inDialogFolder(name.isEmpty() ? QStringLiteral("Project1.ppo") : name + projectExtension);
    saveWithDialog(ProjectMessages::dialogFilter, preset, projectExtension, window().edition().mainWindowCaption,
                   [this](const QString& path) { saveProjectTo(path); });
}

// Writes the whole project; the old file is replaced only when the new one is complete.
void PlannerFileCommands::saveProjectTo(const QString& path)
{
    const ProjectFileTexts texts = prepareForSaving();
    keepFileLines(path, SaveInPpo(path, window().project(), texts, window().numbers()));
}

// Brings the records in line with what the window shows before they are written: room names,
// types and areas from the room grid, then the systems. Gives the names the file takes from the
// grid; the report texts are the systems' own, stored as they are typed.
ProjectFileTexts PlannerFileCommands::prepareForSaving()
{
    ProjectFileTexts texts;
    const HeatGainTab& heatGain = *window().heatGainTab();
    Project& project = window().project();
    std::map<QString, int> typeNumbers;  // a project has rooms of a few types: each is looked up once
    const auto typeNumber = [this, &typeNumbers](const QString& type) {
        const auto known = typeNumbers.find(type);
        return known != typeNumbers.end()
                   ? known->second
                   : typeNumbers.emplace(type, ReadRoomTypeNumber(*window().catalogue(), type)).first->second;
    };
    for (int k = 0; k < int(project.Rooms.size()); ++k) {
        const RoomGridRow row = heatGain.roomRow(k);
        TRoom& room = project.Rooms[std::size_t(k)];
        const int type = row.Type.isEmpty() ? room.RoomType : typeNumber(row.Type);
        std::optional<long double> area = room.Area;
        if (!row.Area.isEmpty())
            area = window().numbers().toNumber(row.Area);
        if (!area)
            throw FileError(ProjectMessages::notANumber(row.Area));
        texts.roomNames.push_back(row.Name);
        room.Name = row.Name;
        room.RoomType = std::uint8_t(type);
        room.Area = double(*area);
    }
    prepareSystemsForSaving(FitSchemeMatricesForSaving);
    return texts;
}

// A project converted from another version is saved at once under a name the user confirms,
// once the window shows it, so that the file holds exactly what was read. Kept under the name
// it was proposed, it keeps the project's name ("new" after a file's own name).
void PlannerFileCommands::saveConvertedProject()
{
    window().SaveDone = true;
    const QString proposed = window().ProjectPath;
    const QString name = window().ProjectName;
    QString path = proposed;
    for (;;) {
        path = AskSaveFileName(ProjectMessages::dialogFilter, path, &window()).value_or(path);
        if (!QFileInfo::exists(path)
            || AskQuestion(QuestionKind::Destroys, MessageKind::Warning, ProjectMessages::overwriteConverted,
                           MessageButtons::YesCancel, &window())
                   == MessageAnswer::Yes)
            break;
    }
    try {
        saveProjectTo(path);
        setProjectFile(path, window().edition().mainWindowCaption, path == proposed ? name : ProjectNameOf(path));
    } catch (const std::exception& error) {
        window().SaveDone = false;
        ShowError(PlatformMessages::failedFile(ProjectMessages::convertedSaveFailed, path, FailureReason(error)),
                  &window());
    }
}

// ---- New ----

void PlannerFileCommands::newProject()
{
    HeatGainTab& heatGain = *window().heatGainTab();
    heatGain.TemKeyPress();
    if (window().PC1->currentWidget() == window().TS1)
        heatGain.City->setFocus();
    if (!offerToSave())
        return;
    forgetProjectFile();
    clearProject();
}

void PlannerFileCommands::clearProject()
{
    TForm1& form = window();
    form.setWindowTitle(form.edition().mainWindowCaption);
    form.project().Rooms.clear();
    form.project().Systems.clear();
    Selection& selection = form.selection();
    OnProjectReplaced(selection);
    selection.InfoSys = selection.InfoSlot = selection.InfoBlock = -1;
    form.piping().SchemeScale = 1;
    form.heatGainTab()->clearProject();
    clearSelectionViews();
    showProjectReportTexts();
    {
        const QSignalBlocker blocker(form.PC1);
        form.PC1->setCurrentWidget(form.TS1);
    }
    form.heatGainTab()->City->setFocus();
}

void PlannerFileCommands::clearSelectionViews()
{
    if (SelectionTab* tab = window().selectionTab())
        tab->clearProjectViews();
}

// ---- Open ----

void PlannerFileCommands::openWithDialog()
{
    askAndOpen(ProjectMessages::dialogFilter, [this](const QString& path) { openProjectFile(path, OpenedBy::Button); });
}

void PlannerFileCommands::openNamedFile(const QString& path)
{
    if (!refusedAsOtherProgramsFile(path))
        openProjectFile(path, OpenedBy::CommandLine);
}

// Reads the file into a new project, repairs it and takes it over only when all of that
// succeeded; any failure leaves the open project as it was and shows its message.
void PlannerFileCommands::openProjectFile(const QString& path, OpenedBy by)
{
    TextLines fileText = TextFile::readTextLines(path);
    const ProjectFileHeader header = ReadProjectHeader(fileText, path);
    const Acceptance acceptance = acceptVersion(header, by);
    if (acceptance == Acceptance::Refused) {
        forgetProjectFile();
        ProvPrice(window().project(), *window().catalogue(), window().numbers());
        return;
    }
    ProjectFileContents contents;
    if (!readRecords([&] { contents = ReadProjectLines(fileText, window().numbers(), path); }))
        return;
    const ProjectCity city = ReadProjectCity(*window().catalogue(), contents.project.City.CityIndex);
    CheckProjectRoomTypes(*window().catalogue(), contents.project.Rooms);
    Project read = std::move(contents.project);
    read.City = city.values;
    const QStringList keptAsRead = repairReadProject(read, contents, by);
    if (contents.regionalWarningDue())
        ShowError(ProjectMessages::regionalSettings(window().supportEmail()), &window());
    const std::vector<UnpricedOptions> unpriced = ProvPrice(read, *window().catalogue(), window().numbers());

    window().project() = std::move(read);
    const QString caption = window().edition().mainWindowCaption;
    if (acceptance == Acceptance::UnderNewName)
        setProjectFile(convertedPath(path), caption, ProjectNameOf(path) + QStringLiteral("new"));
    else
        setProjectFile(path, caption);
    showReadProject(city.name);
    reportPipingKeptAsRead(keptAsRead);
    reportUnpricedOptions(unpriced);
    keepOpenedProject(path, std::move(fileText));
    if (ProjectMatchesItsOwnLines(window().project()))
        rememberOpenedAsUnchanged();
    if (!contents.header.isCurrent())
        saveConvertedProject();
}

// Version 1408 is taken; the Open button takes the previous version too; any other version is
// taken only when the user agrees to keep its rooms under a new name.
PlannerFileCommands::Acceptance PlannerFileCommands::acceptVersion(const ProjectFileHeader& header, OpenedBy by)
{
    if (header.hasSystems())
        return Acceptance::Taken;
    if (by == OpenedBy::Button && header.version == ProjectFileFormat::PrevProjectVersion && !header.mark.isNull())
        return Acceptance::Taken;
    const QString question =
        ProjectMessages::oldVersionQuestion(window().supportEmail(), by == OpenedBy::CommandLine);
    const MessageAnswer answer =
        AskQuestion(QuestionKind::GoesOn, MessageKind::Warning, question, MessageButtons::OkCancel, &window());
    return answer == MessageAnswer::Ok ? Acceptance::UnderNewName : Acceptance::Refused;
}

// The steps between reading and taking over: the load components of the oldest files, the
// mini-calculation of overloaded systems, then the piping.
QStringList PlannerFileCommands::repairReadProject(Project& project, const ProjectFileContents& contents,
                                                  OpenedBy by)
{
    if (contents.needsLoadComponents())
        for (int k = 0; k < int(project.Rooms.size()); ++k)
            if (project.Rooms[std::size_t(k)].RoomType != 0)
                KoefAAA(*window().catalogue(), project.City, project.Rooms, k, window().roomTypeCoefs());
    for (TSystema& system : project.Systems)
        ClearOverloadedMiniCalc(system);
    return repairPiping(project, by, contents.header.lacksAdapterCodes());
}

// The window after a project was taken over: nothing selected in the selection pages, the first
// system current, the heat-gain tab in front with room 1, the report texts of the last system
// (none without systems).
void PlannerFileCommands::showReadProject(const QString& cityName)
{
    TForm1& form = window();
    const Project& project = form.project();
    Selection& selection = form.selection();
    OnProjectReplaced(selection);
    if (!project.Systems.empty()) {
        selection.CurSys = 0;
        selection.CurSlot = project.Systems.front().Slots.empty() ? -1 : 0;
    }
    showProjectReportTexts();
    clearSelectionViews();
    {
        const QSignalBlocker blocker(form.PC1);
        form.PC1->setCurrentWidget(form.TS1);
    }
    form.heatGainTab()->showReadProject(cityName);
    form.heatGainTab()->SPom->setFocus();
}
