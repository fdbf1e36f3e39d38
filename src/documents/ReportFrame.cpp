/*
 * Writes a report document in one pass: page set-up and style names first, then a single header
 * value size for every report, then the cover letter and each ticked report in a fixed order, and
 * finally column fitting over every table. TableCount is handed to every writer so that each
 * header block knows whether an earlier report exists and which document table it has just added.
 * ReportProgress turns the step reached after each writer into the bar's percentage. The small
 * helpers here choose the failing system, the version's file filter and the saved path's
 * extension.
 */
#include "ReportFrame.h"

#include "AirExchangeTable.h"
#include "ColumnsFitWords.h"
#include "CoverLetter.h"
#include "HeatGainSummary.h"
#include "OptionsSpecification.h"
#include "PipingSchemeReport.h"
#include "Proposal.h"
#include "ReportHeader.h"
#include "ReportStyleNames.h"
#include "RoomHeatLoadSheet.h"
#include "SystemsSpecification.h"
#include "messages.h"
#include "platform/Errors.h"
#include "platform/docx/WordDocument.h"
#include "selection/UnitChoice.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double PageMargin = 40;
constexpr double ParagraphSpacing = 3;
// Added to the systems (and, in the planner, the rooms), so the total is at least 8 and position
// never divides by zero.
constexpr int FixedSteps = 8;

}  // namespace

void SetUpReportPages(WordSelection& selection)
{
    WordPageSetup page = selection.PageSetup();
    page.SetPaperA4();
    page.SetTopMargin(PageMargin);
    page.SetBottomMargin(PageMargin);
    page.SetLeftMargin(PageMargin);
    page.SetRightMargin(PageMargin);
    page.SetOrientation(WdOrientation::Portrait);
    WordParagraphFormat paragraph = selection.ParagraphFormat();
    paragraph.SetSpaceBefore(ParagraphSpacing);
    paragraph.SetSpaceAfter(ParagraphSpacing);
}

// Returns the first failing index, so -1 also covers a project with no systems.
int FirstUnbalancedSystem(const Project& project)
{
    for (std::size_t i = 0; i < project.Systems.size(); ++i)
        if (!IsBalanced(project.Systems[i]))
            return int(i);
    return -1;
}

int WordMajorVersion(const QString& versionText)
{
    const qsizetype dot = versionText.indexOf(QLatin1Char('.'));
    bool isNumber = false;
    // A text with no dot, or one starting with a dot, leaves isNumber false and throws; with no
    // dot the message quotes the whole text. For example, "16.0" gives 16.
    const int major = dot > 0 ? versionText.left(dot).toInt(&isNumber) : 0;
    if (!isNumber)
        throw UserError(QStringLiteral("\"%1\" is not a valid integer value").arg(versionText.left(dot)));
    return major;
}

QString ReportFileFilter(int majorVersion)
{
    return majorVersion > 11 ? DocumentMessages::wordFilterNew : DocumentMessages::wordFilterOld;
}

QString ReportTargetPath(const QString& chosenPath, int majorVersion)
{
    // Versions 12 and up get ".docx", matching the new filter above 11; endsWith is
    // case-sensitive, so "a.DOCX" still gets ".docx" appended.
    const QString extension = majorVersion < 12 ? QStringLiteral(".doc") : QStringLiteral(".docx");
    return chosenPath.endsWith(extension) ? chosenPath : chosenPath + extension;
}

ReportProgress::ReportProgress(EditionId edition, int rooms, int systems)
    : total_((edition == EditionId::Planner ? rooms : 0) + systems + FixedSteps)
{
}

int ReportProgress::position(int step) const
{
    // Divides as long double so the percentage is not cut by integer division. For example, a
    // planner run with 2 rooms and 3 systems has 13 steps, and step 5 gives round(38.46) = 38.
    return int(Round(static_cast<long double>(step) / total_ * 100));
}

double DocumentHeaderValueSize(ReportContext& context, const ReportBoxes& boxes)
{
    const Project& project = context.project;
    const bool planner = context.edition == EditionId::Planner;
    const docx::PageSetup page = context.document.cursorSection().page;
    // The shorter page side minus the side margins is the portrait line width and the longer side
    // minus them is the landscape width, so both come from the one page set-up.
    const double portrait = std::min(page.pageWidth, page.pageHeight) - page.leftMargin - page.rightMargin;
    const double landscape = std::max(page.pageWidth, page.pageHeight) - page.leftMargin - page.rightMargin;
    // Whether a report is written, the width of its text lines and how much its header may grow.
    struct HeaderRoom {
        bool written;
        double textWidth;
        double allowance;
    };
    // Reports that print no header, such as planner-only reports outside the planner, room sheets
    // without rooms and schemes without systems, are marked unwritten so they cannot shrink the
    // size.
    const HeaderRoom reports[] = {
        {boxes.proposal, portrait, 0},
        {boxes.systemsSpecification, planner ? landscape : portrait, 0},
        {boxes.optionsSpecification, landscape, 0},
        {planner && boxes.airExchange, portrait, 0},
        {planner && boxes.heatGainSummary, landscape, 0},
        {planner && boxes.roomSheets && !project.Rooms.empty(), portrait, SheetHeaderAllowance()},
        {boxes.pipingSchemes && !project.Systems.empty(), portrait, 0},
    };
    // Starts at the full size and keeps the minimum, so with nothing ticked the values stay at 14
    // pt.
    double size = HeaderFontSize;
    for (const HeaderRoom& report : reports)
        if (report.written)
            size = std::min(size, HeaderValueSize(context, report.textWidth, report.allowance));
    return size;
}

void WriteReportDocument(ReportContext& context, const ReportBoxes& boxes,
                         const std::function<void(int position)>& progress)
{
    const Project& project = context.project;
    const int rooms = int(project.Rooms.size());
    const int systems = int(project.Systems.size());
    const bool planner = context.edition == EditionId::Planner;
    const ReportProgress steps(context.edition, rooms, systems);
    const auto reach = [&](int step) { progress(steps.position(step)); };

    // The schemes are drawn on other threads while the reports before them are written.
    std::optional<SchemePrints> schemes;
    // Created before any report is written so the schemes can be drawn while the earlier reports
    // are written.
    if (boxes.pipingSchemes)
        schemes.emplace(context);
    // Page set-up must come before DocumentHeaderValueSize, which reads the cursor section's page,
    // and that size must be stored before any header block reads it.
    SetUpReportPages(context.document.Selection());
    NameReportStyles(context.document);
    context.headerValueSize = DocumentHeaderValueSize(context, boxes);
    // Zero tells the first header block to open no section break.
    int TableCount = 0;
    reach(0);
    Titul(context, boxes);
    if (boxes.proposal)
        OtTechKom(context, TableCount);
    reach(1);
    if (boxes.systemsSpecification)
        OtSpez(context, TableCount);
    reach(2);
    if (boxes.optionsSpecification)
        OtOpzii(context, TableCount);
    reach(3);
    // Tracks the last step reached so the room and system steps continue after 5 in the planner or
    // after 3 in the quick editions.
    int step = 3;
    if (planner) {
        if (boxes.airExchange)
            OtVozdOb(context, TableCount);
        reach(step = 4);
        if (boxes.heatGainSummary)
            OtSvTeplo(context, TableCount);
        reach(step = 5);
        if (boxes.roomSheets)
            for (int room = 0; room < rooms; ++room) {
                OtTeploPr(context, TableCount, room, QLatin1Char('o'));
                reach(++step);
            }
        else
            reach(step += rooms);
    }
    if (boxes.pipingSchemes)
        for (int system = 0; system < systems; ++system) {
            ShemTrOt(context, TableCount, system, *schemes);
            reach(++step);
        }
    else
        reach(step += systems);
    // Runs last, once every report's tables exist.
    FitEveryTableToWords(context.document);
}

void WriteRoomSheetsDocument(ReportContext& context, const std::function<void(int position)>& progress)
{
    SetUpReportPages(context.document.Selection());
    NameReportStyles(context.document);
    ReportBoxes sheets;
    sheets.roomSheets = true;
    context.headerValueSize = DocumentHeaderValueSize(context, sheets);
    const int rooms = int(context.project.Rooms.size());
    // With no rooms the loop never runs, and the minimum of 1 only guards the division.
    const int steps = std::max(rooms, 1);
    int TableCount = 0;
    for (int room = 0; room < rooms; ++room) {
        OtTeploPr(context, TableCount, room, QLatin1Char('t'));
        progress(int(Round(static_cast<long double>(room + 1) / steps * 100)));
    }
    FitEveryTableToWords(context.document);
}
