/*
 * Moves and uses a document's insertion point. Typing appends to the cursor's paragraph, and a
 * paragraph break inserts a paragraph with copied settings after it, either in the body or in the
 * cursor's table cell. Pictures are appended as runs. Moves look up the cursor's place in the body
 * through the document and always leave the cursor at a paragraph. Page settings are edited in
 * place through a reference to the section's page.
 */
#include "platform/docx/WordSelection.h"

#include "platform/docx/WordDocument.h"

#include <utility>

void WordPageSetup::SetPaperA4()
{
    // The paper keeps the current orientation: landscape takes the A4 height as its width.
    const bool landscape = page_.orientation == WdOrientation::Landscape;
    page_.pageWidth = landscape ? A4HeightPt : A4WidthPt;
    page_.pageHeight = landscape ? A4WidthPt : A4HeightPt;
}

void WordPageSetup::SetOrientation(WdOrientation orientation)
{
    // Swapping only on a real change keeps a repeated call from turning the page back.
    if (orientation == page_.orientation)
        return;
    page_.orientation = orientation;
    std::swap(page_.pageWidth, page_.pageHeight);
}

WordRange WordSelection::TypeText(const QString& text)
{
    std::vector<TextSpan> spans;
    const QStringList lines = docx::splitAtParagraphBreaks(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Example: ab, '\r', cd types ab, ends the paragraph, then types cd, and the result holds
        // one span per line.
        if (i > 0)
            InsertParagraph();
        spans.push_back(typeLine(lines[i]).spans().front());
    }
    return WordRange(std::move(spans));
}

WordRange WordSelection::typeLine(const QString& text)
{
    docx::Paragraph& paragraph = *cursor_.paragraph;
    const int from = paragraph.length();
    // The typed text takes the mark's format, and the mark's format is what Font() at the
    // insertion point changes.
    paragraph.append(text, paragraph.markFormat);
    return WordRange({TextSpan{&paragraph, from, paragraph.length(), false}});
}

void WordSelection::InsertParagraph()
{
    auto next = docx::paragraphLike(*cursor_.paragraph);
    // The pointer is taken before next is moved into the cell list or the body.
    docx::Paragraph* nextPointer = next.get();
    if (cursor_.table) {
        // The cell is found by the cursor's row and column, which Select sets to the cell's owner.
        // The new paragraph goes right after the cursor's paragraph, or at the end of the list if
        // that paragraph is not found.
        docx::ParagraphList& list = cursor_.table->cell(cursor_.row, cursor_.column).paragraphs;
        auto at = list.begin();
        while (at != list.end() && at->get() != cursor_.paragraph)
            ++at;
        list.insert(at == list.end() ? at : at + 1, std::move(next));
    } else {
        const BodyPlace place = *document_.placeOf(cursor_.paragraph);
        auto& blocks = document_.body().sections[place.section]->blocks;
        blocks.insert(blocks.begin() + std::ptrdiff_t(place.block) + 1, docx::Block{std::move(next), nullptr});
    }
    cursor_.paragraph = nextPointer;
}

WordFont WordSelection::Font()
{
    const int end = cursor_.paragraph->length();
    return WordFont({TextSpan{cursor_.paragraph, end, end, true}});
}

WordParagraphFormat WordSelection::ParagraphFormat()
{
    return WordParagraphFormat({TextSpan{cursor_.paragraph, 0, 0, false}});
}

WordPageSetup WordSelection::PageSetup()
{
    return WordPageSetup(document_.cursorSection().page);
}

WordRange WordSelection::AddPicture(const QImage& image, double width, double height)
{
    docx::Paragraph& paragraph = *cursor_.paragraph;
    const int from = paragraph.length();
    auto picture = std::make_shared<docx::Picture>(docx::Picture{image, width, height});
    paragraph.runs.push_back(docx::Run{QString(), paragraph.markFormat, std::move(picture)});
    // The span covers the single position that the picture run adds at the old end.
    return WordRange({TextSpan{&paragraph, from, from + 1, false}});
}

// Pixels at 96 dpi, whatever resolution the picture's file states: a logo sized in pixels for
// its cell must not grow because its file says 72 dpi.
WordRange WordSelection::AddPicture(const QImage& image)
{
    // Example: 200 x 100 pixels give 150 x 75 points.
    constexpr double PointsPerPixel = 72.0 / 96.0;
    return AddPicture(image, image.width() * PointsPerPixel, image.height() * PointsPerPixel);
}

namespace {

// The insertion point at the end of the first paragraph of a body element.
Cursor cursorAtStartOf(docx::Block& block)
{
    if (block.paragraph)
        return Cursor{block.paragraph.get(), nullptr, 0, 0};
    return Cursor{block.table->cell(0, 0).paragraphs.front().get(), block.table.get(), 0, 0};
}

}  // namespace

bool WordSelection::MoveToNextSection()
{
    auto& sections = document_.body().sections;
    // In a table, the table's block is looked up. The method returns false when no place is found
    // or when the cursor is in the last section; with 3 sections, section index 2 has no next.
    const auto place = cursor_.table ? document_.placeOf(cursor_.table) : document_.placeOf(cursor_.paragraph);
    if (!place || place->section + 1 >= sections.size())
        return false;
    cursor_ = cursorAtStartOf(sections[place->section + 1]->blocks.front());
    return true;
}

void WordSelection::MoveOutOfTable()
{
    if (!cursor_.table)
        return;
    const BodyPlace place = *document_.placeOf(cursor_.table);
    auto& blocks = document_.body().sections[place.section]->blocks;
    const auto after = blocks.begin() + std::ptrdiff_t(place.block) + 1;
    // A paragraph with the cell paragraph's settings is added when the table ends the section or
    // another block that is not a paragraph follows it. Either way, the block after the table is
    // then a paragraph.
    if (after == blocks.end() || !after->paragraph)
        blocks.insert(after, docx::Block{docx::paragraphLike(*cursor_.paragraph), nullptr});
    cursor_ = Cursor{blocks[place.block + 1].paragraph.get(), nullptr, 0, 0};
}

void WordSelection::MoveToDocumentEnd()
{
    // The cursor takes the paragraph of the last block of the last section.
    cursor_ = Cursor{document_.body().sections.back()->blocks.back().paragraph.get(), nullptr, 0, 0};
}
