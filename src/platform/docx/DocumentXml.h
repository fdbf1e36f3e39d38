#pragma once

#include "platform/docx/DocumentModel.h"
#include "platform/docx/NamedStyles.h"
#include "platform/docx/XmlStreamWriter.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <vector>

// A picture file of the package: its path below word/, the relationship that names it and its
// PNG bytes.
struct MediaFile {
    QString target;
    QString relationshipId;
    QByteArray bytes;
};

// The main part of a .docx (word/document.xml), the pictures it refers to and the definitions of
// the named styles it refers to (a w:styles document whose styles go into the style part).
struct DocumentXml {
    std::string xml;
    std::vector<MediaFile> media;
    std::string styles;
};

// Writes the document's body as WordprocessingML, its formatting as named styles that fit in with
// the template's. Text is cleaned of characters XML cannot hold; the same picture inserted
// several times is stored once.
DocumentXml BuildDocumentXml(const docx::Body& body, const TemplateStyles& templateStyles = {});

// Told, in document order, of the sections first..end-1 once their text is written and handed
// on: the writer reads them no more, while it goes on reading the sections after them.
using SectionsWritten = std::function<void(std::size_t first, std::size_t end)>;

// The same, the main part's text handed to `sink` in pieces as it is written (xml stays empty).
// A body of several sections and of more than about `partSize` bytes of XML is written in parts
// of about that size (of whole sections) on the shared worker threads, a few parts at a time,
// to the same text. `written`, when given, hears of each part once it is handed on.
DocumentXml BuildDocumentXml(const docx::Body& body, const TemplateStyles& templateStyles,
                             const XmlStreamWriter::PieceSink& sink, std::size_t partSize = 1 << 20,
                             const SectionsWritten& written = {});
