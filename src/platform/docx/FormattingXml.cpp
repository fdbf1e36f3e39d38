/*
 * Turns paragraph and font settings into WordprocessingML property elements, with spacing and
 * indents in twentieths of a point and font sizes in half-points.
 */
#include "platform/docx/FormattingXml.h"

#include <cmath>

namespace docx {

namespace {

// Left and any value not listed fall through to "left".
const char* alignmentValue(WdAlignment alignment)
{
    switch (alignment) {
    case WdAlignment::Center: return "center";
    case WdAlignment::Right: return "right";
    case WdAlignment::Justify: return "both";
    case WdAlignment::Left: break;
    }
    return "left";
}

}  // namespace

// Twips are twentieths of a point, rounded to the nearest whole: 12 pt gives 240, 0.53 pt gives
// 11.
long long Twips(double points)
{
    return std::llround(points * 20);
}

void WriteParagraphProperties(XmlElement properties, const ParagraphFormat& format)
{
    if (format.keepWithNext)
        properties.append_child("w:keepNext");
    // Spacing before and after is always written, even when zero; a line height is written only
    // when it is positive.
    XmlElement spacing = properties.append_child("w:spacing");
    spacing.attribute("w:before", Twips(format.spaceBefore));
    spacing.attribute("w:after", Twips(format.spaceAfter));
    if (format.exactLineHeight > 0) {
        spacing.attribute("w:line", Twips(format.exactLineHeight));
        spacing.attribute("w:lineRule", "exact");
    }
    // A negative indent is written as a hanging indent of its size: -18 pt gives w:hanging 360.
    const double indent = format.firstLineIndent;
    if (indent != 0)
        properties.append_child("w:ind").attribute(indent > 0 ? "w:firstLine" : "w:hanging", Twips(std::abs(indent)));
    properties.append_child("w:jc").attribute("w:val", alignmentValue(format.alignment));
}

void WriteRunProperties(XmlElement properties, const RunFormat& format)
{
    if (format.bold)
        properties.append_child("w:b");
    if (format.italic)
        properties.append_child("w:i");
    // Half-points rounded: 10.5 pt gives 21. The complex-script size is given the same value.
    const long long halfPoints = std::llround(format.size * 2);
    properties.append_child("w:sz").attribute("w:val", halfPoints);
    properties.append_child("w:szCs").attribute("w:val", halfPoints);
    if (format.superscript)
        properties.append_child("w:vertAlign").attribute("w:val", "superscript");
}

}  // namespace docx
