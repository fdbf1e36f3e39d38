#pragma once

#include "platform/docx/DocumentModel.h"

#include <string>

// The names a user sees in the editors' lists of styles for the styles a document keeps its
// formatting in: what the style formats (a paragraph of the text, the text of a table cell, or
// characters within a paragraph) and every setting it makes, as it is written into the file. A
// name is made from the settings alone, so that it means the same formatting in every document,
// and a text pasted from one document into another keeps its look where the other document
// already has the name. Settings that most paragraphs share (left alignment, 3 pt of space before
// and after, no indent) are not named.

// "Отчёт: текст ячейки, 10 пт, полужирный, по центру" and the like.
std::string ParagraphStyleName(const docx::ParagraphFormat& format, const docx::RunFormat& mark, bool inCell);

// "Отчёт: знаки, 12 пт, надстрочные" and the like: the font a character style sets (bold and
// italic where they switch on), and whether it takes a raised mark font back to the baseline.
std::string CharacterStyleName(const docx::RunFormat& font, bool baseline);
