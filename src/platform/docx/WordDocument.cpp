/*
 * Holds a document's body as sections of blocks, along with the insertion point and a list of its
 * tables in document order, and writes the body to a package built on the template. A new or
 * closed document gets one section with one empty paragraph, which holds the cursor. tableAdded
 * keeps the table list in step with the body, and placeOf and cursorSection find blocks by
 * searching from the end.
 */
#include "platform/docx/WordDocument.h"

#include "platform/Errors.h"
#include "platform/docx/DocxPackage.h"
#include "platform/docx/messages.h"

WordDocument::WordDocument(QString templatePath)
    : templatePath_(std::move(templatePath)), selection_(*this)
{
    startEmpty();
}

void WordDocument::startEmpty()
{
    auto section = std::make_unique<docx::Section>();
    section->blocks.push_back(docx::Block{docx::makeParagraph(), nullptr});
    selection_.setCursor(Cursor{section->blocks.front().paragraph.get(), nullptr, 0, 0});
    body_.sections.push_back(std::move(section));
}

void WordDocument::InsertSectionBreakAtEnd()
{
    const docx::Section& last = *body_.sections.back();
    auto next = std::make_unique<docx::Section>();
    next->page = last.page;
    // Expects the last block of the last section to hold a paragraph, whose formatting the new
    // paragraph copies.
    next->blocks.push_back(docx::Block{docx::paragraphLike(*last.blocks.back().paragraph), nullptr});
    body_.sections.push_back(std::move(next));
}

void WordDocument::SaveAs(const QString& path)
{
    WriteDocxPackage(templatePath_, path, body_);
    // The name is set only once the write returns, so a failed save keeps the earlier name.
    fullName_ = path;
}

// The content is taken out first: a failure to write then leaves the document empty too.
void WordDocument::SaveAsAndClose(const QString& path)
{
    docx::Body content = std::move(body_);
    body_ = docx::Body{};
    // The table list points into the content moved away, so it is cleared with it; startEmpty then
    // gives the cursor a paragraph that still exists.
    tables_.clear();
    startEmpty();
    WriteDocxPackage(templatePath_, path, std::move(content));
    fullName_ = path;
}

void WordDocument::Save()
{
    if (fullName_.isEmpty())
        throw FileError(DocxMessages::notSavedYet());
    SaveAs(fullName_);
}

// The tables after the place are counted from the end, where nearly every table is added.
void WordDocument::tableAdded(BodyPlace place, docx::TableData& table)
{
    std::size_t after = 0;
    for (std::size_t s = body_.sections.size(); s-- > place.section;) {
        const auto& blocks = body_.sections[s]->blocks;
        for (std::size_t b = blocks.size(); b-- > (s == place.section ? place.block + 1 : 0);)
            after += blocks[b].table ? 1 : 0;
    }
    // For example, with tables A, B and C listed and the new table placed between A and B, two
    // tables follow it, so it goes in at end minus 2, which is index 1.
    tables_.insert(tables_.end() - std::ptrdiff_t(after), &table);
}

template <typename Matches>
std::optional<BodyPlace> WordDocument::findBlock(Matches matches) const
{
    // From the end: the insertion point is nearly always near it.
    for (std::size_t s = body_.sections.size(); s-- > 0;) {
        const auto& blocks = body_.sections[s]->blocks;
        for (std::size_t b = blocks.size(); b-- > 0;) {
            if (matches(blocks[b]))
                return BodyPlace{s, b};
        }
    }
    return std::nullopt;
}

std::optional<BodyPlace> WordDocument::placeOf(const docx::Paragraph* paragraph) const
{
    return findBlock([paragraph](const docx::Block& block) { return block.paragraph.get() == paragraph; });
}

std::optional<BodyPlace> WordDocument::placeOf(const docx::TableData* table) const
{
    return findBlock([table](const docx::Block& block) { return block.table.get() == table; });
}

docx::Section& WordDocument::cursorSection()
{
    const Cursor& cursor = selection_.cursor();
    const auto place = cursor.table ? placeOf(cursor.table) : placeOf(cursor.paragraph);
    // A cursor whose block is not found falls back on the last section.
    return *body_.sections[place ? place->section : body_.sections.size() - 1];
}
