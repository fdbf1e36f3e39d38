#pragma once

#include <QString>

// The kinds of catalogue file the programs read.
enum class CatalogueFormat {
    Access,  // a Microsoft Access database (Jet 3, Jet 4 or later), copied into SQLite on opening
    Sqlite,  // an SQLite database, read as it is
};

// Tells the kind of a catalogue file by its first bytes. Throws CatalogueError, naming the
// file, when it is missing, cannot be read or is neither kind.
CatalogueFormat DetectCatalogueFormat(const QString& path);
