#pragma once

#include <QString>

// The settings file ("ppo.ini" or "ppq.ini") lives in the per-user data folder. On the first
// start the data folder is made and the program folder's file copied into it. Throws FileError
// when the folder cannot be made or the copy fails.
void SeedDataDir(const QString& programDir, const QString& dataDir, const QString& settingsFile);

// The first line of the settings file: the logo path (empty for the default logo). The file
// must exist: a missing or unreadable file throws FileError.
QString ReadLogoLine(const QString& dataDir, const QString& settingsFile);

// Rewrites the per-user settings file with exactly two lines: the logo path, then the file's
// second line as it stood (read from the per-user copy, or from the program folder's file when
// there is no copy yet; empty when neither has one). The old file is replaced only when the new
// one is complete. Throws FileError, leaving the old file as it was, when the path cannot be kept
// in the file (a character outside Windows-1251, or a line break) or the file cannot be written.
void WriteLogoLine(const QString& programDir, const QString& dataDir, const QString& settingsFile,
                   const QString& logoPath);
