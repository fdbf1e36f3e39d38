#pragma once

#include "platform/docx/DocumentOpener.h"

#include <QTemporaryDir>

class WordDocument;

// Leaves documents open for the user. A saved document is opened from its file; a document
// meant to stay open unsaved is first written to a temporary file named like a new document
// ("Документ1.docx", "Документ2.docx", ...), which lives until the viewer is destroyed, so the
// viewer belongs to an object that lives as long as the program.
class DocumentViewer {
public:
    explicit DocumentViewer(DocumentOpener& opener) : opener_(opener) {}

    // Opens the file of a saved document; false when it was never saved or could not be opened.
    bool ShowSaved(const WordDocument& document);
    // Opens a saved file of any kind (a workbook, say); false when it could not be opened.
    bool ShowFile(const QString& path) { return opener_.Open(path); }
    // Writes the document to a new temporary file and opens that; false when it could not be
    // opened. Throws FileError when it cannot be written.
    bool ShowUnsaved(const WordDocument& document);

private:
    DocumentOpener& opener_;
    QTemporaryDir folder_;
    int unsavedCount_ = 0;
};
