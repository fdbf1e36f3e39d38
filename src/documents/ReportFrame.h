#pragma once

#include "ReportContext.h"

#include <QString>

#include <functional>

class WordSelection;

// The plain rules of the reports tab's "Сгенерировать" and of the orders: which system stops a
// document, the file name rule of the word processor's version, the progress steps, and the
// document itself from the page set-up to the last ticked report.

// The index of the first system in project order that is not balanced (no outdoor unit, or its
// index sum or unit count outside the outdoor unit's limits); -1 when every one is.
int FirstUnbalancedSystem(const Project& project);

// The major version of a version text: the number before its first '.'. Throws UserError when
// the text has no '.' or no number before it.
int WordMajorVersion(const QString& versionText);

// The save dialog's filter and the chosen path completed with the version's extension.
QString ReportFileFilter(int majorVersion);
QString ReportTargetPath(const QString& chosenPath, int majorVersion);

// The progress of a document run: the number of steps (rooms + systems + 8 in the planner,
// systems + 8 in the quick editions) and the bar's position after a step, rounded to whole per cent.
class ReportProgress {
public:
    ReportProgress(EditionId edition, int rooms, int systems);
    int total() const { return total_; }
    int position(int step) const;

private:
    int total_;
};

// The page set-up of every document of the reports tab: A4, margins of 40 pt, portrait, 3 pt
// before and after paragraphs.
void SetUpReportPages(WordSelection& selection);

// The size of the header values of every report of a document with the ticked reports, after the
// page set-up: the largest that each report that will be written leaves room for (HeaderValueSize,
// for the width of the report's page and, for the room sheets, the room a sheet can free), so
// that the values stand in one size in the whole document.
double DocumentHeaderValueSize(ReportContext& context, const ReportBoxes& boxes);

// Writes the page set-up (A4, margins of 40 pt, portrait, 3 pt before and after paragraphs),
// the cover letter and the ticked reports in their order into the document, reporting the
// progress bar's position after each step. Catalogue and document errors reach the caller.
void WriteReportDocument(ReportContext& context, const ReportBoxes& boxes,
                         const std::function<void(int position)>& progress);

// The heat-gain tab's document: the page set-up, then the heat-load sheet of every room with the
// humidity of 50 %, each after the first on a new page; the progress bar's position after each
// room. No cover letter.
void WriteRoomSheetsDocument(ReportContext& context, const std::function<void(int position)>& progress);
