#pragma once

#include "Project.h"
#include "ReaderLines.h"
#include "platform/NumberFormat.h"

#include <QChar>
#include <QString>
#include <QStringList>

// What the first line of a project file tells: the mark ('#' current release, '*' an earlier
// release without adapter codes, none for the oldest files) and the version (0 without mark).
struct ProjectFileHeader {
    QChar mark;  // null: no mark, line 1 is the city index
    int version = 0;

    bool isCurrent() const;          // #1408
    bool lacksAdapterCodes() const;  // *1408
    bool hasSystems() const;         // version 1408, either mark
};

// A project as read from a file, not yet taken over.
struct ProjectFileContents {
    ProjectFileHeader header;
    Project project;         // the city index (not its values), the rooms and, for 1408, the systems
    QChar systemSeparator;   // the decimal separator the reading began with (the user's)
    QChar separator;         // the decimal separator in force when the reading ended
    QChar detectedSeparator; // the one the last detection gave; null when none was needed
    // A file of a version other than 1408 has no load-component lines when it has no mark: its
    // rooms need their components computed.
    bool needsLoadComponents() const { return header.mark.isNull(); }
    // The file's numbers used a separator that is neither '.' nor ',': the user is warned.
    bool regionalWarningDue() const;
};

// The entry point of reading: looks at the first line and hands the file to the reader of its
// version. numbers gives the user's decimal separator, which the readers start with; the file's
// own separator is detected from its room values and used for the rest of that file only.
// Throws FileFormatError naming the file and line for anything that is not a project of a known
// form, InvalidValuesError when the file's separator turns out to be ';'. Nothing outside the
// result is changed.
ProjectFileContents ReadProjectLines(ReaderLines lines, const NumberFormat& numbers, const QString& path = QString());
// The same on a file; FileError when it cannot be read.
ProjectFileContents ReadProjectFile(const QString& path, const NumberFormat& numbers);

// The header alone; FileFormatError for a first line that is neither a mark with a version nor
// a city index (an empty file included).
ProjectFileHeader ReadProjectHeader(ReaderLines lines, const QString& path = QString());

// The decimal separator used in a number text: the first character that is neither '-', a digit
// nor the separator in force; null when there is none (an empty text too).
QChar DetectDecimalSeparator(QStringView text, QChar separatorInForce);
