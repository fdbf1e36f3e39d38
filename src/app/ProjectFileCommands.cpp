/*
 * Carries out what the planner and quick editions share of the project-file commands, working on
 * the main window's state through a reference to it. Saving goes through saveWithDialog, which
 * sets the window's SaveDone flag that offerToSave reads after calling save(). For the change
 * check it keeps one file's lines (keptLines_, keptPath_), a snapshot of a just-opened project
 * whose lines are written only when first asked for (opened_), and the last answer with the
 * records it was given (answer_); keepFileLines resets all three together. Opening a read file
 * repairs its piping through recomputePiping.
 */
#include "ProjectFileCommands.h"

#include "TForm1.h"
#include "messages.h"
#include "documents/ui/ReportsTab.h"
#include "piping/PipeScheme.h"
#include "platform/Errors.h"
#include "platform/FailureReason.h"
#include "platform/TextFile.h"
#include "platform/UserFolders.h"
#include "platform/messages.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "project/ProjectFileError.h"
#include "project/messages.h"
#include "selection/OptionsPage.h"
#include "selection/SchemeMatrices.h"
#include "selection/ui/HandlerGuard.h"
#include "selection/ui/OptionsTab.h"

#include <QDir>
#include <QFileInfo>

#include <set>
#include <stdexcept>

// Holds only a reference: the window owns this object and must outlive it.
ProjectFileCommands::ProjectFileCommands(TForm1& window) : window_(window) {}

ProjectFileCommands::~ProjectFileCommands() = default;

void ProjectFileCommands::run(const std::function<void()>& command)
{
    RunGuarded(window_, command);
}

void ProjectFileCommands::openFromCommandLine(const QStringList& arguments)
{
    // The arguments are joined into one path first, so a path with blanks that arrives split into
    // several arguments is opened whole.
    run([this, &arguments] { openNamedFile(CommandLinePath(arguments)); });
}

// Asked as the question before closing: only "Нет" goes on without saving; Cancel, or the box
// closed, keeps the project as it is.
bool ProjectFileCommands::offerToSave()
{
    // When no question is due, the caller goes on as if the user had answered No.
    if (!saveQuestionDue())
        return true;
    switch (AskQuestion(QuestionKind::GoesOn, MessageKind::Warning, AppMessages::saveChanges,
                        MessageButtons::YesNoCancel, &window_)) {
    case MessageAnswer::Yes:
        // Cleared first so that a save() returning without writing (its dialog cancelled) reads as
        // not saved; saveWithDialog sets it true only around a write.
        window_.SaveDone = false;
        save();
        return window_.SaveDone;
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

void ProjectFileCommands::saveWithDialog(const QString& filter, const QString& preset, const QString& extension,
                                         const QString& caption, const std::function<void(const QString&)>& write)
{
    const std::optional<QString> chosen = AskSaveFileName(filter, preset, &window_);
    if (!chosen)
        return;
    const QString path = WithProjectExtension(*chosen, extension);
    // Anything but Yes to the overwrite question stops here, with nothing written and SaveDone
    // left as it was.
    if (QFileInfo::exists(path)
        && AskQuestion(QuestionKind::Destroys, MessageKind::Warning, ProjectMessages::overwriteFile,
                       MessageButtons::YesCancel, &window_)
               != MessageAnswer::Yes)
        return;
    // Set before the write and cleared if it throws, so SaveDone is true only when write returned
    // normally.
    window_.SaveDone = true;
    try {
        write(path);
    } catch (const std::exception& error) {
        window_.SaveDone = false;
        ShowError(PlatformMessages::failedFile(ProjectMessages::saveFailed, path, FailureReason(error)), &window_);
        return;
    }
    // Reached only after a successful write, so a failed save keeps the project's former path and
    // name.
    setProjectFile(path, caption);
}

void ProjectFileCommands::setProjectFile(const QString& path, const QString& caption, const QString& name)
{
    // Remembered apart from ProjectPath, so dialogFolder still finds this folder after
    // forgetProjectFile clears the path.
    lastFolder_ = QFileInfo(path).absolutePath();
    window_.ProjectPath = path;
    // E.g. "/plans/office.v2.ppo" gives the name "office".
    window_.ProjectName = name.isEmpty() ? ProjectNameOf(path) : name;
    window_.setWindowTitle(caption + QStringLiteral(" - ") + window_.ProjectName);
}

void ProjectFileCommands::forgetProjectFile()
{
    window_.ProjectName.clear();
    window_.ProjectPath.clear();
    // Also drops the kept lines, the opened snapshot and the remembered answer, as they belonged
    // to the forgotten file.
    keepFileLines(QString(), std::nullopt);
}

void ProjectFileCommands::keepFileLines(const QString& path, std::optional<TextLines> lines)
{
    // keptPath_ is non-empty only when lines are kept, so projectFileLines and rememberedAnswer,
    // which compare it with ProjectPath, fall back to the file or a fresh check otherwise.
    keptPath_ = lines ? path : QString();
    keptLines_ = std::move(lines);
    // A snapshot or answer belongs to the lines kept before, so each new keeping drops them.
    opened_.reset();
    answer_.reset();
    announcedRepair_ = false;
}

TextLines ProjectFileCommands::projectFileLines() const
{
    const QString& path = window_.ProjectPath;
    // A project without a kept file, or another file than the one kept, is read from disk each
    // time.
    if (path.isEmpty() || path != keptPath_)
        return TextFile::readTextLines(path);
    // Lazy writing: the first call after an open writes the snapshot's lines once and drops the
    // snapshot; a scheme that does not fit its units keeps the file's own lines instead.
    if (opened_) {
        try {
            keptLines_ = projectLines(*opened_->project, opened_->numbers);
        } catch (const std::out_of_range&) {
            keptLines_ = std::move(opened_->fileText);
        }
        opened_.reset();
    }
    // Holds a value here: a non-empty keptPath_ is set only together with kept lines.
    return *keptLines_;
}

void ProjectFileCommands::keepOpenedProject(const QString& path, TextLines fileText)
{
    // Must come before opened_ is set, because keepFileLines resets opened_; the empty lines are
    // replaced on the first projectFileLines call.
    keepFileLines(path, TextLines());
    // The copy is taken now, so later edits in the window do not reach the lines written for the
    // opened project.
    opened_ = OpenedRecords{std::make_shared<const Project>(window_.project()), window_.numbers(), std::move(fileText)};
}

std::optional<bool> ProjectFileCommands::rememberedAnswer() const
{
    const QString& path = window_.ProjectPath;
    // The answer holds only for the same kept file, the same decimal separator and records equal
    // to the snapshot; any difference means the check runs again.
    if (!answer_ || path.isEmpty() || path != keptPath_ || answer_->separator != window_.numbers().decimalSeparator()
        || !(*answer_->project == window_.project()))
        return std::nullopt;
    return answer_->differs;
}

void ProjectFileCommands::rememberAnswer(bool differs) const
{
    if (window_.ProjectPath.isEmpty() || window_.ProjectPath != keptPath_)
        return;
    answer_ = CheckAnswer{std::make_shared<const Project>(window_.project()), window_.numbers().decimalSeparator(),
                          differs};
}

void ProjectFileCommands::rememberOpenedAsUnchanged()
{
    // Shares the opened snapshot instead of copying the records again; the answer is "unchanged".
    if (opened_)
        answer_ = CheckAnswer{opened_->project, opened_->numbers.decimalSeparator(), false};
}

void ProjectFileCommands::askAndOpen(const QString& filter, const std::function<void(const QString&)>& open)
{
    if (!offerToSave())
        return;
    const std::optional<QString> path = AskOpenFileName(filter, dialogFolder(), &window_);
    // A refused or cancelled choice stops before forgetProjectFile, so the open project keeps its
    // path and name.
    if (!path || refusedAsOtherProgramsFile(*path))
        return;
    forgetProjectFile();
    open(*path);
}

// Read by this program, another edition's file would be priced from this catalogue and saved
// in this program's format; it is refused before anything of the open project changes.
bool ProjectFileCommands::refusedAsOtherProgramsFile(const QString& path)
{
    const Edition* owner = Edition::ofProjectFile(path);
    // A path no edition claims, or one of this edition, is opened as usual.
    if (!owner || owner->id == window_.edition().id)
        return false;
    ShowWarning(AppMessages::projectOfOtherProgram(path, owner->mainWindowCaption), &window_);
    return true;
}

void ProjectFileCommands::showProjectReportTexts()
{
    ReportsTab* reports = window_.reportsTab();
    if (!reports)
        return;
    const TSystemas& systems = window_.project().Systems;
    // A project without systems clears the tab's texts.
    if (systems.empty()) {
        reports->showReportTexts({});
        return;
    }
    const TSystema& last = systems.back();
    reports->showReportTexts({last.ProjectText, last.CustomerText, last.ExecutorText});
}

// Not the program's own folder, where a careless name would write over the program's files.
QString ProjectFileCommands::dialogFolder() const
{
    if (!window_.ProjectPath.isEmpty())
        return QFileInfo(window_.ProjectPath).absolutePath();
    if (!lastFolder_.isEmpty())
        return lastFolder_;
    return DocumentsOrHomeFolder();
}

QString ProjectFileCommands::inDialogFolder(const QString& name) const
{
    // QDir::filePath returns an absolute name unchanged, and joins a relative one to the folder.
    return QDir(dialogFolder()).filePath(name);
}

bool ProjectFileCommands::readRecords(const std::function<void()>& read)
{
    try {
        read();
        return true;
    } catch (const InvalidValuesError&) {
        ShowError(ProjectMessages::invalidValues(window_.supportEmail()), &window_);
        // The end is requested only when the window has an end-program handler set; false is
        // returned either way.
        if (window_.endProgram)
            window_.endProgram();
        return false;
    }
}

void ProjectFileCommands::prepareSystemsForSaving(void (*fit)(TSystema&))
{
    Project& project = window_.project();
    Selection& selection = window_.selection();
    PipingState& piping = window_.piping();
    for (int i = 0; i < int(project.Systems.size()); ++i) {
        TSystema& system = project.Systems[std::size_t(i)];
        const bool current = i == selection.CurSys;
        // E.g. RowSlot holding 3 rows for a UnitCount of 4 rebuilds the current system's scheme
        // even when it is not marked dirty.
        if (current && (selection.SchemeDirty || int(system.RowSlot.size()) != system.UnitCount)) {
            bool rebuild = true;  // a local mark: saving leaves the selection's flags alone
            SetUpSchemeMatrices(system, SchemeSetUpMode::SchemePage, rebuild);
            // The pipe scheme is built only for a system with at least one unit and an outdoor
            // model.
            if (system.UnitCount >= 1 && !system.OutdoorModel.isEmpty())
                BuildPipeScheme(project, selection, *window_.catalogue(), piping, system.UnitCount, piping.SchemeScale);
        }
        // Runs for every system, after the current one's rebuild, so `fit` sees the rebuilt
        // arrays.
        fit(system);
        if (current && selection.OptionsValid && window_.optionsTab())
            window_.optionsTab()->ktBevelButton1Click();
    }
}

// Lists read from an earlier release gain the adapter codes first, so that a default list built
// afterwards (which already holds them) does not get them twice.
QStringList ProjectFileCommands::repairPiping(Project& project, OpenedBy by, bool lacksAdapterCodes)
{
    // Systems whose recomputation failed, including failures inside DobPereh, so the loop below
    // does not try them again.
    std::set<int> kept;
    const PipingRecomputation recompute = [this, &kept](Project& p, int system) {
        std::optional<SchemeItemTexts> items = recomputePiping(p, system);
        if (!items)
            kept.insert(system);
        return items;
    };
    if (lacksAdapterCodes)
        DobPereh(project, recompute);
    for (int i = 0; i < int(project.Systems.size()); ++i) {
        const TSystema& system = project.Systems[std::size_t(i)];
        // Skips systems without units or an outdoor model, and those already kept as read.
        if (system.UnitCount <= 0 || system.OutdoorModel.isEmpty() || kept.count(i))
            continue;
        const std::optional<SchemeItemTexts> items = recompute(project, i);
        // A default option list is saved only when opening by the Open button and the file held no
        // list for that system.
        if (items && by == OpenedBy::Button && system.OptCodes.isEmpty())
            ::AvtoSaveOp(*window_.catalogue(), project, i, items->codes, items->quantities, window_.numbers());
    }
    // Clears the window's piping scratch so the last computed system's items do not stay behind.
    window_.piping().SchemeCodes.clear();
    window_.piping().SchemeQuantities.clear();
    QStringList names;
    // std::set yields the indices in ascending order, each once, so the names follow the systems'
    // order.
    for (int i : kept)
        names << project.Systems[std::size_t(i)].Name.text();
    return names;
}

void ProjectFileCommands::reportPipingKeptAsRead(const QStringList& systems)
{
    if (!systems.isEmpty())
        ShowWarning(ProjectMessages::pipingKeptAsRead(systems), &window_);
}

void ProjectFileCommands::reportUnpricedOptions(const std::vector<UnpricedOptions>& systems)
{
    if (systems.empty())
        return;
    QStringList lines;
    for (const UnpricedOptions& system : systems)
        lines << ProjectMessages::unpricedOptionsLine(system.system, system.codes);
    ShowWarning(ProjectMessages::optionsKeptAsRead(lines), &window_);
}

// The scheme rows' capacity indices go into the last column of Cells first, as the piping
// computation reads them there. When today's catalogue cannot compute the piping (a series it
// has no rules for, say), the system stays exactly as read: its lengths, sizes and items.
std::optional<SchemeItemTexts> ProjectFileCommands::recomputePiping(Project& project, int system)
{
    PipingState& piping = window_.piping();
    // A fresh selection pointing at this system, so computing a project's system leaves the
    // window's own selection alone.
    Selection computing;
    computing.CurSys = system;
    TSystema& s = project.Systems[std::size_t(system)];
    // Whole copy taken before FillSchemeCells writes the cells, so a failure restores the cells
    // too.
    const TSystema asRead = s;
    FillSchemeCells(s);
    piping.SchemeCodes.clear();
    piping.SchemeQuantities.clear();
    try {
        BuildPipeScheme(project, computing, *window_.catalogue(), piping, s.UnitCount, piping.SchemeScale);
    } catch (const UserError&) {
        s = asRead;
        return std::nullopt;
    }
    // Copies of the codes and quantities the computation left in the piping state.
    return SchemeItemTexts{piping.SchemeCodes, piping.SchemeQuantities};
}

QString WithProjectExtension(const QString& path, const QString& extension)
{
    // E.g. "plan.ppo" stays as it is, while "plan.ppo.ppo" (first ".ppo" at 4, not 8) becomes
    // "plan.ppo.ppo.ppo".
    const qsizetype first = path.indexOf(extension);
    return first >= 0 && first == path.size() - extension.size() ? path : path + extension;
}

QString ProjectNameOf(const QString& path)
{
    // Everything from the first '.' is cut, e.g. "office.v2.ppo" gives "office"; a name starting
    // with '.' gives an empty name.
    return QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
}

QString CommandLinePath(const QStringList& arguments)
{
    QString path;
    for (const QString& argument : arguments)
        path += QLatin1Char(' ') + argument;
    qsizetype start = 0, end = path.size();
    // Every code up to ' ' counts as blank; e.g. {"My", "Plans.ppo"} joins to " My Plans.ppo" and
    // gives "My Plans.ppo", while no arguments give an empty path.
    while (start < end && path[start].unicode() <= ' ')
        ++start;
    while (end > start && path[end - 1].unicode() <= ' ')
        --end;
    return path.mid(start, end - start);
}
