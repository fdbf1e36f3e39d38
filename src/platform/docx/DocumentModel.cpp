/*
 * Paragraph methods address text by character offsets counted across runs. Paragraphs are built in
 * a polymorphic memory resource, and their deleter hands the memory back to that same resource. A
 * table's cells and their paragraphs share one resource held by the table, sized up front for the
 * grid.
 */
#include "platform/docx/DocumentModel.h"

#include <algorithm>
#include <new>

namespace docx {

int Paragraph::length() const
{
    int total = 0;
    for (const Run& run : runs)
        total += run.length();
    return total;
}

QString Paragraph::text(int from, int to) const
{
    QString result;
    int start = 0;
    for (const Run& run : runs) {
        const int end = start + run.length();
        // Picture runs add no text but still advance start. For example, runs "abc" and "de" with
        // from 2 and to 4 give "c" then "d", so "cd".
        if (!run.picture && end > from && start < to)
            result += run.text.mid(std::max(from - start, 0), std::min(to, end) - std::max(from, start));
        start = end;
    }
    return result;
}

std::size_t Paragraph::splitAt(int offset)
{
    int start = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // An offset at a run's start splits nothing and returns that run's index, and an offset
        // past the end returns runs.size(). For example, runs "abc" and "de" at offset 4 become
        // "abc", "d", "e", and the result is 2.
        if (start == offset)
            return i;
        const int length = runs[i].length();
        if (offset < start + length) {
            // The tail copies the whole run, format included, before the two texts are cut.
            Run tail = runs[i];
            tail.text = runs[i].text.mid(offset - start);
            runs[i].text.truncate(offset - start);
            runs.insert(runs.begin() + std::ptrdiff_t(i) + 1, std::move(tail));
            return i + 1;
        }
        start += length;
    }
    return runs.size();
}

void Paragraph::append(const QString& text, const RunFormat& runFormat)
{
    if (text.isEmpty())
        return;
    // Text joins the last run only when it is text with an equal format, so appending "a" then "b"
    // in one format makes one run "ab".
    if (!runs.empty() && !runs.back().picture && runs.back().format == runFormat)
        runs.back().text += text;
    else
        runs.push_back(Run{text, runFormat, nullptr});
}

void ParagraphRelease::operator()(Paragraph* paragraph) const
{
    // The resource is read first, because it lives in the Paragraph that destroy_at ends.
    std::pmr::memory_resource* memory = paragraph->memory();
    std::destroy_at(paragraph);
    memory->deallocate(paragraph, sizeof(Paragraph), alignof(Paragraph));
}

ParagraphPtr makeParagraph(std::pmr::memory_resource* memory)
{
    void* place = memory->allocate(sizeof(Paragraph), alignof(Paragraph));
    return ParagraphPtr(new (place) Paragraph(memory));
}

ParagraphPtr paragraphLike(const Paragraph& model, std::pmr::memory_resource* memory)
{
    ParagraphPtr paragraph = makeParagraph(memory);
    paragraph->format = model.format;
    paragraph->markFormat = model.markFormat;
    // Only formatting is copied, so the new paragraph has no runs.
    paragraph->fittedFrom = model.fittedFrom;
    paragraph->spaceBeforeFittedFrom = model.spaceBeforeFittedFrom;
    return paragraph;
}

bool hasParagraphBreak(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); });
}

QStringList splitAtParagraphBreaks(const QString& text)
{
    // Most texts are one paragraph, handed back as they are without a copy.
    if (!hasParagraphBreak(text))
        return {text};
    // "\r\n" is replaced first, so it makes one break rather than two. For example, "a\r\nb\rc"
    // splits into three parts, and a trailing break gives an empty last part.
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return unified.split(QLatin1Char('\n'));
}

// Room at first for each cell's paragraph, its place in the cell's list and a run of text; a
// table that needs more gets it in larger pieces.
constexpr std::size_t CellMemory = sizeof(Paragraph) + sizeof(ParagraphPtr) + sizeof(Run);

// Column widths start equal, so a width of 100 over 4 columns gives 25 each. A 2×3 grid has 9
// horizontal and 8 vertical edges. Each cell starts as its own owner and holds one paragraph
// formatted like cellParagraph.
TableData::TableData(int rowCount, int columnCount, double width, const Paragraph& cellParagraph)
    : memory_(std::size_t(rowCount) * std::size_t(columnCount) * CellMemory),
      rows(rowCount),
      columns(columnCount),
      columnWidths(std::size_t(columnCount), width / columnCount),
      rowHeights(std::size_t(rowCount)),
      headingRows(std::size_t(rowCount), false),
      horizontalEdges(std::size_t((rowCount + 1) * columnCount), WdLine::Default),
      verticalEdges(std::size_t(rowCount * (columnCount + 1)), WdLine::Default)
{
    cells.reserve(std::size_t(rowCount * columnCount));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            GridCell& gridCell = cells.emplace_back(&memory_);
            gridCell.ownerRow = row;
            gridCell.ownerColumn = column;
            gridCell.paragraphs.push_back(paragraphLike(cellParagraph, &memory_));
        }
    }
}

GridCell& TableData::owner(int row, int column)
{
    // A cell never changed since construction names itself, so it returns itself.
    const GridCell& covered = cell(row, column);
    return cell(covered.ownerRow, covered.ownerColumn);
}

}  // namespace docx
