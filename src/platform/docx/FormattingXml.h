#pragma once

#include "platform/docx/DocumentModel.h"
#include "platform/docx/XmlStreamWriter.h"

// The XML of paragraph settings and fonts, the same whether a style or a paragraph holds them.
namespace docx {

long long Twips(double points);

// The paragraph settings as children of a w:pPr: keeping with the next, spacing (and an exact
// line height), first-line indent, alignment.
void WriteParagraphProperties(XmlElement properties, const ParagraphFormat& format);

// The font as children of a w:rPr: bold, italic, size, superscript.
void WriteRunProperties(XmlElement properties, const RunFormat& format);

}  // namespace docx
