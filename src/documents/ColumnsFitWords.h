#pragma once

#include <vector>

namespace docx {
struct TableData;
}
class WordDocument;

// Widens the columns of a table that cannot hold their longest word or number at its font size,
// taking the room from the columns that have some to spare in proportion to what each can spare,
// so that no word is broken across lines and the table keeps its width. Columns that hold their
// words keep their widths when no other column needs room. Where there is not room enough to
// take, the columns get what there is and the words that are still too wide are set in a font as
// much smaller as they need.
void FitColumnsToWords(docx::TableData& table);
// The same for tables of one column count that keep one set of column widths: each column is
// fitted to the words it holds in any of them, and they all take the widths found.
void FitColumnsToWords(const std::vector<docx::TableData*>& tables);

// The same for every table of the document, a table that reads on from the one before it (the
// second part of one table set apart) together with that one.
void FitEveryTableToWords(WordDocument& document);
