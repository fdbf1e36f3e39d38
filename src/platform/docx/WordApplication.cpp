/*
 * Keeps the documents of a writing run, with the last one added being active, and loads the zip
 * library when the version is asked for.
 */
#include "platform/docx/WordApplication.h"

#include "ZipLibrary.h"

#include <stdexcept>

WordDocument& WordDocuments::Add()
{
    // Each document is held by pointer, so references already handed out stay valid as the list
    // grows.
    documents_.push_back(std::make_unique<WordDocument>(templatePath_));
    return *documents_.back();
}

WordDocument& WordDocuments::Active()
{
    if (documents_.empty())
        throw std::logic_error("no document has been added");
    return *documents_.back();
}

QString WordApplication::Version()
{
    LoadZipLibrary();
    return QStringLiteral("16.0");
}
