#pragma once

#include "project/Project.h"
#include "project/ProjectLineWriter.h"
#include "platform/NumberFormat.h"
#include "platform/TextLines.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The quick editions' project file: the lines of the project and their writing.
namespace QuickProjectFile {

// The lines of the current version, in the given number format. Every system's row list and
// scheme matrices must have the shapes its UnitCount asks for (FitQuickSchemeForSaving);
// std::out_of_range otherwise. Each system block ends with the system's own report texts; a line
// break inside a text would split its line, so it becomes a blank.
// When `checks` is given, it gets one mark per line: whether and how the change check compares it
// (the version, the labels, the unit coefficients and carried values and the two load limits
// are not compared; fixed-width texts as far as the records keep them).
QStringList ProjectLines(const Project& project, const NumberFormat& numbers,
                         std::vector<LineCheck>* checks = nullptr);
// The same lines in one text, as the file holds them.
TextLines ProjectText(const Project& project, const NumberFormat& numbers, std::vector<LineCheck>* checks = nullptr);

// Writes those lines to the file at path: to a temporary file first, which replaces the old one
// only when complete. Throws FileError when the file cannot be written. Gives the lines as the
// file reads back (SaveProjectLines).
std::optional<TextLines> SaveInPpo(const QString& path, const Project& project, const NumberFormat& numbers);

}  // namespace QuickProjectFile
