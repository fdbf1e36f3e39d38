#pragma once

#include "DocxPackageReader.h"
#include "platform/docx/WordApplication.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A document made in a test and saved to a temporary folder for reading back.
class DocxTest : public ::testing::Test {
protected:
    static QString templatePath() { return QStringLiteral(VRF_DOCX_TEMPLATE); }

    QString path(const QString& name = QStringLiteral("out.docx")) const { return folder_.filePath(name); }

    // Saves the document and returns its main part; its style part is kept for the formatting
    // queries below.
    pugi::xml_document saved()
    {
        document.SaveAs(path());
        const DocxPackageReader package(path());
        styles_ = package.xml("word/styles.xml");
        return package.xml("word/document.xml");
    }

    // The formatting of what the last saved() returned, as a reader sees it: written on the
    // paragraph or run, else taken from its named style (and that style's bases). Properties are
    // children of w:pPr or w:rPr; the value is the attribute's, "" where none is set.
    std::string paragraphProperty(const pugi::xml_node& paragraph, const char* property,
                                  const char* name = "w:val") const;
    // The font of the paragraph's mark, which is the font its style gives its text.
    std::string markProperty(const pugi::xml_node& paragraph, const char* property, const char* name = "w:val") const;
    std::string runProperty(const pugi::xml_node& run, const char* property, const char* name = "w:val") const;
    // Whether a toggle property (w:b, w:i) is on for the run: as written on it, else as its
    // paragraph style and its character style give it, each of which turns it over.
    bool runIsOn(const pugi::xml_node& run, const char* toggle) const;
    bool markIsOn(const pugi::xml_node& paragraph, const char* toggle) const;

    static std::string attribute(const pugi::xml_node& node, const char* query, const char* name)
    {
        return node.select_node(query).node().attribute(name).value();
    }

    static std::size_t count(const pugi::xml_node& node, const char* query) { return node.select_nodes(query).size(); }

    QTemporaryDir folder_;
    pugi::xml_document styles_;
    WordApplication application{templatePath()};
    WordDocument& document = application.Documents().Add();
    WordSelection& selection = document.Selection();
};

// Text of a paragraph node as a reader sees it (tabs as '\t').
std::string paragraphText(const pugi::xml_node& paragraph);
