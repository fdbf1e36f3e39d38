/*
 * Finds, creates, reads and extends a package's style part through pugixml. StylePartName turns
 * the main document's styles relationship into a package path, and AddStylePart makes an empty
 * part, with its relationship and content type, for a package that has none. ReadTemplateStyles
 * collects the ids, names and default that the part already takes, and AddStyles appends newly
 * made w:style definitions to it. Every function works on documents passed in and edits them in
 * place; none of them writes the package itself.
 */
#include "platform/docx/StylePart.h"

#include <cstring>

namespace {

constexpr char StylesRelationship[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr char StylesContentType[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
constexpr char WordNamespace[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr char NewPartTarget[] = "styles.xml";

// A relationship id the list does not hold yet.
std::string freeRelationshipId(const pugi::xml_node& list)
{
    // Counts up from 1, so the first of rIdStyles1, rIdStyles2 and so on that is not yet in the
    // list is taken.
    for (int number = 1;; ++number) {
        const std::string id = "rIdStyles" + std::to_string(number);
        if (!list.find_child_by_attribute("Relationship", "Id", id.c_str()))
            return id;
    }
}

}  // namespace

std::string StylePartName(const pugi::xml_document& relationships)
{
    const pugi::xml_node relationship =
        relationships.document_element().find_child_by_attribute("Relationship", "Type", StylesRelationship);
    if (!relationship)
        return {};
    // Targets are relative to the main document's folder unless they start at the package's root.
    const char* target = relationship.attribute("Target").value();
    // For example, "styles.xml" gives "word/styles.xml", and "/word/styles.xml" gives the same.
    return target[0] == '/' ? std::string(target + 1) : "word/" + std::string(target);
}

std::string AddStylePart(pugi::xml_document& relationships, pugi::xml_document& contentTypes,
                         pugi::xml_document& styles)
{
    pugi::xml_node list = relationships.document_element();
    pugi::xml_node relationship = list.append_child("Relationship");
    // The new element has no Id yet when the list is searched, so it cannot clash with itself.
    relationship.append_attribute("Id") = freeRelationshipId(list).c_str();
    relationship.append_attribute("Type") = StylesRelationship;
    relationship.append_attribute("Target") = NewPartTarget;
    // The returned name has no leading slash, while the content type's PartName has one.
    const std::string name = std::string("word/") + NewPartTarget;
    const std::string partName = "/" + name;
    pugi::xml_node types = contentTypes.document_element();
    pugi::xml_node type = types.find_child_by_attribute("Override", "PartName", partName.c_str());
    if (!type) {
        type = types.append_child("Override");
        type.append_attribute("PartName") = partName.c_str();
    }
    // Removing the attribute first leaves exactly one ContentType on an Override that was already
    // there, whatever it held before.
    type.remove_attribute("ContentType");
    type.append_attribute("ContentType") = StylesContentType;
    // Whatever the document held is dropped; it is rebuilt as a declaration and an empty w:styles
    // root that declares the w: prefix.
    styles.reset();
    pugi::xml_node declaration = styles.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    declaration.append_attribute("standalone") = "yes";
    styles.append_child("w:styles").append_attribute("xmlns:w") = WordNamespace;
    return name;
}

TemplateStyles ReadTemplateStyles(const pugi::xml_document& styles)
{
    TemplateStyles result;
    for (const pugi::xml_node& style : styles.document_element().children("w:style")) {
        result.taken.insert(style.attribute("w:styleId").value());
        result.taken.insert(style.child("w:name").attribute("w:val").value());
        // When several paragraph styles are marked as default, the later one overrides the
        // earlier.
        if (std::strcmp(style.attribute("w:type").value(), "paragraph") == 0 && style.attribute("w:default").as_bool())
            result.defaultParagraphStyle = style.attribute("w:styleId").value();
    }
    return result;
}

bool AddStyles(pugi::xml_document& styles, const std::string& definitions)
{
    pugi::xml_document added;
    // On a parse failure the part is left as it was.
    if (!added.load_buffer(definitions.data(), definitions.size()))
        return false;
    pugi::xml_node list = styles.document_element();
    // Styles are appended in the order of the definitions, without being checked against those
    // already there.
    for (const pugi::xml_node& style : added.document_element().children("w:style"))
        list.append_copy(style);
    return true;
}
