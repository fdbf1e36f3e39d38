#pragma once

#include "app/StartupEnvironment.h"
#include "platform/Edition.h"
#include "platform/docx/DocumentOpener.h"

#include <QStringList>

#include <QTemporaryDir>

// Keeps the documents the program would show instead of opening them; with `opens` false it
// stands for a desktop that has no application for them.
class RecordingDocumentOpener : public DocumentOpener {
public:
    void Open(const QString& path, std::function<void()> failed) override
    {
        if (opens)
            opened << path;
        else if (failed)
            failed();
    }
    QStringList opened;
    bool opens = true;
};

// A temporary program folder for window tests: the edition's catalogue (from the build's program
// folder), a settings file, the default logo, the plan's turn glyphs, the order form's picture,
// the help pages and an own settings file and the document template, with a per-user data folder
// beside it. Documents the program shows are recorded in `documents`.
class ProgramFolder {
public:
    // settingsFirstLine: the settings file's first line (empty = the default logo).
    explicit ProgramFolder(const Edition& edition, const QString& settingsFirstLine = {});

    QString programDir() const { return dir_.filePath("program"); }
    QString dataDir() const { return dir_.filePath("data"); }
    QString path(const QString& relative) const;

    void writeOwnSettings(const QString& newsUrl);
    void removeSettingsFile();

    // The environment of a start in this folder: 96 dpi, ',' separator, no arguments, no guard,
    // documents shown to `documents`.
    StartupEnvironment environment() const;

    mutable RecordingDocumentOpener documents;

private:
    const Edition& edition_;
    QTemporaryDir dir_;
};
