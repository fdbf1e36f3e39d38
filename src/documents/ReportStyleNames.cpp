#include "ReportStyleNames.h"

#include "platform/docx/WordDocument.h"

#include <cmath>
#include <iterator>

namespace {

constexpr double Usual = 3;  // the space before and after most paragraphs, in points

// A look of the documents and its name: the paragraph settings and font of its style.
struct NamedLook {
    const char* name;
    bool inCell;
    double size;
    bool bold;
    bool italic;
    WdAlignment alignment;
    double spaceAfter = Usual;
    double firstLineIndent = 0;
    double spaceBefore = Usual;
    double exactLineHeight = 0;
};

constexpr WdAlignment Left = WdAlignment::Left;
constexpr WdAlignment Centre = WdAlignment::Center;
constexpr WdAlignment Right = WdAlignment::Right;
constexpr WdAlignment Justify = WdAlignment::Justify;

// Looks that follow a room sheet keep its paragraphs' 0 pt after them ("без отбивки"); the
// first report after the cover letter keeps its justified alignment ("по ширине").
const NamedLook Looks[] = {
    // The header table of every report.
    {"Отчёт: шапка", true, 14, true, false, Left},
    {"Отчёт: шапка, по ширине", true, 14, true, false, Justify},
    {"Отчёт: шапка листа", true, 14, true, false, Left, 0},
    {"Отчёт: ячейка рисунка", true, 14, false, false, Centre},
    {"Отчёт: шапка листа, рисунок", true, 14, false, false, Centre, 0},
    {"Отчёт: после шапки", false, 14, false, false, Left},
    {"Отчёт: после шапки, по ширине", false, 14, false, false, Justify},
    {"Отчёт: после шапки без отбивки", false, 14, false, false, Left, 0},
    // Titles.
    {"Отчёт: название", false, 16, true, false, Centre},
    {"Отчёт: название без отбивки", false, 16, true, false, Centre, 0},
    {"Отчёт: название предложения", false, 16, true, false, Justify},
    // The cover letter and the proposal's lines.
    {"Отчёт: начало письма", false, 12, false, false, Left, Usual, 20},
    {"Отчёт: обращение", false, 12, true, false, Centre, Usual, 20},
    {"Отчёт: текст письма", false, 12, false, false, Justify, Usual, 20},
    {"Отчёт: текст предложения", false, 12, false, false, Justify},
    {"Отчёт: текст", false, 12, false, false, Left},
    {"Отчёт: текст без отбивки", false, 12, false, false, Left, 0},
    {"Отчёт: примечание", false, 10, false, false, Left},
    {"Отчёт: примечание без отбивки", false, 10, false, false, Left, 0},
    // The empty paragraphs that close a section.
    {"Отчёт: конец раздела", false, 1, false, false, Left, 0, 0, 0, 1},
    {"Отчёт: конец письма", false, 1, false, false, Justify, 0, 20, 0, 1},
    {"Отчёт: конец предложения", false, 1, false, false, Justify, 0, 0, 0, 1},
    // The paragraph that stands between the proposal's two price tables.
    {"Отчёт: стык таблиц", false, 1, false, false, Centre, 0, 0, 0, 0.05},
    // The tables of the proposal, of the systems and options lists of equipment and of the air exchange.
    {"Отчёт: заголовок таблицы", true, 12, true, false, Centre},
    {"Отчёт: ячейка таблицы", true, 12, false, false, Left},
    {"Отчёт: ячейка, число", true, 12, false, false, Centre},
    {"Отчёт: пустая строка таблицы", true, 12, false, false, Justify},
    {"Отчёт: название системы", true, 12, true, false, Left},
    {"Отчёт: раздел", true, 12, false, true, Left},
    {"Отчёт: строка блока", true, 12, false, true, Centre},
    {"Отчёт: итог", true, 12, true, true, Centre},
    {"Отчёт: общий итог", true, 12, true, true, Left},
    {"Отчёт: итог по объекту", true, 12, true, true, Justify},
    {"Отчёт: подпись итога", true, 12, true, false, Right},
    // The heat-gain summary and the order's small print.
    {"Отчёт: мелкий заголовок", true, 10, true, false, Centre},
    {"Отчёт: мелкая ячейка", true, 10, false, false, Left},
    {"Отчёт: мелкая ячейка, число", true, 10, false, false, Centre},
    // The order form.
    {"Отчёт: название бланка", true, 18, true, false, Centre},
    {"Отчёт: заголовок бланка", true, 14, true, false, Centre},
    // The room sheet.
    {"Отчёт: лист, подзаголовок", false, 10, true, false, Left, 0},
    {"Отчёт: лист, метка", true, 10, true, false, Left, 0},
    {"Отчёт: лист, данные помещения", true, 10, true, false, Right, 0},
    {"Отчёт: лист, заголовок", true, 10, true, false, Centre, 0},
    {"Отчёт: лист, ячейка", true, 10, false, false, Left, 0},
    {"Отчёт: лист, число", true, 10, false, false, Centre, 0},
    {"Отчёт: расчёт, заголовок", true, 8, true, false, Centre, 0},
    {"Отчёт: расчёт, ячейка", true, 8, false, false, Left, 0},
    {"Отчёт: расчёт, число", true, 8, false, false, Centre, 0},
};

bool same(double a, double b)
{
    return std::abs(a - b) < 0.01;
}

bool matches(const NamedLook& look, const docx::ParagraphFormat& format, const docx::RunFormat& font, bool inCell)
{
    return look.inCell == inCell && same(look.size, font.size) && look.bold == font.bold && look.italic == font.italic
           && !font.superscript && look.alignment == format.alignment && same(look.spaceAfter, format.spaceAfter)
           && same(look.spaceBefore, format.spaceBefore) && same(look.firstLineIndent, format.firstLineIndent)
           && same(look.exactLineHeight, format.exactLineHeight);
}

}  // namespace

const char* ReportParagraphStyleName(const docx::ParagraphFormat& format, const docx::RunFormat& font, bool inCell)
{
    for (const NamedLook& look : Looks)
        if (matches(look, format, font, inCell))
            return look.name;
    return nullptr;
}

void NameReportStyles(WordDocument& document)
{
    document.body().paragraphStyleNames = ReportParagraphStyleName;
}
