/*
 * Gives each distinct paragraph setting and font a named style, so that each combination is
 * defined once. Paragraphs and runs get a style reference plus only the settings that differ from
 * it. paragraphStyleId and characterStyleId look up or create styles. freeId records each creation
 * in made_ and either picks the next number the template does not use, or in provisional mode
 * hands out a placeholder numbered by creation order. adopt folds another instance's styles in
 * that order. definitions lists only the styles made so far, so it is called once writing is done.
 */
#include "platform/docx/NamedStyles.h"

#include "platform/docx/FormattingXml.h"
#include "platform/docx/StyleNames.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char WordNamespace[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

}  // namespace

std::string NamedStyles::ProvisionalId(char kind, std::size_t n)
{
    return ProvisionalStart + (kind + std::to_string(n)) + ProvisionalEnd;
}

// made_ holds the new style's kind and index. The index is taken before the caller pushes the
// style, so it is the position the style is about to occupy.
std::string NamedStyles::freeId(char kind)
{
    made_.emplace_back(kind == 'P', kind == 'P' ? paragraphStyles_.size() : characterStyles_.size());
    // The placeholder's number is the style's position in made_, the same position adopt uses in
    // the list of ids it returns.
    if (provisional_)
        return ProvisionalId('S', made_.size() - 1);
    // One counter serves both kinds and skips ids the template uses: with lastNumber_ at 2 and
    // "P3" taken, a paragraph style gets "P4".
    for (;;) {
        const std::string id = kind + std::to_string(++lastNumber_);
        if (!template_.taken.count(id))
            return id;
    }
}

const std::string& NamedStyles::paragraphStyleId(const docx::ParagraphFormat& format, const docx::RunFormat& mark,
                                                 bool inCell)
{
    const auto matches = [&format, &mark, inCell](const ParagraphStyle& style) {
        return style.format == format && style.mark == mark && style.inCell == inCell;
    };
    // The last style found is checked first, since neighbouring paragraphs often share settings.
    if (lastParagraphStyle_ < paragraphStyles_.size() && matches(paragraphStyles_[lastParagraphStyle_]))
        return paragraphStyles_[lastParagraphStyle_].id;
    // A full scan that finds nothing leaves lastParagraphStyle_ equal to the old size, which after
    // the push below is the new style's index, so the next identical request hits the fast check.
    for (lastParagraphStyle_ = 0; lastParagraphStyle_ < paragraphStyles_.size(); ++lastParagraphStyle_) {
        if (matches(paragraphStyles_[lastParagraphStyle_]))
            return paragraphStyles_[lastParagraphStyle_].id;
    }
    std::string id = freeId('P');
    paragraphStyles_.push_back({format, mark, inCell, std::move(id)});
    // The reference points into the vector, so it stays valid only until the next style is added.
    return paragraphStyles_.back().id;
}

const std::string& NamedStyles::characterStyleId(const CharacterStyle& font)
{
    for (const CharacterStyle& style : characterStyles_) {
        if (style.sameAs(font))
            return style.id;
    }
    CharacterStyle style = font;
    style.id = freeId('C');
    characterStyles_.push_back(std::move(style));
    return characterStyles_.back().id;
}

docx::RunFormat NamedStyles::StyleFont(const docx::Paragraph& paragraph)
{
    // The style's font starts from the paragraph mark's font.
    docx::RunFormat font = paragraph.markFormat;
    // Most paragraphs' text starts in their mark's font, which their style then takes.
    if (!paragraph.runs.empty() && paragraph.runs.front().format != font) {
        const docx::RunFormat& text = paragraph.runs.front().format;
        const bool oneFont = std::all_of(paragraph.runs.begin(), paragraph.runs.end(),
                                         [&text](const docx::Run& run) { return run.format == text; });
        // The text's font replaces it only when every run shares that font, is not superscript and
        // adds bold or italic. For example, a regular mark with all-bold runs gives a bold style,
        // so the runs need no settings of their own.
        if (oneFont && !text.superscript && (text.bold > font.bold || text.italic > font.italic))
            font = text;
    }
    // A positive fittedFrom replaces the size.
    if (paragraph.fittedFrom > 0)
        font.size = paragraph.fittedFrom;
    return font;
}

namespace {

void writeToggle(XmlDirect& out, std::string_view name, bool on)
{
    // A toggle turned on is the bare element; turning it off takes w:val="0".
    if (on)
        out.empty(name);
    else
        out.empty(name, "w:val", 0LL);
}

void writeSize(XmlDirect& out, double size)
{
    const long long halfPoints = std::llround(size * 2);
    out.empty("w:sz", "w:val", halfPoints);
    out.empty("w:szCs", "w:val", halfPoints);
}

// The settings of the font that differ from the base font, in the order w:rPr keeps them.
void writeDifferences(XmlDirect& out, const docx::RunFormat& font, const docx::RunFormat& base)
{
    if (font.bold != base.bold)
        writeToggle(out, "w:b", font.bold);
    if (font.italic != base.italic)
        writeToggle(out, "w:i", font.italic);
    if (font.size != base.size)
        writeSize(out, font.size);
    if (font.superscript != base.superscript)
        out.empty("w:vertAlign", "w:val", font.superscript ? "superscript" : "baseline");
}

}  // namespace

docx::RunFormat NamedStyles::writeParagraphStyle(XmlDirect& out, const docx::Paragraph& paragraph, bool inCell,
                                                 bool keptWithNext)
{
    // keepWithNext is cleared from the style's settings so it does not split otherwise equal
    // styles; it is written on the paragraph itself instead.
    docx::ParagraphFormat format = paragraph.format;
    format.keepWithNext = false;
    // When the spacing before was fitted, the style keeps the value it was fitted from, and the
    // paragraph's actual spacing is written below as an override.
    if (paragraph.spaceBeforeFittedFrom >= 0)
        format.spaceBefore = paragraph.spaceBeforeFittedFrom;
    const docx::RunFormat font = StyleFont(paragraph);
    out.empty("w:pStyle", "w:val", paragraphStyleId(format, font, inCell));
    if (keptWithNext || paragraph.format.keepWithNext)
        out.empty("w:keepNext");
    if (format.spaceBefore != paragraph.format.spaceBefore)
        out.empty("w:spacing", "w:before", docx::Twips(paragraph.format.spaceBefore));
    // The mark's settings are written only where they differ from the style's font.
    if (paragraph.markFormat != font) {
        out.open("w:rPr");
        writeDifferences(out, paragraph.markFormat, font);
        out.close("w:rPr");
    }
    // The font is returned so that each run's format can be compared against it in writeRunStyle.
    return font;
}

void NamedStyles::writeRunStyle(XmlDirect& out, const docx::RunFormat& format, const docx::RunFormat& paragraphFont)
{
    if (format == paragraphFont)
        return;
    // The character style holds only what the run adds to the paragraph font, or baseline where
    // the run undoes the paragraph's superscript. Bold or italic that the run drops are turned off
    // directly below. For example, in a bold paragraph an italic, non-bold run gets an italic
    // style plus w:b with w:val 0.
    const CharacterStyle font{format.bold && !paragraphFont.bold, format.italic && !paragraphFont.italic,
                              format.superscript && !paragraphFont.superscript,
                              !format.superscript && paragraphFont.superscript, {}};
    out.open("w:rPr");
    // A run that only drops settings or changes size needs no character style.
    if (font.bold || font.italic || font.superscript || font.baseline)
        out.empty("w:rStyle", "w:val", characterStyleId(font));
    if (paragraphFont.bold && !format.bold)
        writeToggle(out, "w:b", false);
    if (paragraphFont.italic && !format.italic)
        writeToggle(out, "w:i", false);
    if (format.size != paragraphFont.size)
        writeSize(out, format.size);
    out.close("w:rPr");
}

// A template that holds a style of the same name keeps it; ours then takes its id after the name.
XmlElement NamedStyles::startStyle(XmlElement styles, const char* type, const std::string& id, std::string name) const
{
    // A clash with a template name "Heading" makes ours "Heading (P4)" for id P4.
    if (template_.taken.count(name))
        name += " (" + id + ")";
    XmlElement style = styles.append_child("w:style");
    style.attribute("w:type", type).attribute("w:customStyle", 1).attribute("w:styleId", id);
    style.append_child("w:name").attribute("w:val", name);
    return style;
}

void NamedStyles::writeParagraphDefinition(XmlElement styles, const ParagraphStyle& style) const
{
    // A name from names_ wins; otherwise one is built from the settings.
    const char* own = names_ ? names_(style.format, style.mark, style.inCell) : nullptr;
    XmlElement node = startStyle(styles, "paragraph", style.id,
                                 own ? std::string(own) : ParagraphStyleName(style.format, style.mark, style.inCell));
    // With no default paragraph style known, no w:basedOn is written.
    if (!template_.defaultParagraphStyle.empty())
        node.append_child("w:basedOn").attribute("w:val", template_.defaultParagraphStyle);
    docx::WriteParagraphProperties(node.append_child("w:pPr"), style.format);
    docx::WriteRunProperties(node.append_child("w:rPr"), style.mark);
}

void NamedStyles::writeCharacterDefinition(XmlElement styles, const CharacterStyle& style) const
{
    XmlElement properties = startStyle(styles, "character", style.id,
                                       CharacterStyleName(style.bold, style.italic, style.superscript, style.baseline))
                                .append_child("w:rPr");
    if (style.bold)
        properties.append_child("w:b");
    if (style.italic)
        properties.append_child("w:i");
    if (style.superscript || style.baseline)
        properties.append_child("w:vertAlign").attribute("w:val", style.superscript ? "superscript" : "baseline");
}

std::string NamedStyles::definitions() const
{
    XmlStreamWriter writer;
    // Paragraph styles come first, then character styles, each in the order they were made.
    XmlElement styles = writer.root("w:styles");
    styles.attribute("xmlns:w", WordNamespace);
    for (const ParagraphStyle& style : paragraphStyles_)
        writeParagraphDefinition(styles, style);
    for (const CharacterStyle& style : characterStyles_)
        writeCharacterDefinition(styles, style);
    return writer.finish();
}

std::vector<std::string> NamedStyles::adopt(const NamedStyles& part)
{
    std::vector<std::string> ids;
    ids.reserve(part.made_.size());
    // Styles are taken in the order the other instance made them. Equal styles collapse onto one
    // id here, so entry i is this instance's id for that instance's placeholder number i.
    for (const auto& [paragraph, index] : part.made_) {
        if (paragraph) {
            const ParagraphStyle& style = part.paragraphStyles_[index];
            ids.push_back(paragraphStyleId(style.format, style.mark, style.inCell));
        } else {
            ids.push_back(characterStyleId(part.characterStyles_[index]));
        }
    }
    return ids;
}
