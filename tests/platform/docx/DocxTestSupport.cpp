/*
 * Works out formatting in a saved document the way a WordprocessingML reader does. A property
 * written on the paragraph or run wins. Otherwise it is looked up in the named style and then
 * along that style's w:basedOn chain, in the styles part that DocxTest::saved keeps in styles_.
 * Bold and italic toggles are combined across the character and paragraph styles by exclusive-or.
 * All queries read styles_, so saved must run first. paragraphText flattens a paragraph's runs
 * into plain text.
 */
#include "DocxTestSupport.h"

#include <cstring>

namespace {

pugi::xml_node styleOf(const pugi::xml_document& styles, const char* id)
{
    for (const pugi::xml_node& style : styles.document_element().children("w:style"))
        if (std::strcmp(style.attribute("w:styleId").value(), id) == 0)
            return style;
    return {};
}

// The property of the group (w:pPr or w:rPr) in the style or the styles it is based on.
pugi::xml_node styleProperty(const pugi::xml_document& styles, pugi::xml_node style, const char* group,
                             const char* property)
{
    // The limit of 20 steps keeps a cycle of basedOn links from looping forever. The walk also
    // ends once styleOf finds no style with the named id.
    for (int depth = 0; style && depth < 20; ++depth) {
        if (const pugi::xml_node found = style.child(group).child(property))
            return found;
        style = styleOf(styles, style.child("w:basedOn").attribute("w:val").value());
    }
    return {};
}

pugi::xml_node paragraphStyle(const pugi::xml_document& styles, const pugi::xml_node& paragraph)
{
    return styleOf(styles, paragraph.child("w:pPr").child("w:pStyle").attribute("w:val").value());
}

bool toggleValue(const pugi::xml_node& property)
{
    const pugi::xml_attribute value = property.attribute("w:val");
    // A toggle written without w:val counts as on. With a value, pugixml's as_bool takes a leading
    // 1, t or y as true, and "on" is checked apart from that. A null node is off.
    return property && (!value || value.as_bool() || std::strcmp(value.value(), "on") == 0);
}

}  // namespace

std::string DocxTest::paragraphProperty(const pugi::xml_node& paragraph, const char* property, const char* name) const
{
    pugi::xml_node found = paragraph.child("w:pPr").child(property);
    if (!found)
        found = styleProperty(styles_, paragraphStyle(styles_, paragraph), "w:pPr", property);
    // A property found nowhere leaves a null node, and its attribute value is "", which is the
    // header's "unset".
    return found.attribute(name).value();
}

std::string DocxTest::markProperty(const pugi::xml_node& paragraph, const char* property, const char* name) const
{
    pugi::xml_node found = paragraph.child("w:pPr").child("w:rPr").child(property);
    if (!found)
        found = styleProperty(styles_, paragraphStyle(styles_, paragraph), "w:rPr", property);
    return found.attribute(name).value();
}

std::string DocxTest::runProperty(const pugi::xml_node& run, const char* property, const char* name) const
{
    const pugi::xml_node direct = run.child("w:rPr");
    pugi::xml_node found = direct.child(property);
    if (!found)
        found = styleProperty(styles_, styleOf(styles_, direct.child("w:rStyle").attribute("w:val").value()), "w:rPr",
                              property);
    if (!found)
        found = styleProperty(styles_, paragraphStyle(styles_, run.parent()), "w:rPr", property);
    return found.attribute(name).value();
}

bool DocxTest::runIsOn(const pugi::xml_node& run, const char* toggle) const
{
    const pugi::xml_node direct = run.child("w:rPr");
    if (const pugi::xml_node written = direct.child(toggle))
        return toggleValue(written);
    const pugi::xml_node characterStyle = styleOf(styles_, direct.child("w:rStyle").attribute("w:val").value());
    // Each style turns the toggle over. Bold in both styles gives true != true, so off. Bold in
    // just one gives on. Direct formatting returned earlier, before either style was checked.
    return toggleValue(styleProperty(styles_, characterStyle, "w:rPr", toggle))
           != toggleValue(styleProperty(styles_, paragraphStyle(styles_, run.parent()), "w:rPr", toggle));
}

bool DocxTest::markIsOn(const pugi::xml_node& paragraph, const char* toggle) const
{
    if (const pugi::xml_node written = paragraph.child("w:pPr").child("w:rPr").child(toggle))
        return toggleValue(written);
    return toggleValue(styleProperty(styles_, paragraphStyle(styles_, paragraph), "w:rPr", toggle));
}

std::string paragraphText(const pugi::xml_node& paragraph)
{
    std::string text;
    // Only direct w:r children are read. Inside them, w:t adds its text and w:tab adds '\t'; any
    // other run content adds nothing.
    for (const pugi::xml_node& run : paragraph.children("w:r")) {
        for (const pugi::xml_node& piece : run.children()) {
            if (std::string(piece.name()) == "w:tab")
                text += '\t';
            else if (std::string(piece.name()) == "w:t")
                text += piece.text().get();
        }
    }
    return text;
}
