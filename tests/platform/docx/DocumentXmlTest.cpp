// A large body written in parts on several threads at once comes out as one writer writes it.
#include "SampleDocuments.h"
#include "platform/docx/DocumentXml.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The parts' styles (among ids and names the template takes), drawings and pictures (the logo
// in every part, another picture in some) are numbered in document order, whether the body is
// cut into as many parts as there are threads, into two, or written whole.
TEST(DocumentXml, WrittenInPartsItIsWhatOneWriterWrites)
{
    const QImage logo = SampleDocuments::schemePicture(120, 110);
    const std::function<void(WordDocument&)> samples[] = {
        [&logo](WordDocument& document) { SampleDocuments::writeEveryOperation(document, logo); },
        [&logo](WordDocument& document) {
            SampleDocuments::writeSections(document, 12, 5, logo, SampleDocuments::schemePicture(300, 200));
        },
    };
    const TemplateStyles templateStyles{{"P2", "Отчёт, абзац 5", "C4", "Normal"}, "Normal"};
    for (const auto& write : samples) {
        WordDocument document(QStringLiteral("template.docx"));
        write(document);
        const DocumentXml whole = BuildDocumentXml(document.body(), templateStyles);
        for (const std::size_t partSize : {std::size_t(64), whole.xml.size() / 2, std::size_t(1) << 30}) {
            SCOPED_TRACE(partSize);
            std::string joined;
            const DocumentXml parts = BuildDocumentXml(
                document.body(), templateStyles, [&joined](std::string piece) { joined += piece; }, partSize);
            EXPECT_EQ(joined, whole.xml);
            EXPECT_EQ(parts.styles, whole.styles);
            ASSERT_EQ(parts.media.size(), whole.media.size());
            for (std::size_t i = 0; i < whole.media.size(); ++i) {
                EXPECT_EQ(parts.media[i].target, whole.media[i].target);
                EXPECT_EQ(parts.media[i].relationshipId, whole.media[i].relationshipId);
                EXPECT_EQ(parts.media[i].bytes, whole.media[i].bytes);
            }
        }
    }
}

// The writer hears of every section, in order and once, after its text is handed on and never
// reads it again: letting each go as it is told (from the thread that writes the first part,
// while the workers write the others) leaves the text as one writer writes it.
TEST(DocumentXml, SectionsLetGoAsTheyAreWrittenLeaveTheTextAsItWas)
{
    const QImage logo = SampleDocuments::schemePicture(120, 110);
    const QImage scheme = SampleDocuments::schemePicture(300, 200);
    const TemplateStyles templateStyles{{"P2", "Отчёт, абзац 5", "C4", "Normal"}, "Normal"};
    WordDocument reference(QStringLiteral("template.docx"));
    SampleDocuments::writeSections(reference, 12, 5, logo, scheme);
    const DocumentXml whole = BuildDocumentXml(reference.body(), templateStyles);
    for (const std::size_t partSize : {std::size_t(64), whole.xml.size() / 2, std::size_t(1) << 30}) {
        SCOPED_TRACE(partSize);
        WordDocument document(QStringLiteral("template.docx"));
        SampleDocuments::writeSections(document, 12, 5, logo, scheme);
        docx::Body& body = document.body();
        std::size_t told = 0;
        std::string joined;
        const DocumentXml parts = BuildDocumentXml(
            body, templateStyles, [&joined](std::string piece) { joined += piece; }, partSize,
            [&body, &told](std::size_t first, std::size_t end) {
                EXPECT_EQ(first, told);
                EXPECT_LT(first, end);
                for (std::size_t i = first; i < end; ++i)
                    body.sections[i].reset();
                told = end;
            });
        EXPECT_EQ(told, body.sections.size());
        EXPECT_EQ(joined, whole.xml);
        EXPECT_EQ(parts.styles, whole.styles);
        ASSERT_EQ(parts.media.size(), whole.media.size());
        for (std::size_t i = 0; i < whole.media.size(); ++i)
            EXPECT_EQ(parts.media[i].bytes, whole.media[i].bytes);
    }
}

}  // namespace
