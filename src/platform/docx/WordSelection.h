#pragma once

#include "platform/docx/WordRange.h"

#include <QImage>

class WordDocument;

// Where the insertion point stands: a paragraph of the body, or a paragraph of a table cell
// (table set, row and column of the cell's owner, counted from 0).
struct Cursor {
    docx::Paragraph* paragraph = nullptr;
    docx::TableData* table = nullptr;
    int row = 0;
    int column = 0;
};

// The page settings of the section the insertion point stands in.
class WordPageSetup {
public:
    explicit WordPageSetup(docx::PageSetup& page) : page_(page) {}

    void SetPaperA4();
    void SetTopMargin(double points) { page_.topMargin = points; }
    void SetBottomMargin(double points) { page_.bottomMargin = points; }
    void SetLeftMargin(double points) { page_.leftMargin = points; }
    void SetRightMargin(double points) { page_.rightMargin = points; }
    // Turning the page swaps its width and height.
    void SetOrientation(WdOrientation orientation);
    WdOrientation Orientation() const { return page_.orientation; }
    // The room inside the margins, in points.
    double TextWidth() const { return page_.textWidth(); }
    double TextHeight() const { return page_.textHeight(); }

private:
    docx::PageSetup& page_;
};

// The insertion point of a document. It always stands at the end of a paragraph: typed text is
// appended to that paragraph. It is never a stretch of text: to format what was typed, use the
// range TypeText returns; to format a whole cell, the cell's Range().
class WordSelection {
public:
    explicit WordSelection(WordDocument& document) : document_(document) {}

    // Types the text at the insertion point in the font set there; '\r', '\n' and "\r\n" end the
    // paragraph as a paragraph break does. Returns the typed range.
    WordRange TypeText(const QString& text);

    // Ends the current paragraph; the insertion point moves to the start of a new empty paragraph
    // that inherits the paragraph and font settings of the one before.
    void InsertParagraph();

    // Settings at the insertion point: the font of what is typed next (the paragraph mark's font),
    // the current paragraph, the current section.
    WordFont Font();
    WordParagraphFormat ParagraphFormat();
    WordPageSetup PageSetup();

    // Adds a picture at the insertion point, width and height in points.
    WordRange AddPicture(const QImage& image, double width, double height);
    // The same at its size in pixels taken at 96 dpi (0.75 pt a pixel), whatever its file states.
    WordRange AddPicture(const QImage& image);

    // Moves to the first paragraph of the next section; false (and no move) in the last section.
    bool MoveToNextSection();
    // From inside a table to the paragraph right after it; nothing outside a table.
    void MoveOutOfTable();
    // To the end of the document's last paragraph.
    void MoveToDocumentEnd();

    bool InTable() const { return cursor_.table != nullptr; }

    const Cursor& cursor() const { return cursor_; }
    void setCursor(const Cursor& cursor) { cursor_ = cursor; }

private:
    WordRange typeLine(const QString& text);

    WordDocument& document_;
    Cursor cursor_;
};
