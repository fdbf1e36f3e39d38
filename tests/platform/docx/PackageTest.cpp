// The package around the document: pictures, text cleaning, the template, safe saving, showing.
#include "DocxTestSupport.h"
#include "SampleDocuments.h"
#include "platform/Errors.h"
#include "platform/docx/DocumentViewer.h"
#include "platform/docx/DocumentXml.h"
#include "platform/docx/DocxPackage.h"
#include "platform/docx/StylePart.h"
#include "platform/docx/XmlText.h"

#include <QDateTime>
#include <QFile>
#include <QImage>

#include <algorithm>

namespace {

QImage picture(int width, int height, Qt::GlobalColor colour)
{
    // A solid colour in RGB32, so pictures made here differ only in size and colour, and two calls
    // with the same arguments give equal pixels.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

using PackageTest = DocxTest;

TEST_F(PackageTest, PicturesGoInlineIntoParagraphsAndCellsAndAreStoredOnce)
{
    const QImage logo = picture(125, 120, Qt::blue);
    // The 40x20 pixels are drawn at 200x100, and the extents checked below show these are points:
    // 200 pt times 12700 EMU a point is 2540000, and 100 pt is 1270000.
    selection.AddPicture(picture(40, 20, Qt::red), 200, 100);
    selection.InsertParagraph();
    const WordTable table = document.Tables().Add(selection, 1, 2);
    table.Cell(1, 1).Select();
    // With no size given, the size comes from the pixels: 125 px at 96 dpi is 93.75 pt, and times
    // 12700 that is 1190625 EMU.
    selection.AddPicture(logo);
    const WordRange caption = selection.TypeText(QStringLiteral("логотип"));
    EXPECT_EQ(caption.Text(), QStringLiteral("логотип"));
    // The cell's range text is just the caption, so the picture adds no characters to it.
    EXPECT_EQ(table.Cell(1, 1).Range().Text(), QStringLiteral("логотип"));
    table.Cell(1, 2).Select();
    // The same logo image at another size. The checks below expect it to share the first logo's
    // relationship id and media part, so media is stored once for each image, not once for each
    // placement.
    selection.AddPicture(logo, 50, 48);
    document.SaveAs(path());

    const DocxPackageReader package(path());
    const pugi::xml_document xml = package.xml("word/document.xml");
    const pugi::xpath_node_set extents = xml.select_nodes("//wp:inline/wp:extent");
    ASSERT_EQ(extents.size(), 3u);
    EXPECT_STREQ(extents[0].node().attribute("cx").value(), "2540000");
    EXPECT_STREQ(extents[0].node().attribute("cy").value(), "1270000");
    EXPECT_STREQ(extents[1].node().attribute("cx").value(), "1190625");  // 125 px at 96 dpi = 93.75 pt
    EXPECT_EQ(count(xml, "//w:tc//wp:inline"), 2u);
    std::vector<std::string> ids;
    for (const pugi::xpath_node& blip : xml.select_nodes("//a:blip"))
        ids.push_back(blip.node().attribute("r:embed").value());
    // Blips come in document order: the red picture, then the two logos.
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_EQ(ids[1], ids[2]);

    const auto& names = package.partNames();
    // Three pictures but two media parts, one for each distinct image.
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.rfind("word/media/", 0) == 0; }), 2);
    const pugi::xml_document relationships = package.xml("word/_rels/document.xml.rels");
    const std::string query = "//Relationship[@Id='" + ids[1] + "']";
    const std::string target = attribute(relationships, query.c_str(), "Target");
    // Relationship targets are relative to word/, hence the prefix.
    const std::string media = package.part("word/" + target);
    EXPECT_TRUE(QImage::fromData(QByteArray::fromStdString(media), "PNG").size() == QSize(125, 120));
    EXPECT_TRUE(relationships.select_node("//Relationship[@Target='styles.xml']"));  // the template's own stay
    EXPECT_EQ(attribute(package.xml("[Content_Types].xml"), "//Default[@Extension='png']", "ContentType"), "image/png");
}

// However the pictures are packed, each comes back from the package pixel for pixel: a scheme in
// one bit a pixel and a coloured picture.
TEST_F(PackageTest, PicturesComeBackPixelForPixel)
{
    // Index 0 is white and index 1 is black. fill(0) clears every pixel before the pattern is
    // drawn.
    QImage scheme(544, 620, QImage::Format_Mono);
    scheme.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    scheme.fill(0);
    QImage colours(97, 61, QImage::Format_RGB32);
    for (int y = 0; y < scheme.height(); ++y)
        for (int x = 0; x < scheme.width(); ++x)
            scheme.setPixel(x, y, (x * x + 3 * y) % 7 == 0 || (x > 100 && x < 120) ? 1 : 0);
    for (int y = 0; y < colours.height(); ++y)
        for (int x = 0; x < colours.width(); ++x)
            colours.setPixel(x, y, qRgb(x * 2, y * 4, (x * y) % 256));
    selection.AddPicture(scheme);
    selection.AddPicture(colours);
    document.SaveAs(path());

    const DocxPackageReader package(path());
    const QImage pictures[] = {scheme, colours};
    for (int k = 0; k < 2; ++k) {
        // The media names image1.png and image2.png are expected to follow the order in which the
        // pictures were added.
        const std::string media = package.part("word/media/image" + std::to_string(k + 1) + ".png");
        const QImage read = QImage::fromData(QByteArray::fromStdString(media), "PNG");
        // Both sides are converted to RGB32, so a picture read back in another pixel format is
        // compared by its colours alone.
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), pictures[k].convertToFormat(QImage::Format_RGB32)) << k;
    }
}

// A document saved and closed is written as one only saved, part for part (a body big enough to
// be written in parts, its pictures among them); it is then empty as a new one, under its new
// name, and takes text again.
TEST_F(PackageTest, ADocumentSavedAndClosedIsWrittenAsSavedAndIsThenEmpty)
{
    const QImage logo = SampleDocuments::schemePicture(120, 110);
    const QImage scheme = SampleDocuments::schemePicture(300, 200);
    // The same content goes into two documents. One is saved with SaveAs, the other with
    // SaveAsAndClose, so their packages can be compared part by part.
    SampleDocuments::writeSections(document, 40, 300, logo, scheme);
    document.SaveAs(path());
    WordDocument closed(templatePath());
    SampleDocuments::writeSections(closed, 40, 300, logo, scheme);
    const QString closedPath = path(QStringLiteral("closed.docx"));
    closed.SaveAsAndClose(closedPath);

    const DocxPackageReader saved(path());
    const DocxPackageReader written(closedPath);
    // 1 << 21 bytes is 2 MiB. The body must be larger than this for the comparison to cover a body
    // written in parts.
    ASSERT_GT(saved.part("word/document.xml").size(), std::size_t(1) << 21);
    // The names are compared as ordered lists, so the closed package must also keep the entry
    // order.
    EXPECT_EQ(written.partNames(), saved.partNames());
    for (const std::string& name : saved.partNames())
        EXPECT_EQ(written.part(name), saved.part(name)) << name;
    EXPECT_EQ(closed.FullName(), closedPath);
    // After closing, the body is back to one section holding one empty paragraph, with no tables.
    ASSERT_EQ(closed.body().sections.size(), 1u);
    ASSERT_EQ(closed.body().sections.front()->blocks.size(), 1u);
    EXPECT_TRUE(closed.body().sections.front()->blocks.front().paragraph->isEmpty());
    EXPECT_TRUE(closed.tables().empty());
    closed.Selection().TypeText(QStringLiteral("снова"));
    closed.Save();
    // Save without a name writes to the path that SaveAsAndClose gave. The search runs on the
    // part's raw UTF-8 bytes.
    EXPECT_NE(DocxPackageReader(closedPath).part("word/document.xml").find("снова"), std::string::npos);
}

TEST(XmlSafeText, LeavesOutWhatXmlCannotHold)
{
    // Markup characters stay, since escaping happens when the XML is written. Tab stays. Other C0
    // controls are dropped. U+FFFE and U+FFFF are dropped while U+FFFD is kept. A valid surrogate
    // pair is kept, and the lone surrogates around the z are dropped.
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {QStringLiteral("Ш <&> \"'"), QStringLiteral("Ш <&> \"'")},
        {QStringLiteral("a\tb"), QStringLiteral("a\tb")},
        {QString::fromUtf16(u"a\u0001\u0008\u000B\u001Fb"), QStringLiteral("ab")},
        {QString::fromUtf16(u"x\uFFFE\uFFFFy\uFFFD"), QString::fromUtf16(u"xy\uFFFD")},
        {QString::fromUtf16(u"\U0001F600"), QString::fromUtf16(u"\U0001F600")},
        {QString(QChar(0xD800)) + QLatin1Char('z') + QChar(0xDC00), QStringLiteral("z")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlSafeText(c.text), c.expected) << c.text.toStdString();
}

// A long document is written in parts and packed piece by piece on the worker threads; what
// comes out of the package is what one writer writes on its own: the main part, letter for
// letter, and the pictures.
TEST_F(PackageTest, ALongDocumentIsSavedAsOneWriterWritesIt)
{
    SampleDocuments::writeSections(document, 80, 40, picture(125, 120, Qt::blue),
                                   SampleDocuments::schemePicture(300, 200));
    document.SaveAs(path());

    // The reference is built the way the writer builds it: the template's style part is found
    // through its relationships, and BuildDocumentXml writes the whole body in one piece.
    const DocxPackageReader templatePackage(templatePath());
    const pugi::xml_document templateStyles =
        templatePackage.xml(StylePartName(templatePackage.xml("word/_rels/document.xml.rels")));
    const DocumentXml alone = BuildDocumentXml(document.body(), ReadTemplateStyles(templateStyles));
    // 3 << 20 bytes is 3 MiB.
    ASSERT_GT(alone.xml.size(), std::size_t(3) << 20);  // large enough to be written in several parts
    const DocxPackageReader package(path());
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing both multi-megabyte
    // strings.
    EXPECT_TRUE(package.part("word/document.xml") == alone.xml);
    ASSERT_EQ(alone.media.size(), 2u);
    for (const MediaFile& file : alone.media)
        EXPECT_TRUE(package.part("word/" + file.target.toStdString()) == file.bytes.toStdString()) << file.target.toStdString();
}

TEST_F(PackageTest, TextIsEscapedAndCleanedInTheWrittenXml)
{
    // The text mixes markup characters, an entity typed as text, a U+0001 control and a lone high
    // surrogate.
    selection.TypeText(QStringLiteral("<b>&amp;\"Q\"") + QChar(0x0001) + QChar(0xD800) + QStringLiteral("конец"));
    const pugi::xml_document xml = saved();
    // The markup and the typed "&amp;" come back as literal text, so the writer escaped them. The
    // control character and the surrogate are gone.
    EXPECT_EQ(paragraphText(xml.select_node("//w:body/w:p").node()), "<b>&amp;\"Q\"конец");
}

// Spaces a reader would trim or join are marked to be kept; a text without any is left plain.
TEST_F(PackageTest, TextKeepsItsSpacesWhereAReaderCouldLoseThem)
{
    // In the last case the tab splits the text: "R =" and " 1,17" become separate w:t pieces, and
    // only the piece that starts with a space is marked.
    const struct {
        QString text;
        std::vector<std::pair<std::string, bool>> pieces;  // text and whether its spaces are marked
    } cases[] = {
        {QStringLiteral("один два"), {{"один два", false}}},
        {QStringLiteral(" впереди"), {{" впереди", true}}},
        {QStringLiteral("позади "), {{"позади ", true}}},
        {QStringLiteral("два  пробела"), {{"два  пробела", true}}},
        {QStringLiteral("R =\t 1,17"), {{"R =", false}, {" 1,17", true}}},
    };
    for (const auto& c : cases) {
        selection.TypeText(c.text);
        selection.InsertParagraph();
    }
    const pugi::xml_document xml = saved();
    const pugi::xpath_node_set paragraphs = xml.select_nodes("//w:body/w:p");
    // Each case became one paragraph, in order, so paragraph i holds case i. The empty paragraph
    // after the last case is not checked.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::vector<std::pair<std::string, bool>> pieces;
        for (const pugi::xpath_node& piece : paragraphs[i].node().select_nodes("w:r/w:t"))
            pieces.emplace_back(piece.node().text().get(), bool(piece.node().attribute("xml:space")));
        EXPECT_EQ(pieces, cases[i].pieces) << i;
    }
}

TEST_F(PackageTest, SaveReplacesAnOldFileAndSaveWritesUnderTheSameName)
{
    // A file that is not a package already sits at the target path, and SaveAs must replace it.
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();
    selection.TypeText(QStringLiteral("первый"));
    document.SaveAs(path());
    selection.TypeText(QStringLiteral(" и второй"));
    // Save without a name writes to the path that SaveAs set, adding to the same paragraph.
    document.Save();

    EXPECT_EQ(document.FullName(), path());
    EXPECT_EQ(paragraphText(DocxPackageReader(path()).xml("word/document.xml").select_node("//w:p").node()),
              "первый и второй");
    // Hidden files are listed too, so this also checks that no temporary file is left beside the
    // saved one.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.docx")});
}

TEST_F(PackageTest, FailuresLeaveNothingHalfWritten)
{
    // A document that was never saved has no name, so Save throws FileError.
    EXPECT_THROW(document.Save(), FileError);

    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();
    // A template path that does not exist.
    WordDocument withoutTemplate(folder_.filePath(QStringLiteral("missing.docx")));
    EXPECT_THROW(withoutTemplate.SaveAs(path()), FileError);
    QFile notAPackage(path(QStringLiteral("not-a-package.docx")));
    ASSERT_TRUE(notAPackage.open(QIODevice::WriteOnly));
    // A file that starts like a zip archive but is not one.
    notAPackage.write("PK but not really");
    notAPackage.close();
    WordDocument brokenTemplate(notAPackage.fileName());
    EXPECT_THROW(brokenTemplate.SaveAs(path()), FileError);
    // The target folder does not exist, so SaveAs throws.
    EXPECT_THROW(document.SaveAs(folder_.filePath(QStringLiteral("no/such/folder/out.docx"))), FileError);

    EXPECT_TRUE(IsUsableDocxTemplate(templatePath()));
    EXPECT_FALSE(IsUsableDocxTemplate(folder_.filePath(QStringLiteral("missing.docx"))));
    EXPECT_FALSE(IsUsableDocxTemplate(notAPackage.fileName()));

    // None of the failed saves touched the old file's bytes.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old content"));
    // Only the two files the test made are left; failed saves leave no temporary files.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("not-a-package.docx"), QStringLiteral("out.docx")}));
    // A failed SaveAs does not give the document a name.
    EXPECT_TRUE(document.FullName().isEmpty());
}

// Records each path handed to it. When answer is false, it reports failure through the callback,
// if one was given.
class RecordingOpener : public DocumentOpener {
public:
    void Open(const QString& path, std::function<void()> failed) override
    {
        opened << path;
        if (!answer && failed)
            failed();
    }
    QStringList opened;
    bool answer = true;
};

// An unsaved document goes to a file of the folder for unsaved documents, under the first free
// name of a new document, and stays there after the viewer (the program) has gone: a second
// program run names its document after those still there. Documents older than a week are
// removed when the next is written; other files of the folder are left alone.
TEST_F(PackageTest, ViewerOpensSavedDocumentsAndKeepsUnsavedOnesInTheirFolder)
{
    RecordingOpener opener;
    const QString folder = folder_.filePath(QStringLiteral("cache/documents"));
    {
        DocumentViewer viewer(opener, folder);
        // A document that was never saved has no file to show, so ShowSaved returns false and
        // opens nothing.
        EXPECT_FALSE(viewer.ShowSaved(document));
        EXPECT_TRUE(opener.opened.isEmpty());

        selection.TypeText(QStringLiteral("лист"));
        viewer.ShowUnsaved(document);
        opener.answer = false;
        // The opener fails this time, but the copy is still written under the next free name:
        // Документ1 is taken, so Документ2 is used.
        viewer.ShowUnsaved(document);
        EXPECT_EQ(opener.opened, QStringList({folder + QStringLiteral("/Документ1.docx"),
                                              folder + QStringLiteral("/Документ2.docx")}));
        EXPECT_EQ(paragraphText(DocxPackageReader(opener.opened[0]).xml("word/document.xml").select_node("//w:p").node()),
                  "лист");
        // Showing an unsaved copy does not give the document a name.
        EXPECT_TRUE(document.FullName().isEmpty());

        opener.answer = true;
        document.SaveAs(path());
        EXPECT_TRUE(viewer.ShowSaved(document));
        EXPECT_EQ(opener.opened.last(), path());
    }
    // The unsaved copies outlive the viewer.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Документ1.docx")));

    const auto aged = [&](const QString& name, int days) {
        QFile file(folder + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        file.write("old");
        file.flush();
        EXPECT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-days), QFileDevice::FileModificationTime));
    };
    // Документ2 is made 8 days old, Документ3 6 days, and notes.docx 30 days. Only Документ2 is
    // both past a week and named like a new document.
    aged(QStringLiteral("Документ2.docx"), 8);
    aged(QStringLiteral("Документ3.docx"), 6);
    aged(QStringLiteral("notes.docx"), 30);
    DocumentViewer nextRun(opener, folder);
    nextRun.ShowUnsaved(document);
    // Документ1 still exists, so the first free name is Документ2, which the old file no longer
    // holds. A size over 3 bytes shows a new package replaced "old".
    EXPECT_EQ(opener.opened.last(), folder + QStringLiteral("/Документ2.docx"));
    EXPECT_GT(QFile(opener.opened.last()).size(), 3);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Документ3.docx")));
    // notes.docx is 30 days old but does not carry a new document's name, so it stays.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/notes.docx")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Документ1.docx")));
}

TEST(WordApplicationTest, ReportsVersionSixteenAndKeepsTheLastDocumentActive)
{
    WordApplication application(QStringLiteral(VRF_DOCX_TEMPLATE));
    EXPECT_EQ(WordApplication::Version(), QStringLiteral("16.0"));
    // With no document added, ActiveDocument throws logic_error.
    EXPECT_THROW(application.ActiveDocument(), std::logic_error);
    application.Documents().Add();
    WordDocument& second = application.Documents().Add();
    // The last document added becomes active, and the application's selection is that document's
    // own.
    EXPECT_EQ(&application.ActiveDocument(), &second);
    EXPECT_EQ(&application.Selection(), &second.Selection());
    EXPECT_EQ(application.Documents().Count(), 2);
}

}  // namespace
