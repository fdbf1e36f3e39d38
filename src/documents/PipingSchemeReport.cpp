#include "PipingSchemeReport.h"

#include "ReportHeader.h"
#include "TextHeightEstimate.h"
#include "messages.h"
#include "piping/RefrigerantCharge.h"
#include "platform/docx/WordDocument.h"
#include "platform/docx/WordSelection.h"

#include <array>
#include <bit>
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

// The heights the section's texts take around the picture, estimated: above it the header block,
// the empty paragraph after the title and the system's name; below it the charge line, or the
// empty paragraph in its place, and the note, each after an empty paragraph.
struct RoomAround {
    double above;
    double below;
};

RoomAround roomAround(ReportContext& context, const QString& systemLine, const QString& charge)
{
    const double width = context.document.Selection().PageSetup().TextWidth();
    return {ReportHeaderBlockHeight(context, width, Title) + ParagraphHeight(QString(), width, BodyFontSize)
                + ParagraphHeight(systemLine, width, BodyFontSize),
            2 * ParagraphHeight(QString(), width, BodyFontSize) + ParagraphHeight(charge, width, BodyFontSize)
                + ParagraphHeight(SubstitutionNote, width, NoteFontSize)};
}

// A part of the picture after the first goes on a page of its own: a new section headed with the
// system's name as the first page is.
void continueOnNextPage(WordDocument& document, const QString& systemLine)
{
    document.InsertSectionBreakAtEnd();
    WordSelection& selection = document.Selection();
    selection.MoveToNextSection();
    selection.Font().SetSize(BodyFontSize);
    selection.TypeText(systemLine);
    NewParagraph(selection);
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
// its last quarter, so that the cut passes between the unit boxes and their texts rather than
// through them.
int cutRow(const QImage& printed, int top, int limit)
{
    if (limit >= printed.height())
        return printed.height();
    int best = limit;
    int fewest = blackPixels(printed, limit);
    for (int y = limit - 1; y > top + (limit - top) * 3 / 4; --y) {
        const int black = blackPixels(printed, y);
        if (black < fewest) {
            fewest = black;
            best = y;
        }
    }
    return best;
}

// The picture cut into parts printed at the scale: the first part at most as high as the first
// page leaves room for, each further one at most a page high.
void insertPictureInParts(ReportContext& context, const QImage& printed, double scale, const QString& systemLine,
                          double above)
{
    const WordPageSetup page = context.document.Selection().PageSetup();
    const double laterPage = page.TextHeight() - ParagraphHeight(systemLine, page.TextWidth(), BodyFontSize)
                             - PictureParagraphSpacing - PageReserve;
    double room = page.TextHeight() - above - PictureParagraphSpacing - PageReserve;
    for (int top = 0; top < printed.height();) {
        if (top > 0)
            continueOnNextPage(context.document, systemLine);
        const int rows = cutRow(printed, top, top + std::max(1, int(room / scale))) - top;
        context.document.Selection().AddPicture(printed.copy(0, top, printed.width(), rows), printed.width() * scale,
                                                rows * scale);
        top += rows;
        room = laterPage;
    }
}

// The picture at its size in pixels, each pixel taken as a point; a scheme larger than the text
// width or than the room the section leaves it on the page (never less than a fifth of the page)
// is scaled down to fit, so that the section stays on one page. A scheme that would come out
// smaller than the smallest readable scale (or than the text width allows, when that is smaller)
// is printed at that scale over as many pages as it takes.
void insertPicture(ReportContext& context, const PrintedScheme& scheme, const QString& systemLine,
                   const QString& charge)
{
    const QImage picture = schemePicture(context, scheme);
    if (picture.isNull())
        return;
    WordSelection& selection = context.document.Selection();
    const double textHeight = selection.PageSetup().TextHeight();
    const double widthScale = std::min(1.0, selection.PageSetup().TextWidth() / picture.width());
    const RoomAround around = roomAround(context, systemLine, charge);
    const double onePage = std::max(textHeight / 5, textHeight - around.above - around.below - PictureParagraphSpacing);
    const double fitting = std::min(widthScale, onePage / picture.height());
    const double readable = std::min(widthScale, SmallestScale);
    if (fitting >= readable)
        selection.AddPicture(picture, picture.width() * fitting, picture.height() * fitting);
    else
        insertPictureInParts(context, picture, readable, systemLine, around.above);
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
    selection.Font().SetSize(BodyFontSize);
    const QString systemLine = SystemLabel + s.Name;
    selection.TypeText(systemLine);
    NewParagraph(selection);
    selection.Font().SetSize(BodyFontSize);
    if (s.UnitCount < 1) {
        selection.TypeText(NoUnits);
        return;
    }
    QString charge;
    if (PipeLengthsComplete(s)) {
        TChargeTable table{};
        SumPipeLengthsByDiameter(s, table);
        charge = chargeLine(context.numbers, table);
    }
    insertPicture(context, print(), systemLine, charge);

    openParagraphAtEnd(selection, BodyFontSize);
    if (!charge.isEmpty())
        selection.TypeText(charge);
    openParagraphAtEnd(selection, NoteFontSize);
    selection.TypeText(SubstitutionNote);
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
