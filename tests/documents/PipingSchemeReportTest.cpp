// The piping scheme report: one section per system with its name, the black-and-white picture
// of its own scheme, the additional refrigerant charge once every length is entered, and the
// note on substituting pipes.
#include "PipingFixtures.h"
#include "FontLoads.h"
#include "ReportFixtures.h"
#include "documents/AirExchangeTable.h"
#include "documents/PipingSchemeReport.h"
#include "documents/ReportFrame.h"
#include "piping/SchemeDrawing.h"
#include "piping/SchemeLettering.h"
#include "platform/WorkerPool.h"
#include "platform/docx/WordDocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

const QString Title = QStringLiteral("Схема трубопровода");
const QString PictureMark = QStringLiteral("<picture>");
const QString NoUnits = QStringLiteral("Нет подобранных блоков.");
const QString ChargeStart = QStringLiteral("Расчет дозаправки холодильного агента R410A\t R =");
const QString Note = QStringLiteral(
    "Примечание: в случае отсутствия на местном рынке труб диаметрам 25.4, 31.8, 38.1 или 44.5 возможна их "
    "замена. Правила замены приведены в каталоге оборудования TR40-07.03.02_110923 на странице 74.");
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

// The body paragraphs of one section as texts, a paragraph holding a picture as PictureMark.
QStringList sectionParagraphs(const WordDocument& document, std::size_t section)
{
    QStringList texts;
    for (const docx::Block& block : document.body().sections.at(section)->blocks) {
        if (!block.paragraph)
            continue;
        bool picture = false;
        for (const docx::Run& run : block.paragraph->runs)
            picture = picture || run.picture;
        texts << (picture ? PictureMark + block.paragraph->text() : block.paragraph->text());
    }
    return texts;
}

// A system's section with its scheme: one empty paragraph after the picture, the charge line
// (an empty paragraph when there is none), one more empty paragraph and the note.
QStringList schemeSection(const QString& name, const QString& charge, bool picture = true)
{
    return {QString(), QString(), Title, QString(), QStringLiteral("Система:   ") + name,
            picture ? PictureMark : QString(), QString(), charge, QString(), Note};
}

QStringList sectionWithoutUnits(const QString& name)
{
    return {QString(), QString(), Title, QString(), QStringLiteral("Система:   ") + name, NoUnits};
}

// The scheme pictures of the body (not those of the header tables), in document order.
std::vector<const docx::Picture*> schemePictures(const WordDocument& document)
{
    std::vector<const docx::Picture*> pictures;
    for (const auto& section : document.body().sections)
        for (const docx::Block& block : section->blocks)
            if (block.paragraph)
                for (const docx::Run& run : block.paragraph->runs)
                    if (run.picture)
                        pictures.push_back(run.picture.get());
    return pictures;
}

// The picture in the document is the drawn one at its size in pixels taken as points (scaled
// down, in proportion, to fit the text width and the room its section leaves on the default
// page), white where the drawing is white and black everywhere else.
void expectBlackAndWhiteOf(const docx::Picture& picture, const QImage& drawn)
{
    ASSERT_FALSE(drawn.isNull());
    const docx::PageSetup page;
    const double scale = picture.width / drawn.width();
    EXPECT_LE(scale, 1.0);
    EXPECT_NEAR(picture.height, drawn.height() * scale, 1e-9);
    EXPECT_LE(picture.width, page.textWidth());
    EXPECT_LT(picture.height, page.textHeight());
    ASSERT_EQ(picture.image.size(), drawn.size());
    const QImage shown = picture.image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb expected = (drawn.pixel(x, y) & 0xffffff) == (White & 0xffffff) ? White : Black;
            if (shown.pixel(x, y) != expected) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << shown.pixel(x, y);
                return;
            }
        }
}

// The quick editions keep the units in the system, with the places they serve; row r shows
// unit r.
void givePlacedUnits(TSystema& s, const std::vector<double>& indices)
{
    for (std::size_t r = 0; r < indices.size(); ++r) {
        TBlocks unit;
        unit.Mod = QStringLiteral("VI-%1").arg(indices[r]);
        unit.Ind = indices[r];
        unit.PlaceName = QStringLiteral("Место %1").arg(r + 1);
        s.Blocks.push_back(unit);
        s.RowSlot.push_back(int(r));
    }
}

// A length on every pipe section that the computation sized.
void enterEveryLength(TSystema& s)
{
    s.MainLength = 15;
    for (int r = 0; r < s.HLengths.rowCount(); ++r)
        for (int c = 0; c < s.HLengths.columnCount(); ++c)
            if (s.HLiquidDia[r][c] > 0)
                s.HLengths[r][c] = 4 + r;
    for (int r = 0; r < s.VLengths.rowCount(); ++r)
        for (int c = 0; c < s.VLengths.columnCount(); ++c)
            if (s.VLiquidDia[r][c] > 0)
                s.VLengths[r][c] = 2.5;
}

// One unit with the main line and its own pipe of the given liquid sizes and lengths.
void oneUnitPipes(TSystema& s, double mainDiameter, double mainLength, double unitDiameter, double unitLength)
{
    s.MainLiquidDia = mainDiameter;
    s.MainLength = mainLength;
    s.HLiquidDia[0][0] = unitDiameter;
    s.HLengths[0][0] = unitLength;
}

class PipingSchemeReportTest : public ReportTest {
protected:
    // A system of one unit per index, its scheme computed in the piping catalogue, then changed
    // by `pipes` (lengths entered, sizes set).
    TSystema computedSystem(Project& project, const QString& name, const std::vector<double>& indices,
                            const std::function<void(TSystema&)>& pipes = {}, EditionId edition = EditionId::Planner)
    {
        TSystema s = schemeSystem(indices);
        s.Name = name;
        if (edition == EditionId::Planner)
            giveRoomsAndUnits(project, s, indices, 201);
        else
            givePlacedUnits(s, indices);
        ComputePipeScheme(s, piping_.catalogue(), state_);
        if (pipes)
            pipes(s);
        return s;
    }

    void expectOwnSchemes(const Project& project);

    // Every system's report in project order, as the frame writes them; with `beforehand`, the
    // pictures drawn on other threads before the reports are written, as the frame draws them.
    void writeReports(ReportContext& report, bool beforehand = false)
    {
        int TableCount = 0;
        std::optional<SchemePrints> prints;
        if (beforehand)
            prints.emplace(report);
        for (int system = 0; system < int(report.project.Systems.size()); ++system) {
            if (prints)
                ShemTrOt(report, TableCount, system, *prints);
            else
                ShemTrOt(report, TableCount, system);
            EXPECT_EQ(TableCount, system + 1);
        }
    }

    // The drawn picture of each system, saved for the document check; "" for none. System i is
    // written with the decimal separator separators[i], ',' when none is given.
    QJsonArray expectedSections(const Project& project, EditionId edition, const QStringList& charges,
                                const QList<QChar>& separators = {})
    {
        QJsonArray sections;
        for (int i = 0; i < int(project.Systems.size()); ++i) {
            const NumberFormat numbers(separators.value(i, QLatin1Char(',')));
            const QImage drawn = DrawPipeSchemeToBitmap(catalogue_, project, i, edition, numbers).image;
            QString picturePath;
            if (!drawn.isNull()) {
                picturePath = folder_.filePath(QStringLiteral("drawn-%1.png").arg(i));
                drawn.save(picturePath);
            }
            sections.append(QJsonObject{{"name", QString(project.Systems[std::size_t(i)].Name)},
                                        {"units", project.Systems[std::size_t(i)].UnitCount > 0},
                                        {"picture", picturePath},
                                        {"charge", charges.value(i)}});
        }
        return sections;
    }

    void expectDocumentCheck(const QJsonArray& sections, const QString& name = QStringLiteral("schemes.docx"))
    {
        expectPythonCheck(QStringLiteral("check_piping_scheme_report.py"), save(name),
                          {QString::fromUtf8(QJsonDocument(sections).toJson(QJsonDocument::Compact))});
    }

    PipingCatalogue piping_;
    PipingState state_;
};

// Three systems in a row: each picture in the document is that system's own, drawn afresh and
// not the one drawn before it; the systems of two and four units give pictures of different
// heights. The system with every length entered gets its charge line; the one whose lengths are
// not all entered gets three empty paragraphs before the note; the system without units only
// "Нет подобранных блоков.".
TEST_F(PipingSchemeReportTest, EachSystemShowsItsOwnScheme)
{
    Project project;
    project.Systems = {computedSystem(project, QStringLiteral("Кухня"), {28, 56}, enterEveryLength),
                       computedSystem(project, QStringLiteral("Этаж 2"), {28, 56, 28, 36},
                                      [](TSystema& s) { s.MainLength = 20; }),
                       TSystema()};
    project.Systems[2].Name = QStringLiteral("Пустая");
    for (const bool beforehand : {false, true}) {
        SCOPED_TRACE(beforehand ? "drawn beforehand" : "drawn in turn");
        if (beforehand)
            document_ = &application_.Documents().Add();
        writeReports(context(project), beforehand);
        expectOwnSchemes(project);
    }
}

// The pictures of a document are drawn on several threads at once, and their texts lettered
// before on the lasting threads that keep the scheme's fonts: a picture drawn from lettered texts
// loads no font (a font loaded where memory runs short fails inside the font library, beyond the
// reach of the document's failure message); only the lettering threads do, and only the first
// time.
TEST_F(PipingSchemeReportTest, TheDrawingThreadsLoadNoFont)
{
    Project project;
    for (int k = 0; k < 8; ++k)
        project.Systems.push_back(computedSystem(project, QStringLiteral("Этаж %1").arg(k + 1), {28, 56, 36},
                                                 enterEveryLength));
    const FontLoadsElsewhere loads;
    {
        const JointDesignations designations = ReadJointDesignations(catalogue_, project, 0);
        SchemeTexts texts;
        PrepareSchemeTexts(texts, designations, project, 0, EditionId::Planner, NumberFormat());
        std::thread drawing([&] {
            EXPECT_FALSE(DrawPipeSchemeToBitmap(designations, texts.lettered(), project, 0, EditionId::Planner,
                                                NumberFormat())
                             .image.isNull());
        });
        drawing.join();
        EXPECT_EQ(loads.count(), 0) << "a picture drawn from lettered texts";
    }
    int loadsOfTheFirst = 0;
    for (int document = 0; document < 2; ++document) {
        SchemePrints prints(context(project));
        for (int system = 0; system < 8; ++system)
            EXPECT_FALSE(prints.take(system).image.isNull()) << system;
        if (document == 0)
            loadsOfTheFirst = loads.count();
    }
    EXPECT_EQ(loads.count(), loadsOfTheFirst) << "the second document";
    EXPECT_LE(loads.threads(), int(WorkerPool::lasting().size()));
}

// What EachSystemShowsItsOwnScheme expects of the document.
void PipingSchemeReportTest::expectOwnSchemes(const Project& project)
{
    ASSERT_EQ(document().body().sections.size(), 3u);
    const QStringList first = sectionParagraphs(document(), 0);
    ASSERT_EQ(first.size(), 10);
    EXPECT_TRUE(first[7].startsWith(ChargeStart)) << first[7].toStdString();
    EXPECT_EQ(first, schemeSection(QStringLiteral("Кухня"), first[7]));
    EXPECT_EQ(sectionParagraphs(document(), 1), schemeSection(QStringLiteral("Этаж 2"), QString()));
    EXPECT_EQ(sectionParagraphs(document(), 2), sectionWithoutUnits(QStringLiteral("Пустая")));

    const std::vector<const docx::Picture*> pictures = schemePictures(document());
    ASSERT_EQ(pictures.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        expectBlackAndWhiteOf(*pictures[std::size_t(i)],
                              DrawPipeSchemeToBitmap(catalogue_, project, i, EditionId::Planner, NumberFormat()).image);
    }
    EXPECT_LT(pictures[0]->image.height(), pictures[1]->image.height());
    EXPECT_TRUE(DrawPipeSchemeToBitmap(catalogue_, project, 2, EditionId::Planner, NumberFormat()).image.isNull());

    expectDocumentCheck(expectedSections(project, EditionId::Planner, {first[7]}));
}

// The charge line: the classes with pipe in class order, each diameter and charge per metre,
// then the lengths to a tenth and the charge to a hundredth (halves to even), with the report's
// decimal separator.
TEST_F(PipingSchemeReportTest, ChargeLine)
{
    const struct {
        const char* what;
        double mainDiameter, mainLength, unitDiameter, unitLength;
        QChar separator;
        const char* line;
    } cases[] = {
        {"only 12,7 mm, 7,3 m", 12.7, 4.3, 12.7, 3, QLatin1Char(','), "L12,7 * 0,11 = 7,3 * 0,11 = 0,8кг"},
        {"two classes", 15.9, 12, 9.5, 20.5, QLatin1Char(','),
         "L9,5 * 0,057 + L15,9 * 0,17 = 20,5 * 0,057 + 12 * 0,17 = 3,21кг"},
        {"lengths at a half", 28.6, 12.25, 6.4, 0.75, QLatin1Char(','),
         "L6,4 * 0,022 + L28,6 * 0,68 = 0,8 * 0,022 + 12,2 * 0,68 = 8,35кг"},
        {"decimal point", 12.7, 4.3, 12.7, 3, QLatin1Char('.'), "L12.7 * 0.11 = 7.3 * 0.11 = 0.8кг"},
    };
    Project project;
    for (const auto& c : cases)
        project.Systems.push_back(computedSystem(project, QString::fromUtf8(c.what), {28}, [&](TSystema& s) {
            oneUnitPipes(s, c.mainDiameter, c.mainLength, c.unitDiameter, c.unitLength);
        }));

    int TableCount = 0;
    QStringList lines;
    QList<QChar> separators;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ReportContext& report = context(project);
        report.numbers = NumberFormat(cases[i].separator);
        ShemTrOt(report, TableCount, int(i));
        const QString line = ChargeStart + QLatin1Char(' ') + QString::fromUtf8(cases[i].line);
        EXPECT_EQ(sectionParagraphs(document(), i), schemeSection(QString::fromUtf8(cases[i].what), line))
            << cases[i].what;
        lines << line;
        separators << cases[i].separator;
    }
    expectDocumentCheck(expectedSections(project, EditionId::Planner, lines, separators));
}

// A system whose main line has no length, or whose unit pipes are not all entered, gets no
// charge line; a system without any length is drawn in red, which prints black as well.
TEST_F(PipingSchemeReportTest, IncompleteLengthsGiveNoChargeLine)
{
    Project project;
    project.Systems = {
        computedSystem(project, QStringLiteral("Без магистрали"), {28, 56},
                       [](TSystema& s) {
                           enterEveryLength(s);
                           s.MainLength = 0;
                       }),
        computedSystem(project, QStringLiteral("Без одной трубы"), {28, 56, 28},
                       [](TSystema& s) {
                           enterEveryLength(s);
                           s.HLengths[2][1] = 0;
                       }),
        computedSystem(project, QStringLiteral("Без длин"), {28, 56}),
    };
    writeReports(context(project));
    for (std::size_t i = 0; i < project.Systems.size(); ++i)
        EXPECT_EQ(sectionParagraphs(document(), i), schemeSection(project.Systems[i].Name, QString()));
    const std::vector<const docx::Picture*> pictures = schemePictures(document());
    ASSERT_EQ(pictures.size(), 3u);
    expectBlackAndWhiteOf(*pictures[2],
                          DrawPipeSchemeToBitmap(catalogue_, project, 2, EditionId::Planner, NumberFormat()).image);
    expectDocumentCheck(expectedSections(project, EditionId::Planner, {}));
}

// A drawing that fails part way (here the catalogue cannot name the joints) shows "Картинка не
// нарисована!" and the report takes the picture as far as it was drawn (the pipes and units,
// without the joints' names), then the charge line and the note. Without anyone to show it to,
// the report goes on the same way; drawn beforehand, the picture is shown and taken alike.
TEST_F(PipingSchemeReportTest, FailedDrawingIsShownAndTheReportGoesOn)
{
    Project project;
    project.Systems = {computedSystem(project, QStringLiteral("Кухня"), {28, 56}, enterEveryLength)};
    TestCatalogue brokenFile({QStringLiteral("DROP TABLE Opzii;")});
    Catalogue broken(brokenFile.path(), NumberFormat());

    QStringList shown;
    const std::pair<bool, bool> listeningAndBeforehand[] = {{true, false}, {false, false}, {true, true}};
    for (const auto& [listening, beforehand] : listeningAndBeforehand) {
        document_ = &application_.Documents().Add();
        ReportContext report{document(), project, broken, EditionId::Planner, NumberFormat(), {}, QImage()};
        if (listening)
            report.showProblem = [&](const QString& problem) { shown << problem; };
        writeReports(report, beforehand);
        const QStringList paragraphs = sectionParagraphs(document(), 0);
        ASSERT_EQ(paragraphs.size(), 10);
        EXPECT_TRUE(paragraphs[7].startsWith(ChargeStart));
        EXPECT_EQ(paragraphs, schemeSection(QStringLiteral("Кухня"), paragraphs[7]));
        const std::vector<const docx::Picture*> pictures = schemePictures(document());
        ASSERT_EQ(pictures.size(), 1u);
        const SchemePicture partial = DrawPipeSchemeToBitmap(broken, project, 0, EditionId::Planner, NumberFormat());
        EXPECT_FALSE(partial.complete);
        expectBlackAndWhiteOf(*pictures[0], partial.image);
        const QImage whole = DrawPipeSchemeToBitmap(catalogue_, project, 0, EditionId::Planner, NumberFormat()).image;
        EXPECT_NE(partial.image, whole);  // the joints' names are missing
        QImage blank(partial.image.size(), partial.image.format());
        blank.fill(Qt::white);
        EXPECT_NE(partial.image, blank);  // the pipes and units are there
    }
    EXPECT_EQ(shown, QStringList(2, QStringLiteral("Картинка не нарисована!")));
}

// The quick editions: the same sections, the unit boxes named by their places; a system
// without units ends its section with "Нет подобранных блоков.".
TEST_F(PipingSchemeReportTest, QuickEditions)
{
    for (const EditionId edition : {EditionId::PeloraQuick, EditionId::QtMaxQuick}) {
        SCOPED_TRACE(edition == EditionId::PeloraQuick ? "Pelora Quick" : "QT MAX Quick");
        Project project = DemoQuickProject();
        project.Systems.push_back(
            computedSystem(project, QStringLiteral("Этаж"), {28, 56, 36}, enterEveryLength, edition));
        project.Systems.push_back(TSystema());
        project.Systems.back().Name = QStringLiteral("Резерв");
        document_ = &application_.Documents().Add();
        writeReports(context(project, edition));

        EXPECT_EQ(sectionParagraphs(document(), 0), schemeSection(QStringLiteral("Офис"), QString()));
        EXPECT_EQ(sectionParagraphs(document(), 1), schemeSection(QStringLiteral("Склад"), QString()));
        const QStringList third = sectionParagraphs(document(), 2);
        ASSERT_EQ(third.size(), 10);
        EXPECT_TRUE(third[7].startsWith(ChargeStart));
        EXPECT_EQ(sectionParagraphs(document(), 3), sectionWithoutUnits(QStringLiteral("Резерв")));
        const std::vector<const docx::Picture*> pictures = schemePictures(document());
        ASSERT_EQ(pictures.size(), 3u);
        for (int i = 0; i < 3; ++i)
            expectBlackAndWhiteOf(*pictures[std::size_t(i)],
                                  DrawPipeSchemeToBitmap(catalogue_, project, i, edition, NumberFormat()).image);
        expectDocumentCheck(expectedSections(project, edition, {QString(), QString(), third[7]}),
                            edition == EditionId::PeloraQuick ? QStringLiteral("pelora.docx")
                                                              : QStringLiteral("qtmax.docx"));
    }
}

// Through the document frame after the air-exchange table: the demo rooms in a portrait table,
// then one portrait section per system.
TEST_F(PipingSchemeReportTest, AfterTheAirExchangeTableInTheFrame)
{
    Project project = DemoPlannerProject();
    Project computed;
    project.Systems = {computedSystem(computed, QStringLiteral("Кухня"), {28, 56}, enterEveryLength),
                       computedSystem(computed, QStringLiteral("Этаж 2"), {28, 56, 28, 36})};
    for (TSystema& s : project.Systems)
        for (std::size_t r = 0; r < s.Slots.size(); ++r)
            s.Slots[r].Room = int(r);
    ReportBoxes boxes;
    boxes.airExchange = true;
    boxes.pipingSchemes = true;
    WriteReportDocument(context(project), boxes, [](int) {});

    const auto& sections = document().body().sections;
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sectionParagraphs(document(), 2), schemeSection(QStringLiteral("Кухня"),
                                                              sectionParagraphs(document(), 2).value(7)));
    EXPECT_EQ(sectionParagraphs(document(), 3), schemeSection(QStringLiteral("Этаж 2"), QString()));
    expectPythonCheck(QStringLiteral("check_air_exchange.py"), save(), {QStringLiteral("5"), QStringLiteral("fitted")});
    expectDocumentCheck(expectedSections(project, EditionId::Planner, {sectionParagraphs(document(), 2).value(7)}),
                        QStringLiteral("both.docx"));
}

// However many units a system has, each section of its report keeps to one page: a picture that
// can be read at the room the header, the title and the name leave on the page is scaled to it,
// with the charge line and the note under it; a larger one goes on in sections of a page each.
// Also with header values long enough to take two lines. (Counted by LibreOffice; skipped where
// it is not installed.)
TEST_F(PipingSchemeReportTest, EachSectionKeepsToOnePage)
{
    if (!LibreOfficeWriterInstalled())
        GTEST_SKIP() << "LibreOffice Writer with the Liberation fonts is not installed";
    Project project;
    for (int units : {2, 6, 9, 16, 33}) {
        std::vector<double> indices(std::size_t(units), 28);
        project.Systems.push_back(computedSystem(project, QStringLiteral("Система %1").arg(units), indices,
                                                 enterEveryLength));
    }
    ReportContext& report = context(project);
    report.header.customer = QStringLiteral("Общество с ограниченной ответственностью «Ромашка и партнеры»");
    writeReports(report);
    const QString path = save(QStringLiteral("pages.docx"));
    EXPECT_EQ(LibreOfficePageCount(path), int(document().body().sections.size()));
}

// The scheme of a large system is printed at 0,6 pt a pixel or more, so that its texts can be
// read: one that does not fit its page at that scale goes on over the following pages, each
// headed with the system's name; one that fits keeps to one page. Every page holds the system's
// name and no page is empty. (The scale is measured in the package; the pages are counted by
// LibreOffice where it is installed.)
TEST_F(PipingSchemeReportTest, LargeSchemesArePrintedLegibly)
{
    Project project;
    for (int units : {2, 21, 33, 64}) {
        std::vector<double> indices(std::size_t(units), 28);
        project.Systems.push_back(computedSystem(project, QStringLiteral("Система %1").arg(units), indices,
                                                 enterEveryLength));
    }
    writeReports(context(project));
    const auto& sections = document().body().sections;
    EXPECT_EQ(sectionParagraphs(document(), 0), schemeSection(QStringLiteral("Система 2"),
                                                              sectionParagraphs(document(), 0).value(7)));
    for (std::size_t s = 1; s < sections.size(); ++s)
        EXPECT_TRUE(sectionParagraphs(document(), s).join(QString()).contains(QStringLiteral("Система:   Система ")))
            << s;
    const std::size_t pictures = schemePictures(document()).size();
    EXPECT_GT(pictures, project.Systems.size());
    const QString path = save(QStringLiteral("large.docx"));
    expectPythonCheck(QStringLiteral("check_scheme_scale.py"), path, {QStringLiteral("0.6"), QString::number(pictures)});

    if (!LibreOfficeWriterInstalled())
        GTEST_SKIP() << "LibreOffice Writer with the Liberation fonts is not installed";
    const QStringList pages = LibreOfficePageTexts({path}).front();
    EXPECT_EQ(pages.size(), qsizetype(sections.size()));
    for (qsizetype page = 0; page < pages.size(); ++page)
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Система"))) << "page " << page + 1;
}

// A header that leaves less than a fifth of the page under it (here through a logo as tall as
// most of the page) does not leave the system's name alone at its foot: the name and the picture
// start the next page together, and each section keeps to its page. (Pages counted by
// LibreOffice where it is installed.)
TEST_F(PipingSchemeReportTest, APictureThatDoesNotFitUnderTheHeaderStartsTheNextPageWithItsName)
{
    Project project;
    project.Systems.push_back(computedSystem(project, QStringLiteral("Система 2"), {28, 28}, enterEveryLength));
    ReportContext& report = context(project);
    QImage tallLogo(120, 800, QImage::Format_RGB32);
    tallLogo.fill(QColor(20, 90, 160));
    report.logo = ReportLogo(tallLogo);
    writeReports(report);

    ASSERT_EQ(document().body().sections.size(), 2u);
    EXPECT_FALSE(sectionParagraphs(document(), 0).join(QString()).contains(QStringLiteral("Система:")));
    const QStringList next = sectionParagraphs(document(), 1);
    ASSERT_GE(next.size(), 2);
    EXPECT_EQ(next[0], QStringLiteral("Система:   Система 2"));
    EXPECT_TRUE(next[1].startsWith(PictureMark));
    EXPECT_EQ(next.back(), Note);

    if (!LibreOfficeWriterInstalled())
        GTEST_SKIP() << "LibreOffice Writer with the Liberation fonts is not installed";
    EXPECT_EQ(LibreOfficePageCount(save(QStringLiteral("tall.docx"))), 2);
}

}  // namespace
