#pragma once

#include "platform/NumberFormat.h"
#include "platform/TextLines.h"
#include "project/Project.h"
#include "project/ProjectRepairs.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TForm1;

// The project-file commands of a main window: New, Open (with the dialog or a file named on the
// command line), Save, the change check and the save question before a project is replaced or
// the window closes. The planner and the quick editions each have their own file format and
// steps; what both do alike is here.
//
// The main window owns one and forwards its toolbar buttons, its Timer2 and its close question
// to it. The commands work on the window's shared state and its tabs through the window.
class ProjectFileCommands {
public:
    explicit ProjectFileCommands(TForm1& window);
    virtual ~ProjectFileCommands();
    ProjectFileCommands(const ProjectFileCommands&) = delete;
    ProjectFileCommands& operator=(const ProjectFileCommands&) = delete;

    // The toolbar's New, Open and Save.
    virtual void newProject() = 0;
    virtual void openWithDialog() = 0;
    virtual void save() = 0;
    // Opens the file a start names on its command line.
    virtual void openNamedFile(const QString& path) = 0;
    // Whether the project differs from its file (compared with the lines this window last wrote
    // or opened the project as, else with the file read).
    virtual bool changedSinceSaved() const = 0;
    // Whether closing must ask to save: a file that can no longer be read cannot show that
    // nothing changed, so closing then asks.
    virtual bool needsSaving() const = 0;

    // The command line's arguments as one path, opened under `run`.
    void openFromCommandLine(const QStringList& arguments);
    // Runs a command; a failure it did not report itself ends it with the error's message.
    void run(const std::function<void()>& command);

protected:
    enum class OpenedBy { Button, CommandLine };

    TForm1& window() const { return window_; }
    // Whether the save question is due before New or Open replaces the project.
    virtual bool saveQuestionDue() const = 0;
    // The save question before New and Open, with Yes, No and Cancel. False when the user
    // cancels, or wants the project saved and no file was written (the dialog cancelled, the
    // save failed): the caller then stops, and the project stays as it was, with its name. No
    // goes on without saving.
    bool offerToSave();
    // Save with the file dialog: the name gets `extension`, an existing file is replaced only
    // when the user agrees, `write` writes the whole file. The project takes the file's name
    // (and the window `caption` with it) only when the file was written.
    void saveWithDialog(const QString& filter, const QString& preset, const QString& extension,
                        const QString& caption, const std::function<void(const QString&)>& write);
    // The project's path and name (by default the file's), and the window's caption with the name.
    void setProjectFile(const QString& path, const QString& caption, const QString& name = QString());
    void forgetProjectFile();
    // The lines of a project file as this window read or wrote them, kept for the change check,
    // which then need not read and decode the file again. Nothing is kept for lines that would
    // read back otherwise (std::nullopt); lines kept of another file are dropped, and so is a
    // repair kept before.
    void keepFileLines(const QString& path, std::optional<TextLines> lines);
    // The lines of the project's file (ProjectPath): those kept of it, else the file read.
    // FileError when it cannot be read.
    TextLines projectFileLines() const;
    // Counts the project just opened as changed from its file until a save writes it: a repair
    // the program announced is a change, which closing, New and Open offer to save.
    void keepAnnouncedRepair() { announcedRepair_ = true; }
    bool holdsAnnouncedRepair() const { return announcedRepair_; }
    // Keeps, for the change check, the lines of the project just opened from the file at `path`
    // as the writer writes them, once the window shows it: what opening made of the file (the
    // piping computed again, a default option list, prices of today, texts cut to the width the
    // records keep, numbers in the user's separator) is the opened project, not a change of the
    // user's. The file's own lines are kept when the project cannot be written as it stands.
    // The lines are written from a copy of the records taken now, when the check first needs them.
    void keepOpenedProject(const QString& path, TextLines fileText);
    // The project's lines as the edition's writer writes them, for the change check; throws
    // std::out_of_range when a system's scheme arrays do not fit its units.
    virtual TextLines projectLines(const Project& project, const NumberFormat& numbers) const = 0;
    // The change check's answer for records equal to those it was last given, in the same number
    // format and against the same kept lines, when it has one: the project need not be written
    // again to tell that nothing changed.
    std::optional<bool> rememberedAnswer() const;
    // Remembers the check's answer for the window's records as they stand.
    void rememberAnswer(bool differs) const;
    // Remembers that the project just opened (keepOpenedProject) is the same as its kept lines.
    void rememberOpenedAsUnchanged();
    // The folder the project dialogs start in: the open project's, else the one a project was
    // last opened from or saved to, else the user's documents folder (the home folder when there
    // is none). A file name in it.
    QString dialogFolder() const;
    QString inDialogFolder(const QString& name) const;
    // Open with the dialog, after the save question. The project keeps its file when the
    // dialog is cancelled, as nothing replaces it.
    void askAndOpen(const QString& filter, const std::function<void(const QString&)>& open);
    // Whether the file is a project of another program of the family (known by its extension),
    // which this one does not open; its message then names that program.
    bool refusedAsOtherProgramsFile(const QString& path);
    // The reports tab shows the report texts of the project just taken over: its last system's,
    // empty when it has none.
    void showProjectReportTexts();
    // Reads a file's records with `read`. A file whose numbers cannot be told from its lists
    // ends the program after its message; false then.
    bool readRecords(const std::function<void()>& read);

    // Brings every system's records in line with what the window shows before they are
    // written: the current system's scheme when it is marked or its rows no longer match its
    // units, every system's arrays fitted to its units by `fit`, the current system's options
    // from the options page.
    void prepareSystemsForSaving(void (*fit)(TSystema&));
    // The piping of every complete system of a project read from a file, the adapter codes of
    // an earlier release, and with the Open button a default option list for a complete system
    // that has none (the lists the file holds are kept). Gives the names of the systems whose
    // piping today's catalogue cannot compute, which are kept as read.
    QStringList repairPiping(Project& project, OpenedBy by, bool lacksAdapterCodes);
    // One message naming the systems kept as read, when there are any.
    void reportPipingKeptAsRead(const QStringList& systems);
    // One message naming the systems whose options total was kept as read, with the codes the
    // catalogue could not price, when there are any.
    void reportUnpricedOptions(const std::vector<UnpricedOptions>& systems);

private:
    // Computes the piping of one system of a project (not necessarily the open one); nothing,
    // and the system as it was, when the catalogue cannot compute it.
    std::optional<SchemeItemTexts> recomputePiping(Project& project, int system);

    TForm1& window_;
    QString lastFolder_;  // of the last project file opened or saved
    // The lines of the project just opened, written from these records when first needed.
    struct OpenedRecords {
        std::shared_ptr<const Project> project;
        NumberFormat numbers;
        TextLines fileText;  // the file's own lines, for records the writer cannot write
    };
    // What the change check last answered, and for which records.
    struct CheckAnswer {
        std::shared_ptr<const Project> project;
        QChar separator;
        bool differs = true;
    };

    QString keptPath_;    // the file whose lines are kept
    mutable std::optional<TextLines> keptLines_;
    mutable std::optional<OpenedRecords> opened_;
    mutable std::optional<CheckAnswer> answer_;
    bool announcedRepair_ = false;  // since the lines were kept
};

// The chosen path with `extension` at its end, unless its first `extension` already ends it.
QString WithProjectExtension(const QString& path, const QString& extension);
// The project's name: the file name without its folder, up to its first '.'.
QString ProjectNameOf(const QString& path);
// The command line's arguments as one path: joined by blanks, blanks and control characters cut
// at both ends.
QString CommandLinePath(const QStringList& arguments);
