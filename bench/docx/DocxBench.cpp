// Writing a long report document: 30 sections, landscape and portrait in turn, each with a
// header table holding the logo, a table of 20 rows and a scheme picture. Measured whole
// (building the document and saving the .docx) and the saving alone.
#include "SampleDocuments.h"
#include "platform/docx/WordApplication.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString templatePath = QStringLiteral(VRF_DOCX_TEMPLATE);

QImage logo()
{
    QImage image(125, 120, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

void WriteThirtySectionDocument(benchmark::State& state)
{
    QTemporaryDir folder;
    const QImage header = logo();
    const QImage scheme = SampleDocuments::schemePicture(600, 400);
    for (auto _ : state) {
        WordDocument document(templatePath);
        SampleDocuments::writeSections(document, 30, 20, header, scheme);
        document.SaveAs(folder.filePath(QStringLiteral("report.docx")));
    }
}
BENCHMARK(WriteThirtySectionDocument)->Unit(benchmark::kMillisecond);

void SaveThirtySectionDocument(benchmark::State& state)
{
    QTemporaryDir folder;
    WordDocument document(templatePath);
    SampleDocuments::writeSections(document, 30, 20, logo(), SampleDocuments::schemePicture(600, 400));
    for (auto _ : state)
        document.SaveAs(folder.filePath(QStringLiteral("report.docx")));
}
BENCHMARK(SaveThirtySectionDocument)->Unit(benchmark::kMillisecond);

}  // namespace

