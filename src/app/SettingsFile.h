#pragma once

#include <QString>

// The settings file ("ppo.ini" or "ppq.ini") lives in the per-user data folder. On the first
// start the data folder is made and the program folder's file copied into it. Throws FileError
// when the folder cannot be made or the copy fails.
void SeedDataDir(const QString& programDir, const QString& dataDir, const QString& settingsFile);

// The first line of the settings file: the logo path (empty for the default logo). The file
// must exist: a missing or unreadable file throws FileError.
QString ReadLogoLine(const QString& dataDir, const QString& settingsFile);
