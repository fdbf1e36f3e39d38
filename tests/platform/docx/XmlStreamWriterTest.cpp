#include "platform/docx/XmlStreamWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

// Elements close as later siblings start; empty ones close short; texts and attributes are
// escaped where XML needs it.
TEST(XmlStreamWriter, WritesNestedElementsInOrderWithEscapes)
{
    XmlStreamWriter writer;
    XmlElement root = writer.root("w:document");
    root.attribute("xmlns:w", "urn:x");
    XmlElement body = root.append_child("w:body");
    XmlElement paragraph = body.append_child("w:p");
    paragraph.append_child("w:pPr").append_child("w:jc").attribute("w:val", "both");
    paragraph.append_child("w:t").text("a < b & \"c\" > d");
    body.append_child("w:tbl").attribute("w:name", "x\"<&>").attribute("w:w", -20);
    EXPECT_EQ(writer.finish(),
              R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
              R"(<w:document xmlns:w="urn:x"><w:body><w:p><w:pPr><w:jc w:val="both"/></w:pPr>)"
              R"(<w:t>a &lt; b &amp; "c" &gt; d</w:t></w:p><w:tbl w:name="x&quot;&lt;&amp;&gt;" w:w="-20"/>)"
              R"(</w:body></w:document>)");
}

// A handle used after its element was closed, or an attribute after content, is a programming
// error and never silently lands in the wrong element.
TEST(XmlStreamWriter, RefusesWritingOutOfOrder)
{
    XmlStreamWriter writer;
    XmlElement root = writer.root("r");
    XmlElement first = root.append_child("a");
    XmlElement inner = first.append_child("b");
    root.append_child("c");
    EXPECT_THROW(inner.append_child("d"), std::logic_error);
    EXPECT_THROW(first.attribute("x", "1"), std::logic_error);
    root.append_child("e").text("t");
    EXPECT_THROW(root.attribute("y", "2"), std::logic_error);
}

// Handed to a sink as it is written, the text comes in pieces of at least the size asked for
// (the last one of any size) that joined are the text written whole.
TEST(XmlStreamWriter, HandsTheTextToASinkInPiecesThatJoinToTheWhole)
{
    const auto write = [](XmlStreamWriter& writer) {
        XmlElement root = writer.root("w:document");
        for (int k = 0; k < 300; ++k) {
            XmlElement paragraph = root.append_child("w:p");
            paragraph.append_child("w:r").append_child("w:t").text("cell " + std::to_string(k) + " & more");
        }
        return writer.finish();
    };
    XmlStreamWriter whole;
    const std::string expected = write(whole);
    std::vector<std::string> pieces;
    XmlStreamWriter streamed([&pieces](std::string piece) { pieces.push_back(std::move(piece)); }, 1000);
    EXPECT_EQ(write(streamed), "");
    ASSERT_GT(pieces.size(), 5u);
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i + 1 < pieces.size()) {
            EXPECT_GE(pieces[i].size(), 1000u) << i;
        }
        joined += pieces[i];
    }
    EXPECT_EQ(joined, expected);
}

// Elements written straight into the text give the text their XmlElement writing gives, and
// the elements around them go on as before.
TEST(XmlStreamWriter, WritesDirectlyWhatItsElementsWrite)
{
    XmlStreamWriter elements;
    {
        XmlElement root = elements.root("w:body");
        root.append_child("w:p").attribute("w:val", "a\"<&>");
        XmlElement run = root.append_child("w:r");
        run.append_child("w:rPr").append_child("w:b").attribute("w:val", 0);
        run.append_child("w:t").text("x < y");
        run.append_child("w:tab");
        root.append_child("w:t").text("");
        root.append_child("w:tbl");
    }
    XmlStreamWriter direct;
    {
        XmlElement root = direct.root("w:body");
        XmlDirect out(root);
        out.empty("w:p", "w:val", "a\"<&>");
        out.open("w:r");
        out.open("w:rPr");
        out.empty("w:b", "w:val", 0LL);
        out.close("w:rPr");
        out.open("w:t");
        out.text("x < y");
        out.close("w:t");
        out.empty("w:tab");
        out.close("w:r");
        out.open("w:t");
        out.text("");
        out.close("w:t");
        root.append_child("w:tbl");
    }
    EXPECT_EQ(direct.finish(), elements.finish());
}
