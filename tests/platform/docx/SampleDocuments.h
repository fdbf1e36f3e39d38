#pragma once

#include "platform/docx/WordDocument.h"

#include <QImage>

// Documents written the way the reports write theirs, for the checks by other readers and for
// the speed measurement.
namespace SampleDocuments {

// A black-on-white drawing of the given size, like a piping scheme.
QImage schemePicture(int width, int height);

// A document that uses every operation of the writer: a cover page, a landscape section with a
// header table (merged logo cell, borders) and a table with merged headings, turned text,
// superscripts, vertical centring and a row height, and a portrait section with a picture,
// a tab and a smaller note.
void writeEveryOperation(WordDocument& document, const QImage& logo);

// `sections` sections, landscape and portrait in turn, each with a header table holding the logo,
// a title, a table of `rows` rows and a picture.
void writeSections(WordDocument& document, int sections, int rows, const QImage& logo, const QImage& scheme);

}  // namespace SampleDocuments
