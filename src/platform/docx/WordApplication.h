#pragma once

#include "platform/docx/WordDocument.h"

#include <QString>

#include <memory>
#include <vector>

// The documents of one writing run.
class WordDocuments {
public:
    explicit WordDocuments(QString templatePath) : templatePath_(std::move(templatePath)) {}

    // A new empty document; it becomes the active one.
    WordDocument& Add();
    int Count() const { return int(documents_.size()); }

    // The document added last. Throws std::logic_error when there is none.
    WordDocument& Active();

private:
    QString templatePath_;
    std::vector<std::unique_ptr<WordDocument>> documents_;
};

// The document writer as the reports see a word processor: its version text and its documents.
// Every document is saved as a .docx built on the template package (the program folder's 1.docx).
class WordApplication {
public:
    explicit WordApplication(QString templatePath) : documents_(std::move(templatePath)) {}

    // Always "16.0": the writer makes .docx files, as a word processor of version 12 or later does.
    // Reading it loads the library the documents are written with, as asking a word processor
    // for its version starts it: throws UserError naming the library when it cannot be loaded.
    static QString Version();

    WordDocuments& Documents() { return documents_; }
    WordDocument& ActiveDocument() { return documents_.Active(); }
    WordSelection& Selection() { return documents_.Active().Selection(); }

private:
    WordDocuments documents_;
};
