#pragma once

#include "platform/docx/DocumentModel.h"

class WordDocument;

// The names of the paragraph styles of the reports, the room sheets and the order, by what their
// text is: "Отчёт: название", "Отчёт: заголовок таблицы", "Отчёт: ячейка, число" and the like,
// each at most 30 characters (what the editors' lists of styles show) and each for one look in
// every document the three programs write. nullptr for a look the documents do not use, which
// the writer then names by its settings.
const char* ReportParagraphStyleName(const docx::ParagraphFormat& format, const docx::RunFormat& font, bool inCell);

// Gives the document's paragraph styles these names.
void NameReportStyles(WordDocument& document);
