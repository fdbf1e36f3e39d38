#pragma once

#include "platform/docx/WordTypes.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <memory_resource>
#include <optional>
#include <vector>

// The content of a document as the writer keeps it: sections of paragraphs and tables.
// Sizes and distances are in points.
namespace docx {

struct RunFormat {
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool superscript = false;

    bool operator==(const RunFormat&) const = default;
};

struct ParagraphFormat {
    WdAlignment alignment = WdAlignment::Left;
    double firstLineIndent = 0;
    double spaceBefore = 0;
    double spaceAfter = 0;
    bool keepWithNext = false;  // on the same page as the paragraph that follows
    double exactLineHeight = 0;  // every line this high; 0: as high as its font needs

    bool operator==(const ParagraphFormat&) const = default;
};

// An inline picture; it counts as one character of its paragraph.
struct Picture {
    QImage image;
    double width = 0;
    double height = 0;
};

// A piece of text in one format, or one picture (text empty).
struct Run {
    QString text;
    RunFormat format;
    std::shared_ptr<const Picture> picture;

    int length() const { return picture ? 1 : int(text.size()); }
};

// A paragraph; markFormat is the format of its paragraph mark, which text typed at its end takes.
// Its runs are kept in the memory it was made in (memory()), the heap unless it is one of a
// table's cells (TableData).
struct Paragraph {
    Paragraph() = default;
    explicit Paragraph(std::pmr::memory_resource* memory) : runs(memory) {}

    ParagraphFormat format;
    RunFormat markFormat;
    std::pmr::vector<Run> runs;
    // What the paragraph had before it was made smaller to fit its room: the size of its text (0
    // when that was not changed) and the space above it (negative when that was not). Its style
    // keeps those, so that one style serves the paragraphs of one kind however much each shrank.
    double fittedFrom = 0;
    double spaceBeforeFittedFrom = -1;

    int length() const;
    // The text of its runs (of the characters from..to); pictures count as a character but give no text.
    QString text() const { return text(0, length()); }
    QString text(int from, int to) const;
    // Splits runs so that a run boundary falls at the character offset; returns the index of
    // the run that starts there (runs.size() at the end).
    std::size_t splitAt(int offset);
    // Appends text in the format, joining it to the last run when that has the same format.
    void append(const QString& text, const RunFormat& runFormat);
    bool isEmpty() const { return runs.empty(); }
    std::pmr::memory_resource* memory() const { return runs.get_allocator().resource(); }
};

// Lets go of a paragraph made by makeParagraph or paragraphLike, into the memory it was made in.
struct ParagraphRelease {
    void operator()(Paragraph* paragraph) const;
};
using ParagraphPtr = std::unique_ptr<Paragraph, ParagraphRelease>;

// A new empty paragraph, made in the memory given (its runs too).
ParagraphPtr makeParagraph(std::pmr::memory_resource* memory = std::pmr::get_default_resource());
// A new empty paragraph with the paragraph and mark settings of another.
ParagraphPtr paragraphLike(const Paragraph& model,
                           std::pmr::memory_resource* memory = std::pmr::get_default_resource());

// A text cut at its paragraph breaks: "\r\n", '\r' and '\n' each end a paragraph.
QStringList splitAtParagraphBreaks(const QString& text);
// Whether the text holds a paragraph break.
bool hasParagraphBreak(const QString& text);

using ParagraphList = std::pmr::vector<ParagraphPtr>;

// One cell of the table grid. A merged cell is kept by its top-left grid cell (the owner, with
// its spans); the other grid cells it covers point to the owner and hold nothing.
struct GridCell {
    explicit GridCell(std::pmr::memory_resource* memory) : paragraphs(memory) {}

    int ownerRow = 0;
    int ownerColumn = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    ParagraphList paragraphs;
    WdVerticalAlignment verticalAlignment = WdVerticalAlignment::Top;
    WdTextDirection textDirection = WdTextDirection::Horizontal;
};

// A table with fixed column widths. Borders are kept per grid edge so that two neighbouring
// cells always agree on the line between them. No row is split over two pages.
// Its cells' paragraphs, the lists that hold them and their runs are made in memory of the
// table's own, given back all at once with the table: a big document has hundreds of thousands
// of cells, and making and letting go of each piece on its own took much of a document's time.
struct TableData {
private:
    std::pmr::monotonic_buffer_resource memory_;  // before the cells, which are let go first

public:
    int rows = 0;
    int columns = 0;
    std::vector<double> columnWidths;
    std::vector<std::optional<double>> rowHeights;  // at least this high; none: as the text needs
    std::vector<bool> headingRows;                  // repeated at the top of every page the table runs onto
    std::vector<GridCell> cells;                    // row by row
    std::vector<WdLine> horizontalEdges;            // (rows + 1) x columns
    std::vector<WdLine> verticalEdges;              // rows x (columns + 1)
    // The table reads on from the table before it, with its columns: the two are one table set
    // apart so that each repeats headings of its own, and keep one set of column widths.
    bool sharesColumnsWithPrevious = false;

    TableData(int rowCount, int columnCount, double width, const Paragraph& cellParagraph);
    TableData(const TableData&) = delete;
    TableData& operator=(const TableData&) = delete;

    // The memory the cells' paragraphs are made in.
    std::pmr::memory_resource* memory() { return &memory_; }

    GridCell& cell(int row, int column) { return cells[std::size_t(row * columns + column)]; }
    const GridCell& cell(int row, int column) const { return cells[std::size_t(row * columns + column)]; }
    GridCell& owner(int row, int column);
    WdLine& horizontalEdge(int row, int column) { return horizontalEdges[std::size_t(row * columns + column)]; }
    WdLine& verticalEdge(int row, int column) { return verticalEdges[std::size_t(row * (columns + 1) + column)]; }
    WdLine horizontalEdge(int row, int column) const { return horizontalEdges[std::size_t(row * columns + column)]; }
    WdLine verticalEdge(int row, int column) const { return verticalEdges[std::size_t(row * (columns + 1) + column)]; }
};

// A body element: a paragraph or a table.
struct Block {
    ParagraphPtr paragraph;
    std::unique_ptr<TableData> table;
};

struct PageSetup {
    double pageWidth = A4WidthPt;
    double pageHeight = A4HeightPt;
    WdOrientation orientation = WdOrientation::Portrait;
    double topMargin = 56.7;
    double bottomMargin = 56.7;
    double leftMargin = 85.05;
    double rightMargin = 42.55;

    double textWidth() const { return pageWidth - leftMargin - rightMargin; }
    double textHeight() const { return pageHeight - topMargin - bottomMargin; }
};

// A section starts on a new page; every section but the last ends with a paragraph.
struct Section {
    PageSetup page;
    std::vector<Block> blocks;
};

// The name a document gives the paragraph style of the settings and the font, in a table cell
// or not; nullptr where it has none of its own for them.
using ParagraphStyleNamer = const char* (*)(const ParagraphFormat& format, const RunFormat& font, bool inCell);

struct Body {
    std::vector<std::unique_ptr<Section>> sections;
    ParagraphStyleNamer paragraphStyleNames = nullptr;
};

}  // namespace docx
