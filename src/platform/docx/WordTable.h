#pragma once

#include "platform/docx/DocumentModel.h"
#include "platform/docx/WordRange.h"

class WordDocument;
class WordSelection;

// A rectangle of table cells, named by the grid columns and rows of the table as it was added
// (counted from 1), whatever was merged since. A single cell is the whole merged cell it belongs
// to. Font, paragraph and cell settings reach every cell the rectangle touches; borders go along
// the rectangle's own outline.
class WordCell {
    friend class WordTable;

public:
    WordCell(WordDocument& document, docx::TableData& table, int firstRow, int firstColumn, int lastRow, int lastColumn);

    // All paragraphs of the cells, their marks included.
    WordRange Range() const;
    // The text of the top-left cell, paragraphs separated by '\r'.
    QString Text() const;
    // Replaces the text of the top-left cell; '\r' (or '\n') starts a new paragraph. The text
    // takes the font of the cell's first character (of its paragraph mark when empty).
    void SetText(const QString& text) const;
    // Puts the insertion point at the end of the top-left cell.
    void Select() const;

    // Merges every cell of the rectangle, or of the rectangle reaching to the other cell, into
    // one; a merged cell that the rectangle cuts is taken in whole. The texts of the cells that hold any stand one after the other as paragraphs.
    void Merge() const;
    void Merge(const WordCell& other) const;

    // The line along one outer side of the rectangle; every line of and inside it.
    void SetBorder(WdBorderSide side, WdLine line) const;
    void SetAllBorders(WdLine line) const;
    void SetVerticalAlignment(WdVerticalAlignment alignment) const;
    void SetTextDirection(WdTextDirection direction) const;

    int firstRow() const { return firstRow_; }
    int firstColumn() const { return firstColumn_; }
    int lastRow() const { return lastRow_; }
    int lastColumn() const { return lastColumn_; }

private:
    WordCell grownOverMergedCells() const;
    void growOver();
    void mergeRectangle() const;
    template <typename Visit>
    void forEachOwner(Visit visit) const;

    WordDocument* document_;
    docx::TableData* table_;
    int firstRow_;
    int firstColumn_;
    int lastRow_;
    int lastColumn_;
};

class WordColumn {
public:
    WordColumn(docx::TableData& table, int column) : table_(&table), column_(column) {}
    double Width() const { return table_->columnWidths[std::size_t(column_)]; }
    void SetWidth(double points) { table_->columnWidths[std::size_t(column_)] = points; }

private:
    docx::TableData* table_;
    int column_;
};

class WordRow {
public:
    WordRow(docx::TableData& table, int row) : table_(&table), row_(row) {}
    // The row is at least this high.
    void SetHeight(double points) { table_->rowHeights[std::size_t(row_)] = points; }
    // The row is repeated at the top of every page the table runs onto (the rows from the
    // table's first down to this one).
    void SetHeadingFormat(bool repeated) { table_->headingRows[std::size_t(row_)] = repeated; }

private:
    docx::TableData* table_;
    int row_;
};

// A table of the document, with fixed column widths and the thin single lines the word
// processor gives a new table.
class WordTable {
public:
    WordTable(WordDocument& document, docx::TableData& table) : document_(&document), table_(&table) {}

    int RowCount() const { return table_->rows; }
    int ColumnCount() const { return table_->columns; }

    WordCell Cell(int row, int column) const;
    WordCell Cells(int firstRow, int firstColumn, int lastRow, int lastColumn) const;
    WordCell Row(int row) const { return Cells(row, 1, row, table_->columns); }
    WordCell Column(int column) const { return Cells(1, column, table_->rows, column); }
    WordCell Whole() const { return Cells(1, 1, table_->rows, table_->columns); }
    WordColumn Columns(int column) const;
    WordRow Rows(int row) const;

    // The table reads on from the table before it and keeps its column widths (see
    // docx::TableData::sharesColumnsWithPrevious).
    void SetSharesColumnsWithPrevious(bool shares) const { table_->sharesColumnsWithPrevious = shares; }

    docx::TableData& data() const { return *table_; }

private:
    WordDocument* document_;
    docx::TableData* table_;
};

// The tables of a document in document order, counted from 1.
class WordTables {
public:
    explicit WordTables(WordDocument& document) : document_(document) {}

    // Adds a table at the insertion point, its columns of equal width over the text width of the
    // section. In an empty paragraph the table takes the paragraph's place and the paragraph
    // follows it; after text a new paragraph follows the table. Every cell starts with the
    // paragraph and font settings of the insertion point, which then moves into cell (1, 1).
    // Throws std::logic_error inside a table (tables do not nest here).
    WordTable Add(WordSelection& selection, int rows, int columns);

    int Count() const;
    // Throws std::out_of_range for a number outside 1..Count().
    WordTable Item(int number) const;

private:
    WordDocument& document_;
};
