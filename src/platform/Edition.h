#pragma once

#include <QString>
#include <QStringList>

// The three programs built from this code base.
enum class EditionId { Planner = 1, PeloraQuick = 2, QtMaxQuick = 3 };

// Order in which the indoor-unit catalogue is held in memory.
enum class IndoorModelOrder {
    ByTypeAndIndex,  // the planner: by unit type, then by capacity index
    ByModel,         // the quick editions: by model name
};

// Everything that tells one edition from another: titles, files and constants.
// Each main() picks one and hands it on; no code tests the edition any other way.
struct Edition {
    EditionId id;
    QString applicationTitle;   // title of the running application
    QString mainWindowCaption;  // caption of the main window
    QString helpFile;           // relative to the program folder
    QString settingsFile;       // relative to the program folder
    QString catalogueFile;      // relative to the program folder
    QStringList guardTitles;    // titles of running programs that stop the start
    QString projectExtension;   // without the dot
    IndoorModelOrder indoorModelOrder;

    bool isQuick() const { return id != EditionId::Planner; }

    static const Edition& planner();
    static const Edition& peloraQuick();
    static const Edition& qtmaxQuick();
    // The edition whose project files end in the path's extension (of any case); null when none does.
    static const Edition* ofProjectFile(const QString& path);
};
