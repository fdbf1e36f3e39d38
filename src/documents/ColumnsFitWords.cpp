#include "ColumnsFitWords.h"

#include "TextWidthEstimate.h"
#include "platform/WorkerPool.h"
#include "platform/docx/WordDocument.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// The blank the table leaves inside a cell on either side of its text, and a little more for
// the lines and the estimate's sake.
constexpr double CellMargins = 2 * 5.4;
constexpr double Tolerance = 2.5;
// The smallest font a word is set in to fit its column.
constexpr double SmallestFontSize = 8;
// A raised or lowered letter takes about two thirds of its font size.
constexpr double ScriptScale = 0.65;

// The widest word of the paragraph in the fonts of its runs. A word ends at a blank; a hyphen
// does not end it, so that a model name such as QTD-280H-RU stays on one line.
double widestWord(const docx::Paragraph& paragraph)
{
    double widest = 0;
    double current = 0;
    for (const docx::Run& run : paragraph.runs) {
        if (run.picture) {
            current = 0;
            continue;
        }
        const double size = run.format.size * (run.format.superscript ? ScriptScale : 1.0);
        widest = std::max(widest, WidestWord(run.text, size, run.format.bold, current));
    }
    return widest;
}

// The cells of a column, each once at its top-left grid cell, that set the column's need: those
// of the column alone, with their text written across.
template <typename Visit>
void forEachOwnCell(docx::TableData& table, Visit visit)
{
    for (int row = 0; row < table.rows; ++row) {
        for (int column = 0; column < table.columns; ++column) {
            docx::GridCell& cell = table.cell(row, column);
            if (cell.ownerRow == row && cell.ownerColumn == column && cell.columnSpan == 1
                && cell.textDirection == WdTextDirection::Horizontal)
                visit(cell, column);
        }
    }
}

// The widest picture of the paragraph; 0 when it holds none.
double widestPicture(const docx::Paragraph& paragraph)
{
    double widest = 0;
    for (const docx::Run& run : paragraph.runs)
        if (run.picture)
            widest = std::max(widest, run.picture->width);
    return widest;
}

// What each column needs for the longest word of its own cells. A column keeps the room its
// pictures take (up to its own width: a picture never widens it).
std::vector<double> columnNeeds(docx::TableData& table)
{
    std::vector<double> needs(std::size_t(table.columns), CellMargins + Tolerance);
    forEachOwnCell(table, [&table, &needs](const docx::GridCell& cell, int column) {
        double& need = needs[std::size_t(column)];
        for (const auto& paragraph : cell.paragraphs) {
            const double word = widestWord(*paragraph);
            if (word > 0)
                need = std::max(need, word + CellMargins + Tolerance);
            if (const double picture = widestPicture(*paragraph); picture > 0)
                need = std::max(need, std::min(table.columnWidths[std::size_t(column)], picture + CellMargins));
        }
    });
    return needs;
}

// A paragraph whose longest word is still wider than its column is set in a font as much smaller
// as it takes (down to the smallest size).
void shrinkWordsWiderThanTheirColumns(docx::TableData& table)
{
    forEachOwnCell(table, [&table](docx::GridCell& cell, int column) {
        const double room = table.columnWidths[std::size_t(column)] - CellMargins - Tolerance;
        for (const auto& paragraph : cell.paragraphs) {
            const double word = widestWord(*paragraph);
            if (word <= room)
                continue;
            const auto smaller = [&](double size) {
                return std::min(size, std::max(SmallestFontSize, std::floor(2 * size * room / word) / 2));
            };
            if (paragraph->fittedFrom == 0)
                paragraph->fittedFrom = paragraph->markFormat.size;
            for (docx::Run& run : paragraph->runs)
                run.format.size = smaller(run.format.size);
            paragraph->markFormat.size = smaller(paragraph->markFormat.size);
        }
    });
}

// Where the columns' words need more than the table's width, every column gets its margins and
// a share of the rest in proportion to its widest word, so that the words that do not fit need
// to shrink alike and as little as they can.
void shareInProportionToWords(std::vector<double>& widths, const std::vector<double>& needs)
{
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    double words = 0;
    for (double need : needs)
        words += need - CellMargins - Tolerance;
    const double scale = std::max(0.0, total - double(widths.size()) * (CellMargins + Tolerance)) / words;
    for (std::size_t c = 0; c < widths.size(); ++c)
        widths[c] = CellMargins + Tolerance + (needs[c] - CellMargins - Tolerance) * scale;
}

}  // namespace

namespace {

// What each column needs in any of the tables (all of one column count).
std::vector<double> columnNeeds(const std::vector<docx::TableData*>& tables)
{
    std::vector<double> needs = columnNeeds(*tables.front());
    for (std::size_t t = 1; t < tables.size(); ++t) {
        const std::vector<double> own = columnNeeds(*tables[t]);
        for (std::size_t c = 0; c < needs.size(); ++c)
            needs[c] = std::max(needs[c], own[c]);
    }
    return needs;
}

// The tables that keep one set of column widths, in document order: each table with those that
// read on from it.
// Fewer groups of tables than this are fitted faster on one thread than handed to another.
constexpr std::size_t GroupsWorthAThread = 16;

std::vector<std::vector<docx::TableData*>> columnGroups(WordDocument& document)
{
    std::vector<std::vector<docx::TableData*>> groups;
    for (const auto& section : document.body().sections) {
        for (docx::Block& block : section->blocks) {
            if (!block.table)
                continue;
            docx::TableData* table = block.table.get();
            if (table->sharesColumnsWithPrevious && !groups.empty() && groups.back().front()->columns == table->columns)
                groups.back().push_back(table);
            else
                groups.push_back({table});
        }
    }
    return groups;
}

}  // namespace

void FitColumnsToWords(const std::vector<docx::TableData*>& tables)
{
    const std::vector<double> needs = columnNeeds(tables);
    std::vector<double> widths = tables.front()->columnWidths;
    std::vector<double> missing(widths.size());
    std::vector<double> spare(widths.size());
    for (std::size_t c = 0; c < widths.size(); ++c) {
        missing[c] = std::max(0.0, needs[c] - widths[c]);
        spare[c] = std::max(0.0, widths[c] - needs[c]);
    }
    const double wanted = std::accumulate(missing.begin(), missing.end(), 0.0);
    const double available = std::accumulate(spare.begin(), spare.end(), 0.0);
    if (wanted <= 0)
        return;
    if (wanted > available) {
        shareInProportionToWords(widths, needs);
        for (docx::TableData* table : tables) {
            table->columnWidths = widths;
            shrinkWordsWiderThanTheirColumns(*table);
        }
        return;
    }
    for (std::size_t c = 0; c < widths.size(); ++c)
        widths[c] += missing[c] - spare[c] * wanted / available;
    for (docx::TableData* table : tables)
        table->columnWidths = widths;
}

void FitColumnsToWords(docx::TableData& table)
{
    FitColumnsToWords(std::vector<docx::TableData*>{&table});
}

// The groups share nothing, so they are fitted on the worker threads and on this one at once,
// each taking the next group not yet taken; the widths found do not depend on which fits what.
void FitEveryTableToWords(WordDocument& document)
{
    const std::vector<std::vector<docx::TableData*>> groups = columnGroups(document);
    std::atomic<std::size_t> next = 0;
    const auto fitInTurn = [&groups, &next] {
        for (std::size_t g = next++; g < groups.size(); g = next++)
            FitColumnsToWords(groups[g]);
    };
    WorkerPool& workers = WorkerPool::shared();
    std::vector<Pending<void>> helpers;
    for (unsigned k = 1; k < workers.size() && k * GroupsWorthAThread < groups.size(); ++k)
        helpers.push_back(workers.run(fitInTurn));
    fitInTurn();
    for (Pending<void>& helper : helpers)
        helper.get();
}
