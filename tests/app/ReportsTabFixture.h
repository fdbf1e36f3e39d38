#pragma once

#include "ProgramFolder.h"
#include "ProgressRecorder.h"
#include "TemporaryHome.h"
#include "catalogue/Catalogue.h"
#include "documents/ui/ReportsLinks.h"
#include "documents/ui/ReportsTab.h"
#include "platform/docx/DocumentViewer.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

class QPushButton;

// The main window's side as the reports tab sees it, recorded: the project name, the progress
// window and the e-mail dialog.
class RecordingLinks : public ReportsLinks {
public:
    QString projectName() const override { return name; }
    QString projectPath() const override { return path; }
    QString logoPath() const override { return {}; }
    ProgressDisplay& progress() override { return progressWindow; }
    void changeLogo(const QString&, const QImage&) override {}
    void showOrderMailDialog(const QString& documentPath) override { mailDocuments << documentPath; }

    QString name;
    QString path;
    QStringList shownProgress;  // the progress window's texts, positions and ends
    QStringList mailDocuments;
    ProgressRecorder progressWindow{&shownProgress};
};

// A system within its outdoor unit's limits (1 to 10 indoor units, index sum 10 to 100) with
// two indoor units of the given index sum and two options of quantities 1,5 and 1; the caller
// places the units.
TSystema BalancedSystem(const QString& name, const QString& outdoorModel, int indexSum, const QString& optionCodes);

// The reports tab alone on a page of its own, over a project of the test's, with the build's
// catalogue of the edition; message boxes are answered OK and file dialogs as queued.
class ReportsTabFixture : public ::testing::Test {
protected:
    explicit ReportsTabFixture(const Edition& edition, const DistributorContacts& distributor = {});

    // Presses a button; returns the texts of the message boxes it showed.
    QStringList press(QPushButton* button);
    // Presses a button whose file dialog answers `chosen`.
    QStringList pressAnswering(QPushButton* button, const std::optional<QString>& chosen);

    // A file the user has at the path: Cancel in the question keeps it, Yes lets the button
    // replace it and show the new one.
    void expectReplacedOnlyOnYes(QPushButton* button, const QString& path);

    QString target(const QString& name) const { return out_.filePath(name); }
    QStringList shown() const { return folder_.documents.opened; }

    TemporaryHome home_;
    ProgramFolder folder_;
    Catalogue catalogue_;
    DocumentViewer viewer_;
    Project project_;
    RecordingLinks links_;
    QWidget page_;
    ReportsTab tab_;
    MessageBoxRecorder boxes_;
    FileDialogRecorder dialogs_;
    QTemporaryDir out_;
};
