#pragma once

#include "platform/docx/DocumentModel.h"
#include "platform/docx/WordSelection.h"
#include "platform/docx/WordTable.h"

#include <QString>

#include <optional>
#include <vector>

// Where a body element stands: section and element, counted from 0.
struct BodyPlace {
    std::size_t section = 0;
    std::size_t block = 0;
};

// A document in the making: one portrait A4 section with one empty paragraph to start with,
// the insertion point in it. SaveAs writes it as a .docx built on the given template package.
class WordDocument {
public:
    explicit WordDocument(QString templatePath);

    WordDocument(const WordDocument&) = delete;
    WordDocument& operator=(const WordDocument&) = delete;

    WordSelection& Selection() { return selection_; }
    WordTables Tables() { return WordTables(*this); }

    // A next-page section break at the end of the document, just before the last paragraph mark:
    // the last paragraph closes its section and a new section follows with the same page
    // settings and one empty paragraph formatted like the last one. The insertion point stays.
    void InsertSectionBreakAtEnd();

    // Writes the document to the path (a temporary file beside it, renamed when complete) and
    // from then on knows it under that name. Throws FileError.
    void SaveAs(const QString& path);
    // Writes the document as SaveAs does and closes it: its content is let go part by part as soon
    // as each is written, while the parts after it are still being written on the worker threads,
    // so that letting go of a big document adds no time of its own. The document is then empty,
    // as a new one, under the path's name. Throws FileError.
    void SaveAsAndClose(const QString& path);
    // Writes it again under the name of the last SaveAs. Throws FileError when never saved.
    void Save();
    // The path of the last SaveAs; empty before.
    const QString& FullName() const { return fullName_; }

    const QString& templatePath() const { return templatePath_; }
    docx::Body& body() { return body_; }
    const docx::Body& body() const { return body_; }

    // The tables in document order. Tables come into the document only through Tables().Add,
    // which keeps this list, so that a table is found by its number without walking the body.
    const std::vector<docx::TableData*>& tables() const { return tables_; }
    // Enters a table just placed at the place into the list.
    void tableAdded(BodyPlace place, docx::TableData& table);

    std::optional<BodyPlace> placeOf(const docx::Paragraph* paragraph) const;
    std::optional<BodyPlace> placeOf(const docx::TableData* table) const;
    // The section the insertion point stands in.
    docx::Section& cursorSection();

private:
    // One portrait A4 section with one empty paragraph, the insertion point in it.
    void startEmpty();
    template <typename Matches>
    std::optional<BodyPlace> findBlock(Matches matches) const;

    QString templatePath_;
    QString fullName_;
    docx::Body body_;
    std::vector<docx::TableData*> tables_;
    WordSelection selection_;
};
