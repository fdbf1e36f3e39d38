/*
 * Types the cover letter through the document's one selection. Each helper only moves that
 * selection on, so the order of the calls in Titul is the order of the text on the page. The page
 * setup, first-line indent and font are set before the first paragraph so that the whole letter
 * carries them. The letter ends with a section break that leaves the selection in a new portrait
 * section with no first-line indent, where the first report starts.
 */
#include "CoverLetter.h"

#include "ReportHeader.h"
#include "platform/docx/WordDocument.h"

#include <QStringList>

namespace {

// First-line indent of every letter paragraph. openReportsSection sets it back to 0 for the
// reports.
constexpr double LetterIndent = 20;
constexpr double LetterFontSize = 12;

const QString Greeting = QStringLiteral("Уважаемые господа!");

// Used for every edition except the one introduction() tests for.
const QString IntroductionSorami = QStringLiteral(
    "Благодарим Вас за проявленный интерес к деятельности нашей компании, специализирующейся на реализации "
    "проектов по созданию комфортного климата. Мы имеем честь представить наше коммерческое предложение на "
    "поставку, монтаж и пуско-наладку оборудования японской компании SORAMI TAVRO Ltd. - признанного во всем мире "
    "и наиболее авторитетного разработчика и производителя высоконадежных современных систем кондиционирования "
    "воздуха. Оборудование SORAMI характеризуется оптимальным балансом между ценой и качеством. В нем удивительным "
    "образом сочетаются высокая функциональная насыщенность, простота в эксплуатации и надежность. Это "
    "действительно оборудование бизнес-класса, рассчитанное на долгий период бесперебойной эксплуатации.");

const QString IntroductionPelora = QStringLiteral(
    "Благодарим Вас за проявленный интерес к деятельности нашей компании, специализирующейся на реализации "
    "проектов по созданию комфортного климата. Мы имеем честь представить наше коммерческое предложение на "
    "поставку, монтаж и пуско-наладку оборудования компании PELORA - признанного во всем мире и наиболее "
    "авторитетного разработчика и производителя высоконадежных современных систем кондиционирования воздуха. "
    "Оборудование PELORA характеризуется оптимальным балансом между ценой и качеством. В нем удивительным образом "
    "сочетаются высокая функциональная насыщенность, простота в эксплуатации и надежность. Это действительно "
    "оборудование бизнес-класса, рассчитанное на долгий период бесперебойной эксплуатации.");

// The dealer paragraph names the brand and the program the equipment was chosen with.
QString dealerParagraph(const QString& brand, const QString& program)
{
    // The brand and the program are spliced into the fixed text, and the closing full stop is
    // added after the program.
    return QStringLiteral("Наша фирма является авторизованным дилером компании \"VORMAK\" - генерального "
                          "дистрибьютора оборудования ")
           + brand
           + QStringLiteral(" на территории Российской Федерации. Технический персонал нашей компании прошел "
                            "обучение и аттестацию в специализированном учебном центре \"VORMAK\". Ориентируясь на "
                            "самые высокие стандарты качества в области вентиляции и кондиционирования, наши "
                            "специалисты производят расчет параметров помещений и подбор оборудования на базе ")
           + program + QLatin1Char('.');
}

const QString Attention = QStringLiteral("Обращаем Ваше внимание, что:");
const QString Adaptation = QStringLiteral(
    "- предлагаемые системы кондиционирования адаптированы для работы в сложных климатических условиях России, что "
    "подтверждается соответствующими сертификатами РОСТЕСТа;");
const QString Hope = QStringLiteral(
    "Надеемся, что данное предложение полностью отвечает Вашим требованиям. Будем рады ответить на все "
    "интересующие Вас вопросы.");
const QString Signature = QStringLiteral("С уважением, _____________________");
const QString AttachmentsTitle = QStringLiteral("Список приложений:");

QString introduction(EditionId edition)
{
    // Any edition value other than the one tested, including one outside the enum, gets the first
    // introduction.
    return edition == EditionId::PeloraQuick ? IntroductionPelora : IntroductionSorami;
}

QString dealer(EditionId edition)
{
    // Planner breaks out of the switch so that it shares the final return with any value not
    // listed. That text differs from the QtMaxQuick one only in the case of its last word.
    switch (edition) {
    case EditionId::PeloraQuick:
        return dealerParagraph(QStringLiteral("PELORA"), QStringLiteral("программы pelora_quick"));
    case EditionId::QtMaxQuick:
        return dealerParagraph(QStringLiteral("SORAMI"), QStringLiteral("программного комплекса QT MAX PLANNER"));
    case EditionId::Planner:
        break;
    }
    return dealerParagraph(QStringLiteral("SORAMI"), QStringLiteral("программного комплекса QT MAX Planner"));
}

// One possible attachment: whether its report is ticked, and the text that follows its number.
struct Attachment {
    bool ticked;
    QString text;
};

// The attachments in the order the reports follow; the quick editions have no air-exchange
// table, heat-gain summary or room sheets.
QStringList attachmentTexts(const ReportBoxes& boxes, EditionId edition)
{
    // The planner-only rows are ANDed with the edition, so a quick edition never lists them even
    // when their boxes are ticked.
    const bool planner = edition == EditionId::Planner;
    const Attachment attachments[] = {
        {boxes.proposal, QStringLiteral(": Технико-коммерческое предложение.")},
        {boxes.systemsSpecification, QStringLiteral(": Спецификация систем кондиционирования.")},
        {boxes.optionsSpecification, QStringLiteral(": Спецификация оборудования и комплектующих.")},
        {planner && boxes.airExchange, QStringLiteral(": Таблица воздухообменов.")},
        {planner && boxes.heatGainSummary, QStringLiteral(": Сводная таблица расчета тепловой нагрузки.")},
        {planner && boxes.roomSheets, QStringLiteral(": Расчет тепловой нагрузки помещений.")},
        {boxes.pipingSchemes, QStringLiteral(": Схемы трубопроводов.")},
    };
    QStringList texts;
    for (const Attachment& attachment : attachments)
        if (attachment.ticked)
            texts << QStringLiteral("Приложение ") + QString::number(texts.size() + 1) + attachment.text;
    return texts;
}

void newParagraphs(WordSelection& selection, int count)
{
    for (int i = 0; i < count; ++i)
        NewParagraph(selection);
}

void writeGreeting(WordSelection& selection)
{
    // Only the greeting's own range is made bold and centred, so the text typed after it keeps the
    // selection's format.
    const WordRange greeting = selection.TypeText(Greeting);
    greeting.Font().SetBold(true);
    greeting.ParagraphFormat().SetAlignment(WdAlignment::Center);
    NewParagraph(selection);
    // Justification is set on the paragraph after the greeting, so the body paragraphs inherit it
    // and the greeting stays centred.
    selection.ParagraphFormat().SetAlignment(WdAlignment::Justify);
    NewParagraph(selection);
}

// The paragraphs of the letter up to the signature, one empty paragraph between the parts.
void writeBody(WordSelection& selection, EditionId edition)
{
    // The dealer text follows the introduction with no empty line between them. Each later text
    // gets two new paragraphs, which leaves one empty line before it, and four new paragraphs
    // leave three empty lines above the signature.
    selection.TypeText(introduction(edition));
    NewParagraph(selection);
    selection.TypeText(dealer(edition));
    for (const QString& text : {Attention, Adaptation, Hope}) {
        newParagraphs(selection, 2);
        selection.TypeText(text);
    }
    newParagraphs(selection, 4);
    selection.TypeText(Signature);
}

void writeAttachments(WordSelection& selection, const ReportBoxes& boxes, EditionId edition)
{
    // After the title, the first loop pass leaves one empty paragraph under it, and the items then
    // follow one per paragraph. With nothing ticked, the title is followed by two empty
    // paragraphs.
    newParagraphs(selection, 2);
    selection.TypeText(AttachmentsTitle);
    NewParagraph(selection);
    for (const QString& item : attachmentTexts(boxes, edition)) {
        NewParagraph(selection);
        selection.TypeText(item);
    }
    NewParagraph(selection);
}

// The first report starts on a new page in a portrait section of its own.
void openReportsSection(WordDocument& document)
{
    // The break goes at the end of the document, and the selection is moved into the new section
    // before the orientation is set, so the setting applies to the reports' section and not to the
    // letter.
    document.InsertSectionBreakAtEnd();
    WordSelection& selection = document.Selection();
    selection.MoveToNextSection();
    selection.PageSetup().SetOrientation(WdOrientation::Portrait);
    // Resets the letter's first-line indent so the reports do not inherit it.
    selection.ParagraphFormat().SetFirstLineIndent(0);
}

}  // namespace

void Titul(ReportContext& context, const ReportBoxes& boxes)
{
    WordSelection& selection = context.document.Selection();
    selection.PageSetup().SetOrientation(WdOrientation::Portrait);
    selection.ParagraphFormat().SetFirstLineIndent(LetterIndent);
    selection.Font().SetSize(LetterFontSize);
    // Leaves one empty paragraph above the greeting.
    NewParagraph(selection);
    writeGreeting(selection);
    writeBody(selection, context.edition);
    writeAttachments(selection, boxes, context.edition);
    openReportsSection(context.document);
}
