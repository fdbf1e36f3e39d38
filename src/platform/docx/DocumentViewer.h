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

    // Opens the file of a saved document; false when it was never saved. The opener reports a
    // file it could not open.
    bool ShowSaved(const WordDocument& document);
    // Opens a saved file of any kind (a workbook, say).
    void ShowFile(const QString& path) { opener_.Open(path, {}); }
    // Writes the document to a new file in the folder for unsaved documents and opens that.
    // Throws FileError when it cannot be written.
    void ShowUnsaved(const WordDocument& document);

    const QString& unsavedFolder() const { return unsavedFolder_; }

private:
    void removeOldUnsaved() const;
    QString freeUnsavedName() const;

    DocumentOpener& opener_;
    QString unsavedFolder_;
};
