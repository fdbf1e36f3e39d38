#pragma once

#include "Project.h"
#include "ProjectLineWriter.h"
#include "platform/NumberFormat.h"
#include "platform/TextLines.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the writer takes from the window rather than from the records. (Each system writes its
// own report texts, which the reports page stores in every system as they are typed.)
struct ProjectFileTexts {
    // The room grid's name cell of each room, as it stands (it may be longer than a room's name);
    // empty: the records' names.
    std::vector<QString> roomNames;
};

// The lines of the current version of the project file (ProjectFileFormat::ProjectVersion), in
// the given number format. Each system's scheme matrices and row lists must have at least the
// shapes its UnitCount asks for (FitSchemeMatricesForSaving); std::out_of_range otherwise. A
// line break inside a text would split its line, so it is written as a blank.
// When `checks` is given, it gets one mark per line: whether and how the change check compares it
// (labels, the version, load components, plan points and state, unit coefficients and the load
// limits are not compared; fixed-width texts as far as the records keep them).
QStringList ProjectFileLines(const Project& project, const ProjectFileTexts& texts, const NumberFormat& numbers,
                             std::vector<LineCheck>* checks = nullptr);
// The same lines in one text, as the file holds them.
TextLines ProjectFileText(const Project& project, const ProjectFileTexts& texts, const NumberFormat& numbers,
                          std::vector<LineCheck>* checks = nullptr);

// Writes those lines to the file at path: to a temporary file first, which replaces the old one
// only when complete. Throws FileError when the file cannot be written. Gives the lines as the
// file reads back (SaveProjectLines).
std::optional<TextLines> SaveInPpo(const QString& path, const Project& project, const ProjectFileTexts& texts,
                                   const NumberFormat& numbers);
