#pragma once

#include "platform/docx/DocumentModel.h"

#include <string>

// The names a user sees in the editors' lists of styles for the styles a document keeps its
// formatting in, where the document names none of its own (docx::ParagraphStyleNamer): a
// paragraph style is named by what it formats (a paragraph of the text or the text of a table
// cell) and every setting it makes, as it is written into the file, so that a name means the same
// formatting in every document. Settings that most paragraphs share (left alignment, 3 pt of
// space before and after, no indent) are not named.

// "Отчёт: текст ячейки, 10 пт, полужирный, по центру" and the like.
std::string ParagraphStyleName(const docx::ParagraphFormat& format, const docx::RunFormat& mark, bool inCell);

// A character style by what its text is: "Отчёт: выделение" for bold, "Отчёт: верхний индекс"
// for raised characters (m², m³, the degree's o) and the like.
std::string CharacterStyleName(bool bold, bool italic, bool superscript, bool baseline);
