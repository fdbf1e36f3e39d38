// Paragraphs, runs and sections as they come out in word/document.xml.
#include "DocxTestSupport.h"

namespace {

using ParagraphTest = DocxTest;

// Formatting set on the selection before typing carries over to the paragraph that InsertParagraph
// starts, so both paragraphs must show the same values.
TEST_F(ParagraphTest, NewParagraphsInheritTheSettingsOfTheOneBefore)
{
    selection.ParagraphFormat().SetFirstLineIndent(20);
    selection.ParagraphFormat().SetSpaceBefore(3);
    selection.ParagraphFormat().SetSpaceAfter(3);
    selection.ParagraphFormat().SetAlignment(WdAlignment::Justify);
    selection.Font().SetSize(12);
    selection.TypeText(QStringLiteral("один"));
    selection.InsertParagraph();
    selection.TypeText(QStringLiteral("два"));

    const pugi::xml_document xml = saved();
    const pugi::xpath_node_set paragraphs = xml.select_nodes("//w:body/w:p");
    ASSERT_EQ(paragraphs.size(), 2u);
    for (const pugi::xpath_node& paragraph : paragraphs) {
        // Spacing and indents are written in twentieths of a point, so 3 pt becomes 60 and the
        // 20-pt first-line indent becomes 400.
        EXPECT_EQ(paragraphProperty(paragraph.node(), "w:spacing", "w:before"), "60");
        EXPECT_EQ(paragraphProperty(paragraph.node(), "w:spacing", "w:after"), "60");
        EXPECT_EQ(paragraphProperty(paragraph.node(), "w:ind", "w:firstLine"), "400");
        // Justify is written as the WordprocessingML value both.
        EXPECT_EQ(paragraphProperty(paragraph.node(), "w:jc"), "both");
        // Run sizes are in half-points, so 12 pt is 24.
        EXPECT_EQ(runProperty(paragraph.node().child("w:r"), "w:sz"), "24");
    }
    EXPECT_EQ(paragraphText(paragraphs[1].node()), "два");
}

TEST_F(ParagraphTest, TypedRangeFormatsOnlyWhatWasTyped)
{
    selection.Font().SetSize(12);
    selection.TypeText(QStringLiteral("Срок: "));
    // TypeText returns the range it typed, and formatting applied through that range stays inside
    // it; text typed afterwards starts from the selection's own font again.
    const WordRange typed = selection.TypeText(QStringLiteral("5 дней"));
    typed.Font().SetBold(true);
    // The last five characters are the space and the four letters of the word, so only they become
    // italic while the digit stays bold and upright.
    typed.LastCharacters(5).Font().SetItalic(true);
    EXPECT_EQ(typed.LastCharacters(5).Text(), QStringLiteral(" дней"));
    selection.TypeText(QStringLiteral("м2"));
    selection.InsertParagraph();
    // Size 10 goes only on the typed "м"; the following "3" is typed with the selection's 12 pt,
    // which is why its run says 24.
    selection.TypeText(QStringLiteral("м")).Font().SetSize(10);
    selection.TypeText(QStringLiteral("3")).Font().SetSuperscript(true);

    const pugi::xml_document xml = saved();
    const pugi::xpath_node_set runs = xml.select_nodes("//w:body/w:p[1]/w:r");
    // Four runs, one for each change of formatting: plain, bold, bold italic, then plain again.
    ASSERT_EQ(runs.size(), 4u);
    const struct {
        const char* text;
        bool bold;
        bool italic;
    } expected[] = {{"Срок: ", false, false}, {"5", true, false}, {" дней", true, true}, {"м2", false, false}};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const pugi::xml_node run = runs[i].node();
        EXPECT_STREQ(run.child("w:t").text().get(), expected[i].text);
        EXPECT_EQ(runIsOn(run, "w:b"), expected[i].bold) << i;
        EXPECT_EQ(runIsOn(run, "w:i"), expected[i].italic) << i;
    }
    const pugi::xml_node second = xml.select_node("//w:body/w:p[2]").node();
    const pugi::xml_node metre = second.select_node("w:r[1]").node();
    const pugi::xml_node cubed = second.select_node("w:r[2]").node();
    EXPECT_EQ(runProperty(metre, "w:sz"), "20");
    EXPECT_EQ(runProperty(cubed, "w:sz"), "24");
    EXPECT_EQ(runProperty(cubed, "w:vertAlign"), "superscript");
    // An empty string means the run has no vertAlign at all.
    EXPECT_EQ(runProperty(metre, "w:vertAlign"), "");
}

TEST_F(ParagraphTest, ParagraphBreaksInTypedTextStartNewParagraphsOfTheTypedRange)
{
    // A carriage return, CR LF and a bare line feed each end a paragraph, so this text gives four
    // paragraphs, all of them inside the returned range.
    const WordRange title = selection.TypeText(QStringLiteral("Расчет\rпо методике\r\nфирмы\nконец"));
    title.Font().SetBold(true);
    title.ParagraphFormat().SetAlignment(WdAlignment::Center);
    selection.InsertParagraph();
    selection.ParagraphFormat().SetAlignment(WdAlignment::Left);
    selection.TypeText(QStringLiteral("тело\tпосле табуляции"));

    // Read back, every break comes out as a single carriage return, whatever form it was typed in.
    EXPECT_EQ(title.Text(), QStringLiteral("Расчет\rпо методике\rфирмы\rконец"));
    const pugi::xml_document xml = saved();
    const pugi::xpath_node_set paragraphs = xml.select_nodes("//w:body/w:p");
    // Four title paragraphs plus the one started by InsertParagraph.
    ASSERT_EQ(paragraphs.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(paragraphProperty(paragraphs[i].node(), "w:jc"), "center");
        EXPECT_TRUE(runIsOn(paragraphs[i].node().child("w:r"), "w:b"));
    }
    EXPECT_EQ(paragraphText(paragraphs[1].node()), "по методике");
    // Alignment set on the selection after the break gives the body paragraph its own value, and
    // the paragraph is not bold, so the title's formatting stops at the end of its range.
    EXPECT_EQ(paragraphProperty(paragraphs[4].node(), "w:jc"), "left");
    EXPECT_EQ(paragraphText(paragraphs[4].node()), "тело\tпосле табуляции");
    EXPECT_FALSE(runIsOn(paragraphs[4].node().child("w:r"), "w:b"));
}

using SectionTest = DocxTest;

TEST_F(SectionTest, NextPageBreaksGiveSectionsOfTheirOwnOrientation)
{
    // Page settings go on the first section; the breaks below start sections that copy them, which
    // is why all three carry the same 800-twip left margin (40 pt times 20).
    selection.PageSetup().SetPaperA4();
    selection.PageSetup().SetTopMargin(40);
    selection.PageSetup().SetBottomMargin(40);
    selection.PageSetup().SetLeftMargin(40);
    selection.PageSetup().SetRightMargin(40);
    selection.PageSetup().SetOrientation(WdOrientation::Portrait);
    selection.TypeText(QStringLiteral("письмо"));
    selection.InsertParagraph();
    // The break comes after the empty paragraph, so that paragraph is the last one of section one.
    document.InsertSectionBreakAtEnd();
    ASSERT_TRUE(selection.MoveToNextSection());
    selection.PageSetup().SetOrientation(WdOrientation::Landscape);
    selection.TypeText(QStringLiteral("альбомный раздел"));
    document.InsertSectionBreakAtEnd();
    ASSERT_TRUE(selection.MoveToNextSection());
    // Only three sections exist, so a third move finds none and returns false.
    EXPECT_FALSE(selection.MoveToNextSection());
    selection.PageSetup().SetOrientation(WdOrientation::Portrait);
    selection.TypeText(QStringLiteral("книжный раздел"));

    const pugi::xml_document xml = saved();
    const pugi::xpath_node_set sections = xml.select_nodes("//w:sectPr");
    ASSERT_EQ(sections.size(), 3u);
    // A4 in twips is 11906 by 16838; landscape swaps the two and adds orient, while portrait
    // leaves orient out, which reads as the empty string.
    const struct {
        const char* width;
        const char* height;
        const char* orient;
        const char* lastText;
    } expected[] = {{"11906", "16838", "", ""}, {"16838", "11906", "landscape", "альбомный раздел"},
                    {"11906", "16838", "", "книжный раздел"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const pugi::xml_node section = sections[i].node();
        // Every section starts on a new page.
        EXPECT_EQ(attribute(section, "w:type", "w:val"), "nextPage");
        EXPECT_EQ(attribute(section, "w:pgSz", "w:w"), expected[i].width) << i;
        EXPECT_EQ(attribute(section, "w:pgSz", "w:h"), expected[i].height) << i;
        EXPECT_EQ(attribute(section, "w:pgSz", "w:orient"), expected[i].orient) << i;
        EXPECT_EQ(attribute(section, "w:pgMar", "w:left"), "800");
    }
    // The first two close their sections in their last paragraph; the last stands in the body.
    EXPECT_STREQ(sections[0].parent().parent().name(), "w:p");
    // The second section's properties sit in the paragraph holding the landscape text, the last
    // one typed before the second break.
    EXPECT_EQ(paragraphText(sections[1].parent().parent()), expected[1].lastText);
    EXPECT_STREQ(sections[2].parent().name(), "w:body");
    // The last section's text is the last paragraph of the body, just before the body's own
    // sectPr.
    EXPECT_EQ(paragraphText(xml.select_node("//w:body/w:p[last()]").node()), expected[2].lastText);
}

TEST_F(SectionTest, LandscapeSectionsGiveTablesTheirWiderTextWidth)
{
    selection.PageSetup().SetLeftMargin(40);
    selection.PageSetup().SetRightMargin(40);
    selection.PageSetup().SetOrientation(WdOrientation::Landscape);
    const WordTable table = document.Tables().Add(selection, 1, 4);
    // In landscape the text width is the A4 height less both 40-pt margins, and the four equal
    // columns share it; the 1e-9 tolerance allows only for rounding in doubles.
    EXPECT_NEAR(table.Columns(1).Width() * 4, A4HeightPt - 80, 1e-9);
}

}  // namespace
