#pragma once

#include "project/Project.h"
#include "platform/NumberFormat.h"

#include <QChar>
#include <QString>
#include <QStringList>

// What the first line of a quick project file tells: its one-character mark and the version.
struct QuickProjectFileHeader {
    QChar mark;
    int version = 0;

    bool isCurrentVersion() const;   // 1408, either mark
    bool isPreviousVersion() const;  // 1407: its capacity indices are checked against the catalogue
    bool lacksAdapterCodes() const;  // mark '*': an earlier release, the adapter codes are added
};

// A quick project as read from a file, not yet taken over.
struct QuickProjectFileContents {
    QuickProjectFileHeader header;
    Project project;          // the systems, in the quick layout
    QChar systemSeparator;    // the decimal separator the reading began with (the user's)
    QChar separator;          // the decimal separator in force when the reading ended
    QChar detectedSeparator;  // the one the last detection gave; null when none was needed
    // The file's numbers used a separator that is neither '.' nor ',': the user is warned.
    bool regionalWarningDue() const;
};

namespace QuickProjectFile {

// The header alone: the first character is the mark, the rest the version. FileFormatError
// for an empty file or a first line without a version number.
QuickProjectFileHeader ReadHeader(const QStringList& lines, const QString& path = QString());

// Reads a file of version 1408 or 1407 (either mark). numbers gives the user's decimal
// separator, which the reading starts with; the file's own separator is detected from the
// conditions of its systems and used for the rest of that file only. Throws FileFormatError
// naming the file and line for anything that is not such a project, InvalidValuesError when the
// file's separator turns out to be ';'. Nothing outside the result is changed.
QuickProjectFileContents ReadLines(const QStringList& lines, const NumberFormat& numbers,
                                   const QString& path = QString());
// The same on a file; FileError when it cannot be read.
QuickProjectFileContents ReadFile(const QString& path, const NumberFormat& numbers);

}  // namespace QuickProjectFile
