#pragma once

#include "ProjectFileCommands.h"
#include "project/ProjectFileWriter.h"
#include "quick/QuickProjectFileReader.h"

#include <optional>

// The quick editions' project files (".rqk", ".ppq"): their versions, the repair of an earlier
// release's capacity indices, and the unit page shown for the first system.
class QuickFileCommands final : public ProjectFileCommands {
public:
    using ProjectFileCommands::ProjectFileCommands;

    void newProject() override;
    void openWithDialog() override;
    void save() override;
    void openNamedFile(const QString& path) override;
    bool changedSinceSaved() const override;
    bool needsSaving() const override;

private:
    bool saveQuestionDue() const override { return needsSaving(); }
    TextLines projectLines(const Project& project, const NumberFormat& numbers) const override;
    QString extension() const;
    QString dialogFilter() const;
    void clearProject();
    void showUnitsPage();
    void openProjectFile(const QString& path, OpenedBy by);
    void showReadProject(OpenedBy by);
};
