#include "TableParts.h"

#include "ReportHeader.h"
#include "platform/docx/WordDocument.h"

namespace {

// The paragraph between two parts: one twentieth of a point high (the least a document can
// state), in the smallest font.
constexpr double JointHeight = 0.05;
constexpr double JointFontSize = 1;

}  // namespace

WordTable AddTablePart(ReportContext& context, int& TableCount, const WordTable& above, int rows)
{
    WordSelection& selection = context.document.Selection();
    selection.MoveOutOfTable();
    WordParagraphFormat joint = selection.ParagraphFormat();
    WordFont jointFont = selection.Font();
    // The part takes the place of a paragraph with the settings its cells start from.
    NewParagraph(selection);
    context.document.Tables().Add(selection, rows, above.ColumnCount());
    ++TableCount;
    WordTable part = context.document.Tables().Item(TableCount);
    part.data().columnWidths = above.data().columnWidths;
    part.SetSharesColumnsWithPrevious(true);
    joint.SetSpaceBefore(0);
    joint.SetSpaceAfter(0);
    joint.SetFirstLineIndent(0);
    joint.SetAlignment(WdAlignment::Center);
    joint.SetExactLineHeight(JointHeight);
    joint.SetKeepWithNext(true);
    jointFont.SetSize(JointFontSize);
    return part;
}
