// Repeated formatting written as named styles in the template's style part.
#include "DocxTestSupport.h"

#include "platform/Errors.h"
#include "platform/docx/DocxPackage.h"

#include <zip.h>

#include <QFile>

#include <map>
#include <set>
#include <sstream>

namespace {

class NamedStylesTest : public DocxTest {
protected:
    // Four paragraphs in three formats: two alike, a bold one with a run that is not bold, and
    // one that is not bold with a bold run.
    void writeParagraphs()
    {
        selection.Font().SetSize(8);
        selection.ParagraphFormat().SetAlignment(WdAlignment::Center);
        selection.TypeText(QStringLiteral("первый"));
        selection.InsertParagraph();
        selection.TypeText(QStringLiteral("второй"));
        selection.InsertParagraph();
        selection.Font().SetBold(true);
        selection.TypeText(QStringLiteral("жирный, "));
        selection.TypeText(QStringLiteral("кроме этого")).Font().SetBold(false);
        selection.InsertParagraph();
        selection.Font().SetBold(false);
        selection.ParagraphFormat().SetAlignment(WdAlignment::Left);
        selection.TypeText(QStringLiteral("третий, "));
        selection.TypeText(QStringLiteral("жирный")).Font().SetBold(true);
    }

    // A copy of the template with parts replaced by the contents given, or left out where a
    // content is empty.
    QString templateWith(const std::vector<std::pair<const char*, std::string>>& parts)
    {
        const QString copy = path(QStringLiteral("template%1.docx").arg(++templates_));
        EXPECT_TRUE(QFile::copy(templatePath(), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        int error = 0;
        zip_t* archive = zip_open(copy.toLocal8Bit().constData(), 0, &error);
        for (const auto& [part, content] : parts) {
            zip_delete(archive, zip_uint64_t(zip_name_locate(archive, part, 0)));
            if (!content.empty())
                zip_file_add(archive, part, zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        }
        EXPECT_EQ(zip_close(archive), 0);
        return copy;
    }

    int templates_ = 0;

    std::vector<std::string> paragraphStyles(const pugi::xml_document& xml) const
    {
        std::vector<std::string> ids;
        for (const pugi::xpath_node& style : xml.select_nodes("//w:body/w:p/w:pPr/w:pStyle"))
            ids.push_back(style.node().attribute("w:val").value());
        return ids;
    }
};

TEST_F(NamedStylesTest, ParagraphsAndRunsReferToTheirStylesInsteadOfRepeatingTheirFormatting)
{
    writeParagraphs();
    const pugi::xml_document xml = saved();
    const pugi::xpath_node_set paragraphs = xml.select_nodes("//w:body/w:p");
    ASSERT_EQ(paragraphs.size(), 4u);
    const std::vector<std::string> ids = paragraphStyles(xml);
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u);
    // Nothing but the style and, where a run differs from its paragraph, its own.
    EXPECT_EQ(count(xml, "//w:pPr/*[name() != 'w:pStyle' and name() != 'w:sectPr']"), 0u);
    EXPECT_EQ(count(xml, "//w:r/w:rPr"), 2u);
    EXPECT_EQ(count(styles_, "//w:style[@w:customStyle='1' and @w:type='paragraph']"), 3u);
    // The run that is not bold in the bold paragraph switches bold off itself, without a style.
    EXPECT_EQ(count(styles_, "//w:style[@w:customStyle='1' and @w:type='character']"), 1u);

    const struct {
        int paragraph;
        int run;
        const char* alignment;
        bool bold;
    } cases[] = {{1, 1, "center", false}, {2, 1, "center", false}, {3, 1, "center", true},
                 {3, 2, "center", false}, {4, 1, "left", false},   {4, 2, "left", true}};
    for (const auto& c : cases) {
        const pugi::xml_node paragraph = paragraphs[std::size_t(c.paragraph - 1)].node();
        const pugi::xml_node run = paragraph.select_node(("w:r[" + std::to_string(c.run) + "]").c_str()).node();
        EXPECT_EQ(paragraphProperty(paragraph, "w:jc"), c.alignment) << c.paragraph;
        EXPECT_EQ(runProperty(run, "w:sz"), "16") << c.paragraph << "/" << c.run;
        EXPECT_EQ(runIsOn(run, "w:b"), c.bold) << c.paragraph << "/" << c.run;
    }
    // The bold paragraph's style makes its text bold: the run that is not switches it off itself,
    // and the character style of the bold run of the fourth does not turn it over again.
    EXPECT_TRUE(markIsOn(paragraphs[2].node(), "w:b"));
    EXPECT_EQ(attribute(paragraphs[2].node(), "w:r[2]/w:rPr/w:b", "w:val"), "0");
    EXPECT_FALSE(paragraphs[3].node().select_node("w:r[2]/w:rPr/w:b"));
}

TEST_F(NamedStylesTest, StylesFitInWithTheTemplatesOwn)
{
    const std::string templateStyles =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
        R"(<w:style w:type="paragraph" w:default="1" w:styleId="a"><w:name w:val="Normal"/>)"
        R"(<w:pPr><w:ind w:left="100"/></w:pPr></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="P1"><w:name w:val="Taken"/></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="x"><w:name w:val="Отчёт: абзац, 12 пт"/></w:style>)"
        R"(</w:styles>)";
    const std::string relationshipsWithoutStyles =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)";
    const struct {
        const char* name;
        std::vector<std::pair<const char*, std::string>> parts;
        const char* basedOn;
    } cases[] = {
        {"own ids and names taken", {{"word/styles.xml", templateStyles}}, "a"},
        {"no style part", {{"word/styles.xml", ""}, {"word/_rels/document.xml.rels", relationshipsWithoutStyles}}, ""},
    };
    for (const auto& c : cases) {
        WordDocument written(templateWith(c.parts));
        written.Selection().TypeText(QStringLiteral("текст"));
        written.SaveAs(path());
        const DocxPackageReader package(path());
        const pugi::xml_document xml = package.xml("word/document.xml");
        const pugi::xml_document relationships = package.xml("word/_rels/document.xml.rels");
        const std::string target =
            attribute(relationships, "//Relationship[contains(@Type, '/styles')]", "Target");
        ASSERT_EQ(target, "styles.xml") << c.name;
        styles_ = package.xml("word/styles.xml");
        const std::string id = paragraphStyles(xml).at(0);
        const std::string query = "//w:style[@w:styleId='" + id + "']";
        const pugi::xml_node style = styles_.select_node(query.c_str()).node();
        ASSERT_TRUE(style) << c.name;
        EXPECT_EQ(count(styles_, query.c_str()), 1u) << c.name;
        EXPECT_EQ(attribute(style, "w:basedOn", "w:val"), c.basedOn) << c.name;
        std::set<std::string> names;
        for (const pugi::xpath_node& name : styles_.select_nodes("//w:style/w:name"))
            EXPECT_TRUE(names.insert(name.node().attribute("w:val").value()).second) << c.name;
        EXPECT_EQ(count(package.xml("[Content_Types].xml"), "//*[@PartName='/word/styles.xml']"), 1u) << c.name;
        EXPECT_EQ(runProperty(xml.select_node("//w:r").node(), "w:sz"), "24") << c.name;
    }
}

// A style is named by what it formats and by its settings alone: paragraphs of the text and of
// table cells with their font and their paragraph settings, and characters within a paragraph by
// what they switch on; two documents that use the same formatting in another order and with
// other styles besides give it the same name. Keeping a paragraph with the next places it on the
// pages and is no part of its style's look: it stands on the paragraph itself.
TEST_F(NamedStylesTest, AStylesNameSaysWhatItFormatsAndMeansTheSameInEveryDocument)
{
    const auto spaceAsTheReports = [](WordSelection& at) {
        at.ParagraphFormat().SetSpaceBefore(3);
        at.ParagraphFormat().SetSpaceAfter(3);
    };
    spaceAsTheReports(selection);
    writeParagraphs();
    selection.InsertParagraph();
    selection.ParagraphFormat().SetSpaceBefore(0);
    selection.ParagraphFormat().SetKeepWithNext(true);
    document.Tables().Add(selection, 1, 1);
    selection.TypeText(QStringLiteral("в ячейке"));
    selection.MoveOutOfTable();
    selection.TypeText(QStringLiteral("после таблицы"));
    saved();
    const auto definitions = [this] {
        std::map<std::string, std::string> byName;
        for (const pugi::xpath_node& style : styles_.select_nodes("//w:style[@w:customStyle='1']")) {
            std::ostringstream definition;
            for (const pugi::xml_node& part : style.node().children())
                if (std::string(part.name()) != "w:name")
                    part.print(definition, "", pugi::format_raw);
            byName[style.node().child("w:name").attribute("w:val").value()] = definition.str();
        }
        return byName;
    };
    const std::map<std::string, std::string> first = definitions();
    for (const char* name : {"Отчёт: абзац, 8 пт, по центру", "Отчёт: абзац, 8 пт, полужирный, по центру",
                             "Отчёт: абзац, 8 пт", "Отчёт: выделение", "Отчёт: абзац, 8 пт, интервал перед 0 пт",
                             "Отчёт: текст ячейки, 8 пт, интервал перед 0 пт"})
        EXPECT_EQ(first.count(name), 1u) << name;
    EXPECT_EQ(count(saved(), "//w:p[w:pPr/w:keepNext]"), 2u);

    WordApplication other(templatePath());
    WordDocument& second = other.Documents().Add();
    WordSelection& at = second.Selection();
    spaceAsTheReports(at);
    at.Font().SetSize(8);
    at.Font().SetBold(true);
    at.TypeText(QStringLiteral("жирный"));
    at.InsertParagraph();
    at.Font().SetBold(false);
    at.Font().SetSize(14);
    at.TypeText(QStringLiteral("крупный"));
    at.InsertParagraph();
    at.Font().SetSize(8);
    at.ParagraphFormat().SetAlignment(WdAlignment::Center);
    at.TypeText(QStringLiteral("по центру"));
    second.SaveAs(path(QStringLiteral("second.docx")));
    styles_ = DocxPackageReader(path(QStringLiteral("second.docx"))).xml("word/styles.xml");
    for (const auto& [name, definition] : definitions()) {
        if (first.count(name)) {
            EXPECT_EQ(first.at(name), definition) << name;
        }
    }
    EXPECT_EQ(definitions().count("Отчёт: абзац, 14 пт"), 1u);
}

TEST_F(NamedStylesTest, ATemplateWithoutTheStylePartItNamesIsRefused)
{
    const QString broken = templateWith({{"word/styles.xml", ""}});
    EXPECT_FALSE(IsUsableDocxTemplate(broken));
    WordDocument written(broken);
    EXPECT_THROW(written.SaveAs(path()), FileError);
    EXPECT_FALSE(QFile::exists(path()));
}

}  // namespace
