#include "DocxTestSupport.h"

std::string paragraphText(const pugi::xml_node& paragraph)
{
    std::string text;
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
