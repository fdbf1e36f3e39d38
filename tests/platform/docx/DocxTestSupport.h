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

    // Saves the document and returns its main part.
    pugi::xml_document saved()
    {
        document.SaveAs(path());
        return DocxPackageReader(path()).xml("word/document.xml");
    }

    static std::string attribute(const pugi::xml_node& node, const char* query, const char* name)
    {
        return node.select_node(query).node().attribute(name).value();
    }

    static std::size_t count(const pugi::xml_node& node, const char* query) { return node.select_nodes(query).size(); }

    QTemporaryDir folder_;
    WordApplication application{templatePath()};
    WordDocument& document = application.Documents().Add();
    WordSelection& selection = document.Selection();
};

// Text of a paragraph node as a reader sees it (tabs as '\t').
std::string paragraphText(const pugi::xml_node& paragraph);
