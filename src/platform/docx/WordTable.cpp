/*
 * Provides handles on rectangles of table cells, on columns, rows and whole tables, and adds
 * tables to a document body. A WordCell keeps 0-based grid bounds, and single cells and merges
 * widen those bounds until no merged cell sticks out. forEachOwner then reaches each merged cell
 * once. Text and merge changes rewrite the paragraphs of owner cells, so they put the insertion
 * point back in the cell when it stood there. Borders are written to the table's horizontal and
 * vertical edge grids, indexed by row and column boundaries.
 */
#include "platform/docx/WordTable.h"

#include "platform/docx/WordDocument.h"

#include <algorithm>
#include <stdexcept>

namespace {

bool holdsContent(const docx::GridCell& cell)
{
    // A cell holds content if it has more than one paragraph or a non-empty first one; every cell
    // must keep at least one paragraph for front() to read.
    return cell.paragraphs.size() > 1 || !cell.paragraphs.front()->isEmpty();
}

}  // namespace

// The 1-based corners are put in order and made 0-based: (3, 2, 1, 4) gives rows 0..2 and columns
// 1..3.
WordCell::WordCell(WordDocument& document, docx::TableData& table, int firstRow, int firstColumn, int lastRow,
                   int lastColumn)
    : document_(&document),
      table_(&table),
      firstRow_(std::min(firstRow, lastRow) - 1),
      firstColumn_(std::min(firstColumn, lastColumn) - 1),
      lastRow_(std::max(firstRow, lastRow) - 1),
      lastColumn_(std::max(firstColumn, lastColumn) - 1)
{
    if (firstRow_ < 0 || firstColumn_ < 0 || lastRow_ >= table.rows || lastColumn_ >= table.columns)
        throw std::out_of_range("table cell outside the table");
}

WordCell WordCell::grownOverMergedCells() const
{
    WordCell result = *this;
    result.growOver();
    return result;
}

void WordCell::growOver()
{
    // A single grid cell grows to the merged cell it belongs to, which takes in nothing more.
    if (firstRow_ == lastRow_ && firstColumn_ == lastColumn_) {
        // Example: grid cell (2, 3) in a merged cell owned by (1, 2) that spans 2 rows and 3
        // columns becomes rows 1..2 and columns 2..4.
        const docx::GridCell& owner = table_->owner(firstRow_, firstColumn_);
        firstRow_ = owner.ownerRow;
        firstColumn_ = owner.ownerColumn;
        lastRow_ = owner.ownerRow + owner.rowSpan - 1;
        lastColumn_ = owner.ownerColumn + owner.columnSpan - 1;
        return;
    }
    // A larger rectangle grows until a full pass finds no merged cell reaching out of it, since
    // each growth can take in merged cells that reach further still. The bounds only widen, so the
    // loop stops at the table's edges at the latest.
    for (bool grown = true; grown;) {
        grown = false;
        for (int row = firstRow_; row <= lastRow_; ++row) {
            for (int column = firstColumn_; column <= lastColumn_; ++column) {
                const docx::GridCell& owner = table_->owner(row, column);
                const int top = owner.ownerRow;
                const int left = owner.ownerColumn;
                const int bottom = top + owner.rowSpan - 1;
                const int right = left + owner.columnSpan - 1;
                if (top < firstRow_ || left < firstColumn_ || bottom > lastRow_ || right > lastColumn_) {
                    firstRow_ = std::min(firstRow_, top);
                    firstColumn_ = std::min(firstColumn_, left);
                    lastRow_ = std::max(lastRow_, bottom);
                    lastColumn_ = std::max(lastColumn_, right);
                    grown = true;
                }
            }
        }
    }
}

template <typename Visit>
void WordCell::forEachOwner(Visit visit) const
{
    for (int row = firstRow_; row <= lastRow_; ++row) {
        for (int column = firstColumn_; column <= lastColumn_; ++column) {
            // Each cell once: at its first grid cell inside the rectangle.
            const docx::GridCell& covered = table_->cell(row, column);
            // A merged cell's owner coordinates, clamped into the rectangle, name the one grid
            // position where that cell is visited. Example: with rectangle rows 2..3 and a cell
            // owned by row 1 that covers rows 1..3, row 2 gives max(1, 2) = 2 and visits it, while
            // row 3 does not. The owner is visited even when it lies outside the rectangle.
            if (std::max(covered.ownerRow, firstRow_) == row && std::max(covered.ownerColumn, firstColumn_) == column)
                visit(table_->cell(covered.ownerRow, covered.ownerColumn));
        }
    }
}

WordRange WordCell::Range() const
{
    std::vector<TextSpan> spans;
    forEachOwner([&spans](docx::GridCell& cell) {
        for (const auto& paragraph : cell.paragraphs)
            spans.push_back(TextSpan{paragraph.get(), 0, paragraph->length(), true});
    });
    return WordRange(std::move(spans));
}

QString WordCell::Text() const
{
    QStringList texts;
    // Only the owner of the top-left grid cell is read.
    for (const auto& paragraph : table_->owner(firstRow_, firstColumn_).paragraphs)
        texts << paragraph->text();
    return texts.join(QLatin1Char('\r'));
}

void WordCell::SetText(const QString& text) const
{
    docx::GridCell& cell = table_->owner(firstRow_, firstColumn_);
    docx::ParagraphList& paragraphs = cell.paragraphs;
    // Paragraphs after the first are destroyed. The format is read before the runs are cleared,
    // because clearing would lose it.
    paragraphs.resize(1);
    docx::Paragraph& first = *paragraphs.front();
    const docx::RunFormat runFormat = first.runs.empty() ? first.markFormat : first.runs.front().format;
    first.runs.clear();
    if (!docx::hasParagraphBreak(text)) {
        first.append(text, runFormat);
    } else {
        const QStringList lines = docx::splitAtParagraphBreaks(text);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Each further line gets a new paragraph with the first paragraph's settings.
            if (i > 0)
                paragraphs.push_back(docx::paragraphLike(first));
            paragraphs.back()->append(lines[i], runFormat);
        }
    }
    const Cursor& cursor = document_->Selection().cursor();
    // The insertion point may have stood in a destroyed paragraph, so when it is in this cell it
    // is put back at the end of the new text.
    if (cursor.table == table_ && cursor.row == cell.ownerRow && cursor.column == cell.ownerColumn)
        Select();
}

void WordCell::Select() const
{
    docx::GridCell& cell = table_->owner(firstRow_, firstColumn_);
    // The owner's coordinates go into the cursor, and InsertParagraph uses them to find the cell.
    document_->Selection().setCursor(Cursor{cell.paragraphs.back().get(), table_, cell.ownerRow, cell.ownerColumn});
}

void WordCell::Merge(const WordCell& other) const
{
    // This builds the bounding rectangle of both cells, turned back to 1-based for the
    // constructor: rows 0..1 and 2..3 give rows 1..4.
    WordCell(*document_, *table_, std::min(firstRow_, other.firstRow_) + 1, std::min(firstColumn_, other.firstColumn_) + 1,
             std::max(lastRow_, other.lastRow_) + 1, std::max(lastColumn_, other.lastColumn_) + 1)
        .Merge();
}

void WordCell::Merge() const
{
    // Growing first makes every touched merged cell lie wholly inside the rectangle before
    // mergeRectangle rewrites the grid.
    grownOverMergedCells().mergeRectangle();
}

void WordCell::mergeRectangle() const
{
    // After growing, the top-left grid cell is an owner and is visited first, so its paragraphs
    // lead the merged content.
    docx::GridCell& merged = table_->cell(firstRow_, firstColumn_);
    docx::ParagraphList content(table_->memory());
    forEachOwner([&content](docx::GridCell& cell) {
        if (holdsContent(cell))
            std::move(cell.paragraphs.begin(), cell.paragraphs.end(), std::back_inserter(content));
    });
    // When no cell holds content, the top-left cell keeps its own paragraphs.
    if (!content.empty())
        merged.paragraphs = std::move(content);
    for (int row = firstRow_; row <= lastRow_; ++row) {
        for (int column = firstColumn_; column <= lastColumn_; ++column) {
            docx::GridCell& cell = table_->cell(row, column);
            if (&cell == &merged)
                continue;
            // Every other grid cell loses its paragraphs and points at the new owner as a plain 1
            // x 1 entry.
            cell.paragraphs.clear();
            cell.ownerRow = firstRow_;
            cell.ownerColumn = firstColumn_;
            cell.rowSpan = 1;
            cell.columnSpan = 1;
        }
    }
    merged.rowSpan = lastRow_ - firstRow_ + 1;
    merged.columnSpan = lastColumn_ - firstColumn_ + 1;
    const Cursor& cursor = document_->Selection().cursor();
    // The insertion point's paragraph may have been destroyed with an empty cell or moved into the
    // merged cell, so the cursor is put at the merged cell's end.
    if (cursor.table == table_ && cursor.row >= firstRow_ && cursor.row <= lastRow_ && cursor.column >= firstColumn_ &&
        cursor.column <= lastColumn_)
        Select();
}

void WordCell::SetBorder(WdBorderSide side, WdLine line) const
{
    switch (side) {
    case WdBorderSide::Top:
    case WdBorderSide::Bottom: {
        // Horizontal edges are numbered by row boundary: rows 1..2 have top edge 1 and bottom edge
        // 3. Columns work the same way below.
        const int edgeRow = side == WdBorderSide::Top ? firstRow_ : lastRow_ + 1;
        for (int column = firstColumn_; column <= lastColumn_; ++column)
            table_->horizontalEdge(edgeRow, column) = line;
        break;
    }
    case WdBorderSide::Left:
    case WdBorderSide::Right: {
        const int edgeColumn = side == WdBorderSide::Left ? firstColumn_ : lastColumn_ + 1;
        for (int row = firstRow_; row <= lastRow_; ++row)
            table_->verticalEdge(row, edgeColumn) = line;
        break;
    }
    }
}

void WordCell::SetAllBorders(WdLine line) const
{
    // This covers every boundary from the first to the one past the last. A 2 x 2 rectangle sets 3
    // horizontal lines of 2 cells each and 3 vertical lines of 2 cells each, outline and inner
    // lines alike.
    for (int row = firstRow_; row <= lastRow_ + 1; ++row) {
        for (int column = firstColumn_; column <= lastColumn_ + 1; ++column) {
            if (column <= lastColumn_)
                table_->horizontalEdge(row, column) = line;
            if (row <= lastRow_)
                table_->verticalEdge(row, column) = line;
        }
    }
}

void WordCell::SetVerticalAlignment(WdVerticalAlignment alignment) const
{
    forEachOwner([alignment](docx::GridCell& cell) { cell.verticalAlignment = alignment; });
}

void WordCell::SetTextDirection(WdTextDirection direction) const
{
    forEachOwner([direction](docx::GridCell& cell) { cell.textDirection = direction; });
}

WordCell WordTable::Cell(int row, int column) const
{
    // A single grid cell grows to its merged cell, while Cells keeps its rectangle exactly as
    // given.
    return Cells(row, column, row, column).grownOverMergedCells();
}

WordCell WordTable::Cells(int firstRow, int firstColumn, int lastRow, int lastColumn) const
{
    return WordCell(*document_, *table_, firstRow, firstColumn, lastRow, lastColumn);
}

WordColumn WordTable::Columns(int column) const
{
    // Numbers are 1-based and checked against the grid size.
    if (column < 1 || column > table_->columns)
        throw std::out_of_range("table column outside the table");
    return WordColumn(*table_, column - 1);
}

WordRow WordTable::Rows(int row) const
{
    if (row < 1 || row > table_->rows)
        throw std::out_of_range("table row outside the table");
    return WordRow(*table_, row - 1);
}

WordTable WordTables::Add(WordSelection& selection, int rows, int columns)
{
    if (rows < 1 || columns < 1)
        throw std::invalid_argument("a table needs at least one row and one column");
    if (selection.InTable())
        throw std::logic_error("tables cannot be added inside a table");
    docx::Paragraph& at = *selection.cursor().paragraph;
    // The cursor's paragraph must be a body block. Its section gives the width the columns share,
    // and at gives the settings of every cell paragraph.
    const BodyPlace place = *document_.placeOf(&at);
    docx::Section& section = *document_.body().sections[place.section];
    auto table = std::make_unique<docx::TableData>(rows, columns, section.page.textWidth(), at);
    docx::TableData& added = *table;
    auto position = section.blocks.begin() + std::ptrdiff_t(place.block);
    // Example: if at is block 4 and holds text, a paragraph like it goes to 5, and the table is
    // then inserted at 5, between them. An empty at gives up index 4 to the table and follows it
    // as block 5.
    if (!at.isEmpty()) {
        position = section.blocks.insert(position + 1, docx::Block{docx::paragraphLike(at), nullptr});
    }
    position = section.blocks.insert(position, docx::Block{nullptr, std::move(table)});
    // The table is registered under its body place. added was taken before the table moved into
    // the block.
    document_.tableAdded(BodyPlace{place.section, std::size_t(position - section.blocks.begin())}, added);
    selection.setCursor(Cursor{added.cell(0, 0).paragraphs.front().get(), &added, 0, 0});
    return WordTable(document_, added);
}

int WordTables::Count() const
{
    return int(document_.tables().size());
}

WordTable WordTables::Item(int number) const
{
    const auto& tables = document_.tables();
    // Example: with 2 tables, Item(2) returns tables[1].
    if (number < 1 || std::size_t(number) > tables.size())
        throw std::out_of_range("no table of that number");
    return WordTable(document_, *tables[std::size_t(number) - 1]);
}
