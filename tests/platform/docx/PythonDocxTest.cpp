// The documents as another reader sees them: python-docx opens them and checks paragraphs,
// runs, tables, merged cells, pictures and sections (check_document.py).
#include "DocxTestSupport.h"
#include "SampleDocuments.h"

#include <QFile>
#include <QProcess>

#include <algorithm>

namespace {

// The interpreter path is fixed, and the first test fails outright when it is missing instead of
// skipping.
constexpr char Python[] = "/usr/bin/python3";

using PythonDocxTest = DocxTest;

TEST_F(PythonDocxTest, EveryOperationReadsBackAsWritten)
{
    ASSERT_TRUE(QFile::exists(QString::fromLatin1(Python))) << "python3 is needed for this check";
    QImage logo(125, 120, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    SampleDocuments::writeEveryOperation(document, logo);
    document.SaveAs(path());

    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    // The script path comes from the VRF_DOCX_CHECK_SCRIPT macro; the saved file is its only
    // argument.
    check.start(QString::fromLatin1(Python), {QStringLiteral(VRF_DOCX_CHECK_SCRIPT), path()});
    ASSERT_TRUE(check.waitForFinished(60000));
    // The channels are merged, so the script's messages and errors both show when the exit code is
    // not zero.
    EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();
}

TEST_F(PythonDocxTest, ThirtySectionsAlternateTheirOrientation)
{
    QImage logo(125, 120, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    SampleDocuments::writeSections(document, 30, 20, logo, SampleDocuments::schemePicture(600, 400));
    // Each of the 30 sections holds a header table and a data table, which makes 60 tables, and
    // likewise a logo and a scheme, which makes 60 inline pictures.
    EXPECT_EQ(document.Tables().Count(), 60);
    const pugi::xml_document xml = saved();
    const pugi::xpath_node_set sections = xml.select_nodes("//w:sectPr");
    ASSERT_EQ(sections.size(), 30u);
    for (std::size_t i = 0; i < sections.size(); ++i)
        EXPECT_EQ(attribute(sections[i].node(), "w:pgSz", "w:orient"), i % 2 == 0 ? "landscape" : "") << i;
    EXPECT_EQ(count(xml, "//w:tbl"), 60u);
    EXPECT_EQ(count(xml, "//wp:inline"), 60u);
    const DocxPackageReader package(path());
    const auto& names = package.partNames();
    // Sixty pictures come from two distinct images and the package holds only two media parts, so
    // a repeated image is stored once.
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.rfind("word/media/", 0) == 0; }), 2);
}

}  // namespace
