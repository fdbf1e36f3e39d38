#pragma once

#include "platform/docx/NamedStyles.h"

#include <pugixml.hpp>

#include <string>

// The style part of a package (word/styles.xml as a rule), which the main document's
// relationships name.

// The part's name in the package; empty when the relationships name none.
std::string StylePartName(const pugi::xml_document& relationships);

// Makes `styles` a new, empty style part for a package without one, adds its relationship and
// content type, and returns its name.
std::string AddStylePart(pugi::xml_document& relationships, pugi::xml_document& contentTypes,
                         pugi::xml_document& styles);

// The ids and names the part's styles take and its default paragraph style.
TemplateStyles ReadTemplateStyles(const pugi::xml_document& styles);

// Adds the styles of a w:styles document to the part. False when the definitions are not
// well-formed.
bool AddStyles(pugi::xml_document& styles, const std::string& definitions);
