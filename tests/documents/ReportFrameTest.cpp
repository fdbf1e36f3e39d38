// The frame every report shares: the header block, the file name rule, the progress steps and
// the balance test that stops a document.
#include "ReportFixtures.h"
#include "documents/ReportFrame.h"
#include "documents/ReportHeader.h"
#include "platform/Errors.h"
#include "platform/docx/WordDocument.h"

namespace {

using ReportFrameTest = ReportTest;

// Two header blocks: the first stays in the section it starts in, the second opens a landscape
// section; each table has its labels, values, widths and the logo over the merged column 1.
TEST_F(ReportFrameTest, HeaderBlocksOpenTheirSections)
{
    const Project project = DemoPlannerProject();
    ReportContext& c = context(project);
    int TableCount = 0;
    ReportHeaderBlock(c, TableCount, WdOrientation::Portrait, QStringLiteral("Первый"));
    FinishReportTitle(c.document.Selection());
    ReportHeaderBlock(c, TableCount, WdOrientation::Landscape, QStringLiteral("Второй"));
    EXPECT_EQ(TableCount, 2);
    EXPECT_EQ(document().body().sections.size(), 2u);

    const WordTable second = document().Tables().Item(2);
    EXPECT_EQ(second.Cell(1, 2).Text(), QStringLiteral("Проект:"));
    EXPECT_EQ(second.Cell(4, 2).Text(), QStringLiteral("Дата:"));
    EXPECT_EQ(second.Cell(2, 3).Text(), QStringLiteral("ООО Ромашка"));
    EXPECT_EQ(second.Columns(1).Width(), 100);
    EXPECT_EQ(second.Columns(2).Width(), 100);
    expectPythonCheck(QStringLiteral("check_header.py"), save());
}

// The logo prints at its size in pixels taken at 96 dpi, whatever resolution its file states: a
// 125 x 120 logo saved at 72 dpi and one saved at 96 dpi both take 93.75 x 90 pt of their 100 pt
// column.
TEST_F(ReportFrameTest, TheLogoPrintsAtItsPixelsWhateverItsFileSays)
{
    const Project project = DemoPlannerProject();
    for (int dotsPerInch : {72, 96}) {
        QImage logo(125, 120, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        logo.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        logo.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        const QString file = folder_.filePath(QStringLiteral("logo%1.bmp").arg(dotsPerInch));
        ASSERT_TRUE(logo.save(file, "BMP"));

        WordApplication word(QStringLiteral(VRF_DOCX_TEMPLATE));
        ReportContext c = context(project);
        WordDocument& document = word.Documents().Add();
        ReportContext own{document, project, c.catalogue, c.edition, c.numbers, c.header, ReportLogo::fromFile(file)};
        int TableCount = 0;
        ReportHeaderBlock(own, TableCount, WdOrientation::Portrait, QStringLiteral("Первый"));
        const QString path = folder_.filePath(QStringLiteral("logo%1.docx").arg(dotsPerInch));
        document.SaveAs(path);
        expectPythonCheck(QStringLiteral("check_logo_size.py"), path, {QStringLiteral("93.75"), QStringLiteral("90")});
    }
}

// The logo is read only for a document that prints it: the cover letter alone is written when
// the logo file cannot be read; a report with its header table is not.
TEST_F(ReportFrameTest, OnlyADocumentWithAHeaderNeedsTheLogo)
{
    const Project project = DemoPlannerProject();
    const ReportLogo missing = ReportLogo::fromFile(folder_.filePath(QStringLiteral("missing.bmp")));
    ReportContext& coverLetterOnly = context(project);
    coverLetterOnly.logo = missing;
    EXPECT_NO_THROW(WriteReportDocument(coverLetterOnly, ReportBoxes{}, [](int) {}));
    ReportContext& withProposal = context(project);
    withProposal.logo = missing;
    ReportBoxes proposal;
    proposal.proposal = true;
    EXPECT_THROW(WriteReportDocument(withProposal, proposal, [](int) {}), FileError);
}

TEST(ReportFileRules, VersionFilterAndExtension)
{
    EXPECT_EQ(WordMajorVersion(QStringLiteral("16.0")), 16);
    EXPECT_EQ(WordMajorVersion(QStringLiteral("11.0")), 11);
    EXPECT_THROW(WordMajorVersion(QStringLiteral("16")), UserError);
    EXPECT_THROW(WordMajorVersion(QStringLiteral("x.0")), UserError);
    EXPECT_EQ(ReportFileFilter(16), QStringLiteral("Документ Word|*.docx"));
    EXPECT_EQ(ReportFileFilter(11), QStringLiteral("Документ Word|*.doc"));

    const struct {
        const char* chosen;
        int version;
        const char* path;
    } cases[] = {
        {"/tmp/report", 11, "/tmp/report.doc"},
        {"/tmp/report", 14, "/tmp/report.docx"},
        {"/tmp/report.docx", 11, "/tmp/report.docx.doc"},
        {"/tmp/report.doc", 16, "/tmp/report.doc.docx"},
        {"/tmp/report.docx", 16, "/tmp/report.docx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportTargetPath(QString::fromUtf8(c.chosen), c.version), QString::fromUtf8(c.path)) << c.chosen;
}

TEST(ReportFileRules, FirstUnbalancedSystem)
{
    Project project = DemoPlannerProject();
    EXPECT_EQ(FirstUnbalancedSystem(project), -1);
    project.Systems[2].OutdoorModel = QString();
    project.Systems[1].UnitCount = 20;
    EXPECT_EQ(FirstUnbalancedSystem(project), 1);
    EXPECT_EQ(FirstUnbalancedSystem(Project()), -1);
}

// 3 rooms, 2 systems, everything ticked: 13 steps, the bar ends at 77.
TEST_F(ReportFrameTest, ProgressStepsOfEveryReport)
{
    Project project = DemoPlannerProject();
    project.Rooms.resize(3);
    project.Systems.resize(2);
    ReportBoxes all{true, true, true, true, true, true, true};
    std::vector<int> positions;
    WriteReportDocument(context(project), all, [&](int position) { positions.push_back(position); });
    EXPECT_EQ(positions, (std::vector<int>{0, 8, 15, 23, 31, 38, 46, 54, 62, 69, 77}));

    positions.clear();
    WriteReportDocument(context(project), ReportBoxes{}, [&](int position) { positions.push_back(position); });
    EXPECT_EQ(positions, (std::vector<int>{0, 8, 15, 23, 31, 38, 62, 77}));

    positions.clear();
    Project quick = DemoQuickProject();
    WriteReportDocument(context(quick, EditionId::QtMaxQuick), ReportBoxes{false, false, false, false, false, false, true},
                        [&](int position) { positions.push_back(position); });
    EXPECT_EQ(positions, (std::vector<int>{0, 10, 20, 30, 40, 50}));
}

}  // namespace
