#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <chrono>

class DocumentOpener;
class InstanceGuard;

// What the start-up takes from the system: folders, the screen, the regional settings, the
// command line and the guard against running programs. The programs read it from the system;
// tests make their own.
struct StartupEnvironment {
    QString programDir;             // the folder of the executable and its data files
    QString dataDir;                // the per-user folder of the files the program writes
    QString cacheDir;               // the per-user folder of files it may remove again (unsaved documents)
    int screenDpi = 96;             // the screen's horizontal resolution
    QChar decimalSeparator = QLatin1Char(',');
    QStringList arguments;          // the command line without the program's own name
    InstanceGuard* guard = nullptr; // none: no check for running programs
    // Shows finished documents; none: the desktop's default application for the file.
    DocumentOpener* documentOpener = nullptr;
    // How long after the main window first shows the pages not yet shown are built, in the time
    // the user takes to look at the window.
    std::chrono::milliseconds pagesBuiltAfter{300};

    // The environment of a running program.
    static StartupEnvironment fromSystem(InstanceGuard& guard);
};
