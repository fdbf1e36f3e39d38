#include "platform/docx/NamedStyles.h"

#include "platform/docx/FormattingXml.h"
#include "platform/docx/StyleNames.h"

namespace {

constexpr char WordNamespace[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

}  // namespace

std::string NamedStyles::ProvisionalId(char kind, std::size_t n)
{
    return ProvisionalStart + (kind + std::to_string(n)) + ProvisionalEnd;
}

std::string NamedStyles::freeId(char kind)
{
    made_.emplace_back(kind == 'P', kind == 'P' ? paragraphStyles_.size() : characterStyles_.size());
    if (provisional_)
        return ProvisionalId('S', made_.size() - 1);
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
    if (lastParagraphStyle_ < paragraphStyles_.size() && matches(paragraphStyles_[lastParagraphStyle_]))
        return paragraphStyles_[lastParagraphStyle_].id;
    for (lastParagraphStyle_ = 0; lastParagraphStyle_ < paragraphStyles_.size(); ++lastParagraphStyle_) {
        if (matches(paragraphStyles_[lastParagraphStyle_]))
            return paragraphStyles_[lastParagraphStyle_].id;
    }
    std::string id = freeId('P');
    paragraphStyles_.push_back({format, mark, inCell, std::move(id)});
    return paragraphStyles_.back().id;
}

const std::string& NamedStyles::characterStyleId(const CharacterStyle& font)
{
    for (const CharacterStyle& style : characterStyles_) {
        if (style.font == font.font && style.baseline == font.baseline)
            return style.id;
    }
    CharacterStyle style = font;
    style.id = freeId('C');
    characterStyles_.push_back(std::move(style));
    return characterStyles_.back().id;
}

void NamedStyles::writeParagraphStyle(XmlElement properties, const docx::Paragraph& paragraph, bool inCell)
{
    properties.append_child("w:pStyle")
        .attribute("w:val", paragraphStyleId(paragraph.format, paragraph.markFormat, inCell));
}

void NamedStyles::writeRunStyle(XmlElement run, const docx::RunFormat& format, const docx::RunFormat& markFormat)
{
    if (format == markFormat)
        return;
    CharacterStyle font{format, !format.superscript && markFormat.superscript, {}};
    font.font.bold = format.bold && !markFormat.bold;
    font.font.italic = format.italic && !markFormat.italic;
    XmlElement properties = run.append_child("w:rPr");
    properties.append_child("w:rStyle").attribute("w:val", characterStyleId(font));
    if (markFormat.bold && !format.bold)
        properties.append_child("w:b").attribute("w:val", 0);
    if (markFormat.italic && !format.italic)
        properties.append_child("w:i").attribute("w:val", 0);
}

// A template that holds a style of the same name keeps it; ours then takes its id after the name.
XmlElement NamedStyles::startStyle(XmlElement styles, const char* type, const std::string& id, std::string name) const
{
    if (template_.taken.count(name))
        name += " (" + id + ")";
    XmlElement style = styles.append_child("w:style");
    style.attribute("w:type", type).attribute("w:customStyle", 1).attribute("w:styleId", id);
    style.append_child("w:name").attribute("w:val", name);
    return style;
}

void NamedStyles::writeParagraphDefinition(XmlElement styles, const ParagraphStyle& style) const
{
    XmlElement node =
        startStyle(styles, "paragraph", style.id, ParagraphStyleName(style.format, style.mark, style.inCell));
    if (!template_.defaultParagraphStyle.empty())
        node.append_child("w:basedOn").attribute("w:val", template_.defaultParagraphStyle);
    docx::WriteParagraphProperties(node.append_child("w:pPr"), style.format);
    docx::WriteRunProperties(node.append_child("w:rPr"), style.mark);
}

void NamedStyles::writeCharacterDefinition(XmlElement styles, const CharacterStyle& style) const
{
    XmlElement properties =
        startStyle(styles, "character", style.id, CharacterStyleName(style.font, style.baseline)).append_child("w:rPr");
    docx::WriteRunProperties(properties, style.font);
    if (style.baseline)
        properties.append_child("w:vertAlign").attribute("w:val", "baseline");
}

std::string NamedStyles::definitions() const
{
    XmlStreamWriter writer;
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
