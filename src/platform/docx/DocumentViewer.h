#pragma once

#include "platform/docx/DocumentOpener.h"

#include <QString>

#include <utility>

class WordDocument;

// Leaves documents open for the user. A saved document is opened from its file; a document
// meant to stay open unsaved is first written into the folder for unsaved documents, named like
// a new document ("Документ1.docx", "Документ2.docx", ...: the first name no file there has
// yet). Those files outlive the program, which may end while they are still open; the ones
// older than a week are removed when the next one is written.
class DocumentViewer {
public:
    DocumentViewer(DocumentOpener& opener, QString unsavedFolder)
        : opener_(opener), unsavedFolder_(std::move(unsavedFolder))
    {
    }

    // Opens the file of a saved document; false when it was never saved or could not be opened.
    bool ShowSaved(const WordDocument& document);
    // Opens a saved file of any kind (a workbook, say); false when it could not be opened.
    bool ShowFile(const QString& path) { return opener_.Open(path); }
    // Writes the document to a new file in the folder for unsaved documents and opens that;
    // false when it could not be opened. Throws FileError when it cannot be written.
    bool ShowUnsaved(const WordDocument& document);

    const QString& unsavedFolder() const { return unsavedFolder_; }

private:
    void removeOldUnsaved() const;
    QString freeUnsavedName() const;

    DocumentOpener& opener_;
    QString unsavedFolder_;
};
