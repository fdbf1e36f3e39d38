/*
 * The planner edition's version of the shared project-file commands, for its own file format. It
 * overrides the toolbar's New, Open and Save, opening a named file, the change check and the save
 * question. Private steps split opening a file (reading, judging its version, repairing what was
 * read, showing it) from saving (preparing the texts, writing them, saving a converted project).
 */
#pragma once

#include "ProjectFileCommands.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"

// The planner's project files (".ppo"): its versions, the conversion of older files, the rooms
// the heat-gain tab shows and the selection pages' lists.
class PlannerFileCommands final : public ProjectFileCommands {
public:
    using ProjectFileCommands::ProjectFileCommands;

    void newProject() override;
    void openWithDialog() override;
    void save() override;
    void openNamedFile(const QString& path) override;
    bool changedSinceSaved() const override;
    bool needsSaving() const override;

private:
    // What acceptVersion makes of a file's header: the file is taken, taken under a new name, or
    // refused. The answer may depend on whether the Open button or the command line opened it.
    enum class Acceptance { Taken, UnderNewName, Refused };

    bool saveQuestionDue() const override;
    TextLines projectLines(const Project& project, const NumberFormat& numbers) const override;
    bool projectIsBlank() const;
    void saveProjectTo(const QString& path);
    ProjectFileTexts prepareForSaving();
    void saveConvertedProject();
    void clearProject();
    void clearSelectionViews();
    void openProjectFile(const QString& path, OpenedBy by);
    Acceptance acceptVersion(const ProjectFileHeader& header, OpenedBy by);
    QStringList repairReadProject(Project& project, const ProjectFileContents& contents, OpenedBy by);
    void showReadProject(const QString& cityName);
};
