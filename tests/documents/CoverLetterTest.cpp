// The cover letter: its texts in each edition, the numbered list of the ticked reports and the
// next-page section it opens for the first report.
#include "ReportFixtures.h"
#include "documents/CoverLetter.h"
#include "platform/docx/WordDocument.h"

namespace {

using CoverLetterTest = ReportTest;

// The expectations compare whole paragraph lists, so these texts must match what `Titul` writes
// character for character.
const QString Greeting = QStringLiteral("Уважаемые господа!");
const QString Attention = QStringLiteral("Обращаем Ваше внимание, что:");
const QString Adaptation = QStringLiteral(
    "- предлагаемые системы кондиционирования адаптированы для работы в сложных климатических условиях России, что "
    "подтверждается соответствующими сертификатами РОСТЕСТа;");
const QString Hope = QStringLiteral("Надеемся, что данное предложение полностью отвечает Вашим требованиям. Будем "
                                    "рады ответить на все интересующие Вас вопросы.");
const QString Signature = QStringLiteral("С уважением, _____________________");
const QString AttachmentsTitle = QStringLiteral("Список приложений:");

// This introduction serves both the planner and the QtMaxQuick edition; the PeloraQuick
// introduction below differs only in the maker named.
const QString SoramiIntroduction = QStringLiteral(
    "Благодарим Вас за проявленный интерес к деятельности нашей компании, специализирующейся на реализации "
    "проектов по созданию комфортного климата. Мы имеем честь представить наше коммерческое предложение на "
    "поставку, монтаж и пуско-наладку оборудования японской компании SORAMI TAVRO Ltd. - признанного во всем мире "
    "и наиболее авторитетного разработчика и производителя высоконадежных современных систем кондиционирования "
    "воздуха. Оборудование SORAMI характеризуется оптимальным балансом между ценой и качеством. В нем "
    "удивительным образом сочетаются высокая функциональная насыщенность, простота в эксплуатации и надежность. "
    "Это действительно оборудование бизнес-класса, рассчитанное на долгий период бесперебойной эксплуатации.");
const QString PeloraIntroduction = QStringLiteral(
    "Благодарим Вас за проявленный интерес к деятельности нашей компании, специализирующейся на реализации "
    "проектов по созданию комфортного климата. Мы имеем честь представить наше коммерческое предложение на "
    "поставку, монтаж и пуско-наладку оборудования компании PELORA - признанного во всем мире и наиболее "
    "авторитетного разработчика и производителя высоконадежных современных систем кондиционирования воздуха. "
    "Оборудование PELORA характеризуется оптимальным балансом между ценой и качеством. В нем удивительным "
    "образом сочетаются высокая функциональная насыщенность, простота в эксплуатации и надежность. Это "
    "действительно оборудование бизнес-класса, рассчитанное на долгий период бесперебойной эксплуатации.");
// The planner's and the QtMaxQuick edition's dealer paragraphs differ only in the case of the
// program name at their end.
const QString PlannerDealer = QStringLiteral(
    "Наша фирма является авторизованным дилером компании \"VORMAK\" - генерального дистрибьютора оборудования "
    "SORAMI на территории Российской Федерации. Технический персонал нашей компании прошел обучение и аттестацию "
    "в специализированном учебном центре \"VORMAK\". Ориентируясь на самые высокие стандарты качества в области "
    "вентиляции и кондиционирования, наши специалисты производят расчет параметров помещений и подбор "
    "оборудования на базе программного комплекса QT MAX Planner.");
const QString PeloraDealer = QStringLiteral(
    "Наша фирма является авторизованным дилером компании \"VORMAK\" - генерального дистрибьютора оборудования "
    "PELORA на территории Российской Федерации. Технический персонал нашей компании прошел обучение и аттестацию "
    "в специализированном учебном центре \"VORMAK\". Ориентируясь на самые высокие стандарты качества в области "
    "вентиляции и кондиционирования, наши специалисты производят расчет параметров помещений и подбор "
    "оборудования на базе программы pelora_quick.");
const QString QtMaxQuickDealer = QStringLiteral(
    "Наша фирма является авторизованным дилером компании \"VORMAK\" - генерального дистрибьютора оборудования "
    "SORAMI на территории Российской Федерации. Технический персонал нашей компании прошел обучение и аттестацию "
    "в специализированном учебном центре \"VORMAK\". Ориентируясь на самые высокие стандарты качества в области "
    "вентиляции и кондиционирования, наши специалисты производят расчет параметров помещений и подбор "
    "оборудования на базе программного комплекса QT MAX PLANNER.");

// Gives one string per block of the section, in order. A table becomes the "<table>" marker, so it
// shows up as a mismatch in a list comparison instead of being skipped.
QStringList paragraphTexts(const docx::Section& section)
{
    QStringList texts;
    for (const docx::Block& block : section.blocks)
        texts << (block.paragraph ? block.paragraph->text() : QStringLiteral("<table>"));
    return texts;
}

// The letter as it stands with the given attachment items: one empty paragraph before the
// greeting and before each part after the first two, three before the signature, one around
// the list's title and one closing the list.
QStringList letterParagraphs(const QString& introduction, const QString& dealer, const QStringList& items)
{
    // Without items the list holds 19 entries: the title at index 16, then the empty paragraph
    // after it and the closing one.
    QStringList texts{QString(), Greeting, QString(), introduction, dealer, QString(), Attention, QString(),
                      Adaptation, QString(), Hope, QString(), QString(), QString(), Signature, QString(),
                      AttachmentsTitle, QString()};
    texts << items << QString();
    return texts;
}

QStringList attachmentsOf(const QStringList& letter)
{
    // The items start two after the title, past its empty paragraph, and end before the closing
    // empty one. With two items the letter has 21 paragraphs, title at 16, so `mid(18, 21 - 16 - 3
    // = 2)`. Without items this gives `mid(18, 0)`, an empty list. A letter lacking the title also
    // yields an empty list.
    const qsizetype title = letter.indexOf(AttachmentsTitle);
    return title < 0 ? QStringList() : letter.mid(title + 2, letter.size() - title - 3);
}

// Each edition's introduction and dealer paragraph; the letter ends its section, and the next
// section, where the first report starts, holds one empty paragraph without the indent.
TEST_F(CoverLetterTest, TextsOfEachEdition)
{
    // Pairs each edition with the introduction and dealer paragraph its letter must carry.
    const struct {
        EditionId edition;
        QString introduction;
        QString dealer;
    } editions[] = {
        {EditionId::Planner, SoramiIntroduction, PlannerDealer},
        {EditionId::PeloraQuick, PeloraIntroduction, PeloraDealer},
        {EditionId::QtMaxQuick, SoramiIntroduction, QtMaxQuickDealer},
    };
    for (const auto& e : editions) {
        // Each pass opens its own application and document, so the section and table counts below
        // belong to this edition's letter alone.
        WordApplication application(QStringLiteral(VRF_DOCX_TEMPLATE));
        WordDocument& letter = application.Documents().Add();
        const Project project = e.edition == EditionId::Planner ? DemoPlannerProject() : DemoQuickProject();
        // The two trailing braces leave the header texts and the logo empty.
        ReportContext c{letter, project, catalogue_, e.edition, NumberFormat(), {}, {}};
        // No box is ticked, so the letter lists no attachment items.
        Titul(c, ReportBoxes{});

        const auto& sections = letter.body().sections;
        // Asserted rather than expected, because `sections[1]` is read below.
        ASSERT_EQ(sections.size(), 2u);
        EXPECT_EQ(paragraphTexts(*sections[0]), letterParagraphs(e.introduction, e.dealer, {}))
            << int(e.edition);
        // The section that the first report opens holds a single empty paragraph, without the
        // first-line indent the letter's own paragraphs use.
        EXPECT_EQ(paragraphTexts(*sections[1]), QStringList{QString()});
        EXPECT_EQ(sections[1]->blocks.front().paragraph->format.firstLineIndent, 0);
        EXPECT_EQ(letter.Tables().Count(), 0);
    }
}

// Attachments are numbered over the ticked boxes only, in the order the reports follow; the
// quick editions list none of the planner's own reports even when their boxes are set.
TEST_F(CoverLetterTest, AttachmentsNumberTheTickedBoxes)
{
    // The seven flags in the order the reports follow, all ticked.
    ReportBoxes all{true, true, true, true, true, true, true};
    ReportBoxes pipingOnly;
    pipingOnly.pipingSchemes = true;
    ReportBoxes some;
    // Three boxes with gaps between them, so the numbering must skip the unticked reports: the
    // proposal, the options specification and the room sheets.
    some.proposal = some.optionsSpecification = some.roomSheets = true;

    const struct {
        EditionId edition;
        ReportBoxes boxes;
        QStringList items;
    } cases[] = {
        {EditionId::Planner, pipingOnly, {QStringLiteral("Приложение 1: Схемы трубопроводов.")}},
        {EditionId::Planner,
         some,
         {QStringLiteral("Приложение 1: Технико-коммерческое предложение."),
          QStringLiteral("Приложение 2: Спецификация оборудования и комплектующих."),
          QStringLiteral("Приложение 3: Расчет тепловой нагрузки помещений.")}},
        {EditionId::Planner,
         all,
         {QStringLiteral("Приложение 1: Технико-коммерческое предложение."),
          QStringLiteral("Приложение 2: Спецификация систем кондиционирования."),
          QStringLiteral("Приложение 3: Спецификация оборудования и комплектующих."),
          QStringLiteral("Приложение 4: Таблица воздухообменов."),
          QStringLiteral("Приложение 5: Сводная таблица расчета тепловой нагрузки."),
          QStringLiteral("Приложение 6: Расчет тепловой нагрузки помещений."),
          QStringLiteral("Приложение 7: Схемы трубопроводов.")}},
        {EditionId::QtMaxQuick,
         all,
         {QStringLiteral("Приложение 1: Технико-коммерческое предложение."),
          QStringLiteral("Приложение 2: Спецификация систем кондиционирования."),
          QStringLiteral("Приложение 3: Спецификация оборудования и комплектующих."),
          QStringLiteral("Приложение 4: Схемы трубопроводов.")}},
        {EditionId::PeloraQuick, some, {QStringLiteral("Приложение 1: Технико-коммерческое предложение."),
                                        QStringLiteral("Приложение 2: Спецификация оборудования и комплектующих.")}},
    };
    for (const auto& k : cases) {
        WordApplication application(QStringLiteral(VRF_DOCX_TEMPLATE));
        WordDocument& letter = application.Documents().Add();
        // An empty project, so only the edition and the boxes decide the list.
        const Project project;
        ReportContext c{letter, project, catalogue_, k.edition, NumberFormat(), {}, {}};
        Titul(c, k.boxes);
        const QStringList texts = paragraphTexts(*letter.body().sections.front());
        // The edition and the expected count are streamed so a failure names its case.
        EXPECT_EQ(attachmentsOf(texts), k.items) << int(k.edition) << " " << k.items.size();
        // Every case ends the letter with the empty paragraph that closes the list.
        EXPECT_EQ(texts.last(), QString());
    }
}

// The saved letter as a word processor reads it: the greeting bold and centred, the letter
// justified in 12 pt with a 20 pt first-line indent, and a portrait next-page section after it.
TEST_F(CoverLetterTest, SavedLetterFormat)
{
    const Project project = DemoPlannerProject();
    ReportBoxes boxes;
    boxes.proposal = boxes.pipingSchemes = true;
    // Only the proposal and the schemes are ticked, so the script is to find them numbered 1 and 2
    // in report order, along with the formatting it checks in the saved file.
    Titul(context(project), boxes);
    expectPythonCheck(QStringLiteral("check_cover_letter.py"), save(),
                      {QStringLiteral("Приложение 1: Технико-коммерческое предложение."),
                       QStringLiteral("Приложение 2: Схемы трубопроводов.")});
}

}  // namespace
