#include "platform/docx/DocumentModel.h"

#include <algorithm>

namespace docx {

int Paragraph::length() const
{
    int total = 0;
    for (const Run& run : runs)
        total += run.length();
    return total;
}

QString Paragraph::text(int from, int to) const
{
    QString result;
    int start = 0;
    for (const Run& run : runs) {
        const int end = start + run.length();
        if (!run.picture && end > from && start < to)
            result += run.text.mid(std::max(from - start, 0), std::min(to, end) - std::max(from, start));
        start = end;
    }
    return result;
}

std::size_t Paragraph::splitAt(int offset)
{
    int start = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (start == offset)
            return i;
        const int length = runs[i].length();
        if (offset < start + length) {
            Run tail = runs[i];
            tail.text = runs[i].text.mid(offset - start);
            runs[i].text.truncate(offset - start);
            runs.insert(runs.begin() + std::ptrdiff_t(i) + 1, std::move(tail));
            return i + 1;
        }
        start += length;
    }
    return runs.size();
}

void Paragraph::append(const QString& text, const RunFormat& runFormat)
{
    if (text.isEmpty())
        return;
    if (!runs.empty() && !runs.back().picture && runs.back().format == runFormat)
        runs.back().text += text;
    else
        runs.push_back(Run{text, runFormat, nullptr});
}

std::unique_ptr<Paragraph> paragraphLike(const Paragraph& model)
{
    auto paragraph = std::make_unique<Paragraph>();
    paragraph->format = model.format;
    paragraph->markFormat = model.markFormat;
    paragraph->fittedFrom = model.fittedFrom;
    paragraph->spaceBeforeFittedFrom = model.spaceBeforeFittedFrom;
    return paragraph;
}

bool hasParagraphBreak(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); });
}

QStringList splitAtParagraphBreaks(const QString& text)
{
    // Most texts are one paragraph, handed back as they are without a copy.
    if (!hasParagraphBreak(text))
        return {text};
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return unified.split(QLatin1Char('\n'));
}

TableData::TableData(int rowCount, int columnCount, double width, const Paragraph& cellParagraph)
    : rows(rowCount),
      columns(columnCount),
      columnWidths(std::size_t(columnCount), width / columnCount),
      rowHeights(std::size_t(rowCount)),
      headingRows(std::size_t(rowCount), false),
      cells(std::size_t(rowCount * columnCount)),
      horizontalEdges(std::size_t((rowCount + 1) * columnCount), WdLine::Default),
      verticalEdges(std::size_t(rowCount * (columnCount + 1)), WdLine::Default)
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            GridCell& gridCell = cell(row, column);
            gridCell.ownerRow = row;
            gridCell.ownerColumn = column;
            gridCell.paragraphs.push_back(paragraphLike(cellParagraph));
        }
    }
}

GridCell& TableData::owner(int row, int column)
{
    const GridCell& covered = cell(row, column);
    return cell(covered.ownerRow, covered.ownerColumn);
}

}  // namespace docx
