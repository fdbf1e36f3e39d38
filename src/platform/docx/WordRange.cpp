/*
 * Applies font and paragraph settings to the paragraphs that a range's spans name, and reads a
 * range's text. Font changes split runs at each span's ends, so only the characters inside change,
 * plus the paragraph mark when the span includes it. Paragraph changes reach each paragraph once.
 * The fitted setters record the value a paragraph had before its first fitting, then set the new
 * value.
 */
#include "platform/docx/WordRange.h"

#include <algorithm>

template <typename Change>
void WordFont::apply(Change change)
{
    for (const TextSpan& span : spans_) {
        docx::Paragraph& paragraph = *span.paragraph;
        // An empty span (from == to, as the insertion point's Font gives) changes no run, only the
        // mark below. After both splits, the loop starts at the run that splitAt(from) names and
        // adds run lengths until it reaches to, so each run it changes lies wholly inside the
        // span.
        if (span.from < span.to) {
            paragraph.splitAt(span.to);
            int position = span.from;
            for (std::size_t i = paragraph.splitAt(span.from); i < paragraph.runs.size() && position < span.to; ++i) {
                change(paragraph.runs[i].format);
                position += paragraph.runs[i].length();
            }
        }
        if (span.withMark)
            change(paragraph.markFormat);
    }
}

void WordFont::SetSize(double points)
{
    apply([points](docx::RunFormat& format) { format.size = points; });
}

void WordFont::SetFittedSize(double points)
{
    // This is recorded before SetSize, which may change the mark's size. A value of 0 means
    // nothing is recorded yet, so a second fitting keeps the size from before the first.
    for (const TextSpan& span : spans_)
        if (span.paragraph->fittedFrom == 0)
            span.paragraph->fittedFrom = span.paragraph->markFormat.size;
    SetSize(points);
}

void WordFont::SetBold(bool on)
{
    apply([on](docx::RunFormat& format) { format.bold = on; });
}

void WordFont::SetItalic(bool on)
{
    apply([on](docx::RunFormat& format) { format.italic = on; });
}

void WordFont::SetSuperscript(bool on)
{
    apply([on](docx::RunFormat& format) { format.superscript = on; });
}

template <typename Change>
void WordParagraphFormat::apply(Change change)
{
    const docx::Paragraph* previous = nullptr;
    for (const TextSpan& span : spans_) {
        // Consecutive spans of one paragraph change it only once.
        if (span.paragraph != previous)
            change(span.paragraph->format);
        previous = span.paragraph;
    }
}

void WordParagraphFormat::SetAlignment(WdAlignment alignment)
{
    apply([alignment](docx::ParagraphFormat& format) { format.alignment = alignment; });
}

void WordParagraphFormat::SetFirstLineIndent(double points)
{
    apply([points](docx::ParagraphFormat& format) { format.firstLineIndent = points; });
}

void WordParagraphFormat::SetSpaceBefore(double points)
{
    apply([points](docx::ParagraphFormat& format) { format.spaceBefore = points; });
}

void WordParagraphFormat::SetFittedSpaceBefore(double points)
{
    // A value below 0 means not recorded yet, so only the first fitting records the space, and it
    // is read before SetSpaceBefore changes it.
    for (const TextSpan& span : spans_)
        if (span.paragraph->spaceBeforeFittedFrom < 0)
            span.paragraph->spaceBeforeFittedFrom = span.paragraph->format.spaceBefore;
    SetSpaceBefore(points);
}

void WordParagraphFormat::SetSpaceAfter(double points)
{
    apply([points](docx::ParagraphFormat& format) { format.spaceAfter = points; });
}

void WordParagraphFormat::SetExactLineHeight(double points)
{
    apply([points](docx::ParagraphFormat& format) { format.exactLineHeight = points; });
}

void WordParagraphFormat::SetKeepWithNext(bool keep)
{
    apply([keep](docx::ParagraphFormat& format) { format.keepWithNext = keep; });
}

QString WordRange::Text() const
{
    QString result;
    const docx::Paragraph* previous = nullptr;
    for (const TextSpan& span : spans_) {
        // Example: spans abc and de of two paragraphs give abc, '\r', de. No '\r' ends the text,
        // and two spans of one paragraph join without one.
        if (previous && span.paragraph != previous)
            result += QLatin1Char('\r');
        result += span.paragraph->text(span.from, span.to);
        previous = span.paragraph;
    }
    return result;
}

WordRange WordRange::LastCharacters(int count) const
{
    if (spans_.empty())
        return {};
    TextSpan last = spans_.back();
    // Example: a span 0..10 with count 3 keeps 7..10, and with count 20 keeps 0..10. The mark is
    // left out, so a font change reaches only these characters.
    last.from = std::max(last.from, last.to - count);
    last.withMark = false;
    return WordRange({last});
}
