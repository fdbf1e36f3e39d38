// The project files on the main window: Save, New, Open (dialog and command line), the change
// check and the save question before a project is replaced or the window closes. The quick
// editions' own steps are in TForm1QuickFiles.cpp.
#include "TForm1.h"

#include "messages.h"
#include "documents/ui/ReportsTab.h"
#include "heatgain/HeatGainCatalogue.h"
#include "heatgain/LoadComponents.h"
#include "heatgain/ui/HeatGainTab.h"
#include "piping/PipeScheme.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "project/Invalidation.h"
#include "project/ProjectChangeCheck.h"
#include "project/ProjectCity.h"
#include "project/ProjectFileError.h"
#include "project/ProjectFileFormat.h"
#include "project/SchemeShapes.h"
#include "project/messages.h"
#include "selection/OptionsPage.h"
#include "selection/SchemeMatrices.h"
#include "selection/ui/GridCells.h"
#include "selection/ui/OptionsTab.h"
#include "selection/ui/SelectionTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString projectExtension = QStringLiteral(".ppo");

// The chosen path with ".ppo" at its end, unless its first ".ppo" already ends it.
QString withProjectExtension(const QString& path)
{
    const qsizetype first = path.indexOf(projectExtension);
    return first >= 0 && first == path.size() - projectExtension.size() ? path : path + projectExtension;
}

// The project's name: the file name without its folder, up to its first '.'.
QString projectNameOf(const QString& path)
{
    return QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
}

// A converted project is saved as <name>new.ppo beside the file read.
QString convertedPath(const QString& path)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot >= 0 ? name.left(dot) : name;
    return file.dir().filePath(stem + QStringLiteral("new") + projectExtension);
}

// The command line's arguments as one path: joined by blanks, blanks and control characters
// cut at both ends.
QString commandLinePath(const QStringList& arguments)
{
    QString path;
    for (const QString& argument : arguments)
        path += QLatin1Char(' ') + argument;
    qsizetype start = 0, end = path.size();
    while (start < end && path[start].unicode() <= ' ')
        ++start;
    while (end > start && path[end - 1].unicode() <= ' ')
        --end;
    return path.mid(start, end - start);
}

}  // namespace

void TForm1::connectProjectFileButtons()
{
    endProgram = [] { QCoreApplication::exit(1); };
    connect(TButNew, &QToolButton::clicked, this, [this] { runFileHandler([this] { TButNewClick(); }); });
    connect(TButOpen, &QToolButton::clicked, this, [this] { runFileHandler([this] { TButOpenClick(); }); });
    connect(TButSave, &QToolButton::clicked, this, [this] { TButSaveClick(); });
}

// A failure the handler did not report itself ends it with the error's message. Nothing runs
// when the start-up stopped before the heat-gain tab (or the quick unit page) was built.
void TForm1::runFileHandler(const std::function<void()>& handler)
{
    if (!catalogue_ || (!heatGain_ && !quickTab_))
        return;
    try {
        handler();
    } catch (const UserError& error) {
        ShowError(error.message(), this);
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()), this);
    }
}

// ---- the change check and the save question ----

bool TForm1::ProvIzm() const
{
    return ::ProvIzm(project_, ProjectPath, numbers_);
}

// Untitled and nothing entered: the default city, at most one room and an empty first grid row.
bool TForm1::projectIsBlank() const
{
    if (!heatGain_)
        return true;
    if (project_.City.CityIndex != heatGain_->DefaultCityIndex() || project_.Rooms.size() > 1)
        return false;
    const RoomGridRow row = heatGain_->roomRow(0);
    return row.Number.isEmpty() && row.Name.isEmpty() && row.Type.isEmpty() && row.Area.isEmpty();
}

// A file that can no longer be read cannot show that nothing changed: closing then asks.
bool TForm1::projectNeedsSaving() const
{
    if (edition_.isQuick())
        return quickProjectNeedsSaving();
    if (ProjectName.isEmpty())
        return !projectIsBlank();
    try {
        return ProvIzm();
    } catch (const std::exception&) {
        return true;
    }
}

// The save question before New and Open. False when the user wants the project saved and no
// file was written (the dialog cancelled, the save failed): the caller then stops, and the
// project keeps its name. Cancel goes on without saving.
bool TForm1::offerToSave()
{
    const bool ask = ProjectName.isEmpty() && ProjectPath.isEmpty() ? !projectIsBlank() : ProvIzm();
    if (!ask || ShowMessage(MessageKind::Warning, AppMessages::saveChanges, MessageButtons::YesCancel, this)
                    != MessageAnswer::Yes)
        return true;
    SaveDone = false;
    TButSaveClick();
    return SaveDone;
}

// ---- Save ----

void TForm1::TButSaveClick()
{
    if (edition_.isQuick())
        return quickSaveClick();
    const QString preset = ProjectName.isEmpty() ? QStringLiteral("Project1.ppo") : ProjectName + projectExtension;
    const std::optional<QString> chosen = AskSaveFileName(ProjectMessages::dialogFilter, preset, this);
    if (!chosen)
        return;
    const QString path = withProjectExtension(*chosen);
    if (QFileInfo::exists(path)
        && ShowMessage(MessageKind::Warning, ProjectMessages::overwriteFile, MessageButtons::YesCancel, this)
               != MessageAnswer::Yes)
        return;
    SaveDone = true;
    try {
        saveProjectTo(path);
    } catch (const std::exception&) {
        SaveDone = false;
        ShowError(ProjectMessages::saveFailed, this);
        return;
    }
    setProjectFile(path);
}

void TForm1::setProjectFile(const QString& path)
{
    ProjectPath = path;
    ProjectName = projectNameOf(path);
    setWindowTitle(edition_.mainWindowCaption + QStringLiteral(" - ") + ProjectName);
}

// Writes the whole project; the old file is replaced only when the new one is complete.
void TForm1::saveProjectTo(const QString& path)
{
    const ProjectFileTexts texts = prepareForSaving();
    SaveInPpo(path, project_, texts, numbers_);
}

// Brings the records in line with what the window shows before they are written: room names,
// types and areas from the room grid, the current system's scheme when it is marked, every
// system's matrices to the shapes of its units, the current system's options from the options
// page. Gives the texts the file takes from the window.
ProjectFileTexts TForm1::prepareForSaving()
{
    ProjectFileTexts texts;
    for (int k = 0; heatGain_ && k < int(project_.Rooms.size()); ++k) {
        const RoomGridRow row = heatGain_->roomRow(k);
        TRoom& room = project_.Rooms[std::size_t(k)];
        const int type = row.Type.isEmpty() ? room.RoomType : ReadRoomTypeNumber(*catalogue_, row.Type);
        std::optional<long double> area = room.Area;
        if (!row.Area.isEmpty())
            area = numbers_.toNumber(row.Area);
        if (!area)
            throw FileError(ProjectMessages::notANumber(row.Area));
        texts.roomNames.push_back(row.Name);
        room.Name = row.Name;
        room.RoomType = std::uint8_t(type);
        room.Area = double(*area);
    }
    prepareSystemsForSaving(FitSchemeMatricesForSaving);
    if (reportsTab_)
        texts.reportTexts = ReportTexts{reportsTab_->Edit25->text(), reportsTab_->Edit26->text(),
                                        reportsTab_->Edit27->text()};
    return texts;
}

// Brings every system's records in line with what the window shows before they are written: the
// current system's scheme when it is marked or its rows no longer match its units, every
// system's arrays fitted to its units by `fit`, the current system's options from the options
// page.
void TForm1::prepareSystemsForSaving(void (*fit)(TSystema&))
{
    for (int i = 0; i < int(project_.Systems.size()); ++i) {
        TSystema& system = project_.Systems[std::size_t(i)];
        const bool current = i == selection_.CurSys;
        if (current && (selection_.SchemeDirty || int(system.RowSlot.size()) != system.UnitCount)) {
            bool rebuild = true;  // a local mark: saving leaves the selection's flags alone
            SetUpSchemeMatrices(system, SchemeSetUpMode::SchemePage, rebuild);
            if (system.UnitCount >= 1 && !system.OutdoorModel.isEmpty())
                BuildPipeScheme(project_, selection_, *catalogue_, piping_, system.UnitCount, piping_.SchemeScale);
        }
        fit(system);
        if (current && selection_.OptionsValid && options_)
            options_->ktBevelButton1Click();
    }
}

// ---- New ----

void TForm1::TButNewClick()
{
    if (edition_.isQuick())
        return quickNewClick();
    heatGain_->TemKeyPress();
    if (PC1->currentWidget() == TS1)
        heatGain_->City->setFocus();
    if (!offerToSave())
        return;
    ProjectName.clear();
    ProjectPath.clear();
    clearProject();
}

void TForm1::clearProject()
{
    setWindowTitle(edition_.mainWindowCaption);
    project_.Rooms.clear();
    project_.Systems.clear();
    OnProjectReplaced(selection_);
    selection_.InfoSys = selection_.InfoSlot = selection_.InfoBlock = -1;
    piping_.SchemeScale = 1;
    heatGain_->clearProject();
    clearSelectionViews();
    if (reportsTab_)
        for (QLineEdit* edit : {reportsTab_->Edit25, reportsTab_->Edit26, reportsTab_->Edit27})
            edit->clear();
    {
        const QSignalBlocker blocker(PC1);
        PC1->setCurrentWidget(TS1);
    }
    heatGain_->City->setFocus();
}

// The selection page's lists show nothing of the old project; the page rebuilds them when it is
// next shown.
void TForm1::clearSelectionViews()
{
    if (!selection_tab_)
        return;
    QTableWidget& rooms = *selection_tab_->StringGrid1;
    for (int k = 1; k < GridRowCount(rooms); ++k)
        if (QWidget* button = findChild<QWidget*>(QStringLiteral("Dob%1").arg(k)))
            button->hide();
    for (int column = 0; column <= 4; ++column)
        SetGridCell(rooms, column, 1, QString());
    SetGridRowCount(rooms, 2);
    const int vibCount = NiceGrid1->property("Tag").toInt();
    for (int k = 0; k < vibCount; ++k)
        if (QWidget* button = findChild<QWidget*>(QStringLiteral("Vib%1").arg(k)))
            button->hide();
    const QSignalBlocker checkBlocker(selection_tab_->CheckBox1);
    selection_tab_->CheckBox1->setChecked(false);
    const QSignalBlocker treeBlocker(selection_tab_->Tr);
    selection_tab_->Tr->clear();
}

// ---- Open ----

void TForm1::TButOpenClick()
{
    if (edition_.isQuick())
        return quickOpenClick();
    if (!offerToSave())
        return;
    ProjectName.clear();
    ProjectPath.clear();
    const std::optional<QString> path = AskOpenFileName(ProjectMessages::dialogFilter, QString(), this);
    if (path)
        openProjectFile(*path, OpenedBy::Button);
}

// The one-shot timer of a start with a file named on the command line.
void TForm1::Timer2Timer()
{
    Timer2->stop();
    runFileHandler([this] { TOpen(commandLinePath(commandLine_)); });
    // A file that could not be read leaves a quick edition's project empty: it gets the first
    // system a start without a file makes.
    if (edition_.isQuick())
        DelButTimer();
}

void TForm1::TOpen(const QString& path)
{
    if (edition_.isQuick())
        return openQuickProjectFile(path, OpenedBy::CommandLine);
    openProjectFile(path, OpenedBy::CommandLine);
}

// Reads the file into a new project, repairs it and takes it over only when all of that
// succeeded; any failure leaves the open project as it was and shows its message.
void TForm1::openProjectFile(const QString& path, OpenedBy by)
{
    const QStringList lines = TextFile::readLines(path);
    const ProjectFileHeader header = ReadProjectHeader(lines, path);
    const Acceptance acceptance = acceptVersion(header, by);
    if (acceptance == Acceptance::Refused) {
        ProjectName.clear();
        ProjectPath.clear();
        ProvPrice(project_, *catalogue_, numbers_);
        return;
    }
    ProjectFileContents contents;
    try {
        contents = ReadProjectLines(lines, numbers_, path);
    } catch (const InvalidValuesError&) {
        ShowError(ProjectMessages::invalidValues(ownSettings_.supportEmail), this);
        if (endProgram)
            endProgram();
        return;
    }
    const ProjectCity city = ReadProjectCity(*catalogue_, contents.project.City.CityIndex);
    Project read = std::move(contents.project);
    read.City = city.values;
    repairReadProject(read, contents, by);
    if (contents.regionalWarningDue())
        ShowError(ProjectMessages::regionalSettings(ownSettings_.supportEmail), this);
    ProvPrice(read, *catalogue_, numbers_);

    project_ = std::move(read);
    setProjectFile(acceptance == Acceptance::UnderNewName ? convertedPath(path) : path);
    if (!contents.header.isCurrent())
        saveConvertedProject();
    showReadProject(city.name);
}

// Version 1408 is taken; the Open button takes the previous version too; any other version is
// taken only when the user agrees to keep its rooms under a new name.
TForm1::Acceptance TForm1::acceptVersion(const ProjectFileHeader& header, OpenedBy by)
{
    if (header.hasSystems())
        return Acceptance::Taken;
    if (by == OpenedBy::Button && header.version == ProjectFileFormat::PrevProjectVersion && !header.mark.isNull())
        return Acceptance::Taken;
    const QString question =
        ProjectMessages::oldVersionQuestion(ownSettings_.supportEmail, by == OpenedBy::CommandLine);
    return ShowMessage(MessageKind::Warning, question, MessageButtons::OkCancel, this) == MessageAnswer::Ok
               ? Acceptance::UnderNewName
               : Acceptance::Refused;
}

// The steps between reading and taking over: the load components of the oldest files, the
// piping of every complete system (with the Open button its default option list), the adapter
// codes of an earlier release.
void TForm1::repairReadProject(Project& project, const ProjectFileContents& contents, OpenedBy by)
{
    if (contents.needsLoadComponents())
        for (int k = 0; k < int(project.Rooms.size()); ++k)
            if (project.Rooms[std::size_t(k)].RoomType != 0)
                KoefAAA(*catalogue_, project.City, project.Rooms, k, roomTypeCoefs_);
    for (int i = 0; i < int(project.Systems.size()); ++i) {
        TSystema& system = project.Systems[std::size_t(i)];
        ClearOverloadedMiniCalc(system);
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

// Computes the piping of one system of a project (not necessarily the open one) with its scheme
// rows' capacity indices in the last column of Cells.
SchemeItems TForm1::recomputePiping(Project& project, int system)
{
    Selection computing;
    computing.CurSys = system;
    TSystema& s = project.Systems[std::size_t(system)];
    FillSchemeCells(s);
    piping_.SchemeCodes.clear();
    piping_.SchemeQuantities.clear();
    BuildPipeScheme(project, computing, *catalogue_, piping_, s.UnitCount, piping_.SchemeScale);
    return {piping_.SchemeCodes, piping_.SchemeQuantities};
}

// A project converted from another version is saved at once under a name the user confirms.
void TForm1::saveConvertedProject()
{
    SaveDone = true;
    QString path = ProjectPath;
    for (;;) {
        path = AskSaveFileName(ProjectMessages::dialogFilter, path, this).value_or(path);
        if (!QFileInfo::exists(path)
            || ShowMessage(MessageKind::Warning, ProjectMessages::overwriteConverted, MessageButtons::YesCancel, this)
                   == MessageAnswer::Yes)
            break;
    }
    try {
        saveProjectTo(path);
        setProjectFile(path);
    } catch (const std::exception&) {
        SaveDone = false;
        ShowError(ProjectMessages::convertedSaveFailed, this);
    }
}

// The window after a project was taken over: nothing selected in the selection pages, the first
// system current, the heat-gain tab in front with room 1, the report texts of the last system.
void TForm1::showReadProject(const QString& cityName)
{
    OnProjectReplaced(selection_);
    if (!project_.Systems.empty()) {
        selection_.CurSys = 0;
        selection_.CurSlot = project_.Systems.front().Slots.empty() ? -1 : 0;
        const TSystema& last = project_.Systems.back();
        for (auto [edit, text] : {std::pair{reportsTab_->Edit25, last.ProjectText}, {reportsTab_->Edit26, last.CustomerText},
                                  {reportsTab_->Edit27, last.ExecutorText}})
            edit->setText(text);
    }
    clearSelectionViews();
    {
        const QSignalBlocker blocker(PC1);
        PC1->setCurrentWidget(TS1);
    }
    heatGain_->showReadProject(cityName);
    heatGain_->SPom->setFocus();
}
