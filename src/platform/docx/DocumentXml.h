#pragma once

#include "platform/docx/DocumentModel.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

// A picture file of the package: its path below word/, the relationship that names it and its
// PNG bytes.
struct MediaFile {
    QString target;
    QString relationshipId;
    QByteArray bytes;
};

// The main part of a .docx (word/document.xml) and the pictures it refers to.
struct DocumentXml {
    std::string xml;
    std::vector<MediaFile> media;
};

// Writes the document's body as WordprocessingML. Text is cleaned of characters XML cannot
// hold; the same picture inserted several times is stored once.
DocumentXml BuildDocumentXml(const docx::Body& body);
