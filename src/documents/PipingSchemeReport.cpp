#include "PipingSchemeReport.h"

#include "ReportHeader.h"
#include "TextHeightEstimate.h"
#include "messages.h"
#include "piping/RefrigerantCharge.h"
#include "platform/docx/WordDocument.h"
#include "platform/docx/WordSelection.h"

#include <array>
#include <bit>
#include <cmath>
#include <exception>
#include <functional>
#include <vector>

namespace {

const QString Title = QStringLiteral("Схема трубопровода");
const QString SystemLabel = QStringLiteral("Система:   ");
const QString NoUnits = QStringLiteral("Нет подобранных блоков.");
const QString ChargeStart = QStringLiteral("Расчет дозаправки холодильного агента R410A\t R =");
const QString KilogramText = QStringLiteral("кг");
const QString SubstitutionNote = QStringLiteral(
    "Примечание: в случае отсутствия на местном рынке труб диаметрам 25.4, 31.8, 38.1 или 44.5 возможна их "
    "замена. Правила замены приведены в каталоге оборудования TR40-07.03.02_110923 на странице 74.");

constexpr double BodyFontSize = 12;
constexpr double NoteFontSize = 10;

// The liquid diameter of each charge class, in mm.
constexpr std::array<double, 8> ClassLiquidDiameters{6.4, 9.5, 12.7, 15.9, 19.1, 22.2, 25.4, 28.6};

// The system's printed scheme, drawn afresh for the document. A drawing that stops part way
// (the catalogue cannot name a joint) is shown to the user, and the report takes the picture as
// far as it was drawn.
QImage schemePicture(const ReportContext& context, const PrintedScheme& scheme)
{
    if (!scheme.complete && context.showProblem)
        context.showProblem(DocumentMessages::pictureNotDrawn);
    return scheme.image;
}

// The smallest scale, in points a pixel, at which the drawing's texts can still be read (about
// 5 pt high).
constexpr double SmallestScale = 0.6;
// The room the picture's paragraph takes besides the picture, and some more for the estimate's
// sake on the pages that a scheme cut into parts fills.
constexpr double PictureParagraphSpacing = 6;
constexpr double PageReserve = 12;

// The heights on the page that the picture, or each part of a picture cut over several pages,
// has: below the header block, the empty paragraph after the title and the system's name on the
// section's first page; below the system's name on a page that continues it. The charge line, or
// the empty paragraph in its place, and the note, each after an empty paragraph, close the last
// part's page. No part is lower than a fifth of the page, so that it shows some of the scheme.
struct PictureRoom {
    double firstPage;
    double laterPage;
    double closingLines;
    double smallestPart;
};

PictureRoom pictureRoom(ReportContext& context, const QString& systemLine, const QString& charge)
{
    const WordPageSetup page = context.document.Selection().PageSetup();
    const double width = page.TextWidth();
    const double heading = ParagraphHeight(systemLine, width, BodyFontSize);
    const double usable = page.TextHeight() - PictureParagraphSpacing;
    return {usable - ReportHeaderBlockHeight(context, width, Title, context.headerValueSize)
                - ParagraphHeight(QString(), width, BodyFontSize) - heading,
            usable - heading,
            2 * ParagraphHeight(QString(), width, BodyFontSize) + MeasuredParagraphHeight(charge, width, BodyFontSize)
                + MeasuredParagraphHeight(SubstitutionNote, width, NoteFontSize),
            page.TextHeight() / 5};
}

// The system's name heads the picture (or the part of it) that follows on its page: the two are
// kept together.
void typeSystemHeading(WordSelection& selection, const QString& systemLine)
{
    selection.Font().SetSize(BodyFontSize);
    selection.TypeText(systemLine);
    selection.ParagraphFormat().SetKeepWithNext(true);
    NewParagraph(selection);
}

// A part of the picture after the first, or a picture that does not fit under the header block,
// goes on a page of its own: a new section headed with the system's name.
void continueOnNextPage(WordDocument& document, const QString& systemLine)
{
    document.InsertSectionBreakAtEnd();
    WordSelection& selection = document.Selection();
    selection.MoveToNextSection();
    typeSystemHeading(selection, systemLine);
}

// A picture that goes on to the next page whole leaves the header's page with the system's name
// under its title, when the page has room under the title for more than the name.
void nameAndContinueOnNextPage(WordDocument& document, const QString& systemLine, bool roomForTheName)
{
    if (roomForTheName) {
        WordSelection& selection = document.Selection();
        selection.Font().SetSize(BodyFontSize);
        selection.TypeText(systemLine);
    }
    continueOnNextPage(document, systemLine);
}

// The black pixels of a row of the black-and-white picture (whose black is the colour index 1,
// the leftmost pixel the highest bit).
int blackPixels(const QImage& printed, int y)
{
    const uchar* line = printed.constScanLine(y);
    const int fullBytes = printed.width() / 8;
    int count = 0;
    for (int i = 0; i < fullBytes; ++i)
        count += std::popcount(unsigned(line[i]));
    if (const int rest = printed.width() % 8)
        count += std::popcount(unsigned(line[fullBytes] & (0xff00u >> rest) & 0xffu));
    return count;
}

// Where a part of the picture that may reach down to row `limit` ends: at the emptiest row of
// its last quarter (but not above row `lowest`), so that the cut passes between the unit boxes
// and their texts rather than through them.
int cutRow(const QImage& printed, int top, int limit, int lowest)
{
    if (limit >= printed.height())
        return printed.height();
    int best = limit;
    int fewest = blackPixels(printed, limit);
    for (int y = limit - 1; y > std::max(top + (limit - top) * 3 / 4, lowest - 1); --y) {
        const int black = blackPixels(printed, y);
        if (black < fewest) {
            fewest = black;
            best = y;
        }
    }
    return best;
}

// The rows where the parts of the picture printed at the scale end, the last at the picture's
// foot, when the first part starts on a page with `firstRoom` points for it: each part as high as
// its page lets it be (less a reserve), the last with the closing lines under it, and every part,
// the last too, at least the smallest part high. Empty when the first page has no room for such a
// part.
std::vector<int> partEnds(const QImage& printed, double scale, double firstRoom, const PictureRoom& room)
{
    const int height = printed.height();
    const int smallestRows = int(std::ceil(room.smallestPart / scale));
    std::vector<int> ends;
    double pageRoom = firstRoom - PageReserve;
    for (int top = 0; top < height; pageRoom = room.laterPage - PageReserve) {
        const int rest = height - top;
        if (rest * scale <= pageRoom - room.closingLines) {
            ends.push_back(height);
            break;
        }
        // As much as the page takes, leaving at least the smallest part for the pages after it.
        int rows = std::min(int(pageRoom / scale), rest - smallestRows);
        if (rows < smallestRows) {
            if (top == 0)
                return {};
            rows = std::max(1, std::min(int(pageRoom / scale), rest));  // a page too low for such parts
        }
        top = cutRow(printed, top, top + rows, top + std::min(smallestRows, rows));
        ends.push_back(top);
    }
    return ends;
}

// The picture cut into parts printed at the scale, each part after the first on a page of its
// own.
void insertPictureInParts(ReportContext& context, const QImage& printed, double scale, const std::vector<int>& ends,
                          const QString& systemLine)
{
    int top = 0;
    for (int end : ends) {
        if (top > 0)
            continueOnNextPage(context.document, systemLine);
        WordSelection& selection = context.document.Selection();
        selection.AddPicture(printed.copy(0, top, printed.width(), end - top), printed.width() * scale,
                             (end - top) * scale);
        // Only the last part is kept with the closing lines that follow it.
        selection.ParagraphFormat().SetKeepWithNext(end == printed.height());
        top = end;
    }
}

// The picture whole at its size in pixels, each pixel taken as a point, or scaled down to the
// text width and to the room its page leaves it above the closing lines, down to the smallest
// readable scale (or the text width's, when that is smaller): under the header block when it fits
// there, else on the next page, which a picture as tall as a page less the system's name and the
// closing lines fits. Only a picture taller than that is cut into parts at that scale over as
// many pages as it takes, the first under the header block when the room there takes a part of
// the smallest size. The system's name heads the picture, or each part, on its page.
void insertPicture(ReportContext& context, const PrintedScheme& scheme, const QString& systemLine,
                   const PictureRoom& room)
{
    const QImage picture = schemePicture(context, scheme);
    WordSelection& selection = context.document.Selection();
    if (picture.isNull()) {
        typeSystemHeading(selection, systemLine);
        return;
    }
    const double widthScale = std::min(1.0, selection.PageSetup().TextWidth() / picture.width());
    const double readable = std::min(widthScale, SmallestScale);
    const auto whole = [&](double pageRoom) {
        return std::min(widthScale, (pageRoom - room.closingLines) / picture.height());
    };
    const bool wholeHere = whole(room.firstPage) >= readable;
    const bool partHere = !partEnds(picture, readable, room.firstPage, room).empty();
    double pageRoom = room.firstPage;
    if (wholeHere || (partHere && whole(room.laterPage) < readable)) {
        typeSystemHeading(selection, systemLine);
    } else {
        pageRoom = room.laterPage;
        nameAndContinueOnNextPage(context.document, systemLine, partHere);
    }
    if (const double scale = whole(pageRoom); scale >= readable)
        selection.AddPicture(picture, picture.width() * scale, picture.height() * scale);
    else
        insertPictureInParts(context, picture, readable, partEnds(picture, readable, pageRoom, room), systemLine);
}

// The value rounded to 1/scale, halves to even.
QString roundedText(const NumberFormat& numbers, double value, int scale)
{
    return numbers.toText(static_cast<long double>(Round(static_cast<long double>(value) * scale)) / scale);
}

// The classes with pipe in them, in class order.
std::vector<std::size_t> usedClasses(const TChargeTable& table)
{
    std::vector<std::size_t> used;
    for (std::size_t k = 0; k < table.size(); ++k)
        if (table[k].Length > 0)
            used.push_back(k);
    return used;
}

// The terms of the used classes, each followed by " +" when another follows it.
QString joinedTerms(const std::vector<std::size_t>& used, const std::function<QString(std::size_t)>& term)
{
    QString text;
    for (std::size_t i = 0; i < used.size(); ++i)
        text += term(used[i]) + (i + 1 < used.size() ? QStringLiteral(" +") : QString());
    return text;
}

// "… R = L9,5 * 0,057 + L15,9 * 0,17 = 20,5 * 0,057 + 12 * 0,17 = 3,21кг": the formula by
// diameters, the same with the lengths, and the charge worked out from the unrounded lengths.
QString chargeLine(const NumberFormat& numbers, const TChargeTable& table)
{
    const std::vector<std::size_t> used = usedClasses(table);
    const auto perMetre = [&](std::size_t k) { return roundedText(numbers, table[k].KgPerMetre, 1000); };
    const auto byDiameter = [&](std::size_t k) {
        return QStringLiteral(" L") + roundedText(numbers, ClassLiquidDiameters[k], 10) + QStringLiteral(" * ")
               + perMetre(k);
    };
    const auto byLength = [&](std::size_t k) {
        return QStringLiteral(" ") + roundedText(numbers, table[k].Length, 10) + QStringLiteral(" * ") + perMetre(k);
    };
    double charge = 0;
    for (std::size_t k : used)
        charge += table[k].Length * table[k].KgPerMetre;
    return ChargeStart + joinedTerms(used, byDiameter) + QStringLiteral(" =") + joinedTerms(used, byLength)
           + QStringLiteral(" = ") + roundedText(numbers, charge, 100) + KilogramText;
}

void openParagraphAtEnd(WordSelection& selection, double fontSize)
{
    selection.MoveToDocumentEnd();
    NewParagraph(selection);
    NewParagraph(selection);
    selection.Font().SetSize(fontSize);
}

void writeSchemeReport(ReportContext& context, int& TableCount, int system,
                       const std::function<PrintedScheme()>& print)
{
    const TSystema& s = context.project.Systems.at(std::size_t(system));
    ReportHeaderBlock(context, TableCount, WdOrientation::Portrait, Title);
    WordSelection& selection = context.document.Selection();
    FinishReportTitle(selection);
    NewParagraph(selection);
    const QString systemLine = SystemLabel + s.Name;
    if (s.UnitCount < 1) {
        typeSystemHeading(selection, systemLine);
        selection.TypeText(NoUnits);
        selection.ParagraphFormat().SetKeepWithNext(false);
        return;
    }
    QString charge;
    if (PipeLengthsComplete(s)) {
        TChargeTable table{};
        SumPipeLengthsByDiameter(s, table);
        charge = chargeLine(context.numbers, table);
    }
    insertPicture(context, print(), systemLine, pictureRoom(context, systemLine, charge));

    // The closing lines stay on the page of the picture's last part, kept with it.
    openParagraphAtEnd(selection, BodyFontSize);
    if (!charge.isEmpty())
        selection.TypeText(charge);
    openParagraphAtEnd(selection, NoteFontSize);
    selection.TypeText(SubstitutionNote);
    selection.ParagraphFormat().SetKeepWithNext(false);
}

}  // namespace

void ShemTrOt(ReportContext& context, int& TableCount, int system)
{
    writeSchemeReport(context, TableCount, system, [&context, system] { return PrintScheme(context, system); });
}

void ShemTrOt(ReportContext& context, int& TableCount, int system, SchemePrints& prints)
{
    writeSchemeReport(context, TableCount, system, [&prints, system] { return prints.take(system); });
}
