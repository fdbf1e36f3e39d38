"""Checks the document of SampleDocuments::writeEveryOperation as python-docx reads it.

Usage: check_document.py <document.docx>; prints every mismatch and exits 1 when there is one.
"""
import sys

from docx.enum.section import WD_ORIENT
from docx.enum.table import WD_ALIGN_VERTICAL
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.shared import Pt

from styled_docx import open_document

failures = []


def expect(what, actual, expected):
    if actual != expected:
        failures.append(f"{what}: got {actual!r}, expected {expected!r}")


def paragraph_with(document, text):
    for paragraph in document.paragraphs:
        if paragraph.text == text:
            return paragraph
    failures.append(f"no paragraph {text!r}")
    return None


def check_sections(document):
    sections = document.sections
    expect("section count", len(sections), 3)
    expect("orientations", [s.orientation for s in sections],
           [WD_ORIENT.PORTRAIT, WD_ORIENT.LANDSCAPE, WD_ORIENT.PORTRAIT])
    landscape = sections[1]
    expect("landscape page is wider than high", landscape.page_width > landscape.page_height, True)
    for index, section in enumerate(sections):
        expect(f"section {index} margins", [section.top_margin, section.bottom_margin,
                                            section.left_margin, section.right_margin], [Pt(40)] * 4)


def check_cover(document):
    greeting = paragraph_with(document, "Уважаемые господа!")
    if greeting:
        expect("greeting alignment", greeting.alignment, WD_ALIGN_PARAGRAPH.CENTER)
        expect("greeting bold", [run.bold for run in greeting.runs], [True])
        expect("greeting size", greeting.runs[0].font.size, Pt(12))
        expect("greeting indent", greeting.paragraph_format.first_line_indent, Pt(20))
        expect("greeting spacing", [greeting.paragraph_format.space_before,
                                    greeting.paragraph_format.space_after], [Pt(3), Pt(3)])
    letter = paragraph_with(document, "Благодарим Вас за проявленный интерес к \"VORMAK\" & <партнёрам>.")
    if letter:
        expect("letter alignment", letter.alignment, WD_ALIGN_PARAGRAPH.JUSTIFY)
        expect("letter not bold", letter.runs[0].bold, None)
        expect("letter indent", letter.paragraph_format.first_line_indent, Pt(20))


def check_titles(document):
    for text in ("Сводная таблица", "расчета теплопоступления", "Схема трубопровода"):
        title = paragraph_with(document, text)
        if title:
            expect(f"{text} alignment", title.alignment, WD_ALIGN_PARAGRAPH.CENTER)
            expect(f"{text} runs", [(run.bold, run.font.size) for run in title.runs], [(True, Pt(16))])
            expect(f"{text} indent", title.paragraph_format.first_line_indent, None)
    charge = paragraph_with(document, "Расчет дозаправки холодильного агента R410A\t R = L9,5 * 0,057 = 1,17кг")
    if charge:
        expect("charge size", charge.runs[0].font.size, Pt(12))
    note = [p for p in document.paragraphs if p.text.startswith("Примечание:")]
    expect("note sizes", [run.font.size for p in note for run in p.runs], [Pt(10)])


def check_header_table(table):
    expect("header table size", (len(table.rows), len(table.columns)), (4, 3))
    expect("header widths", [table.cell(0, c).width for c in range(2)], [Pt(100), Pt(100)])
    expect("logo cell spans four rows", all(table.cell(r, 0)._tc is table.cell(0, 0)._tc for r in range(4)), True)
    expect("labels", [table.cell(r, 1).text for r in range(4)], ["Проект:", "Заказчик:", "Исполнитель:", "Дата:"])
    expect("label bold", all(run.bold for r in range(4) for run in table.cell(r, 1).paragraphs[0].runs), True)
    expect("values", [table.cell(r, 2).text for r in range(4)], [f"Значение {r + 1}" for r in range(4)])
    expect("value size", table.cell(0, 2).paragraphs[0].runs[0].font.size, Pt(14))
    logo = table.cell(0, 0).paragraphs[0]
    expect("logo centred", logo.alignment, WD_ALIGN_PARAGRAPH.CENTER)
    expect("logo is a picture", len(logo._p.xpath(".//pic:pic")), 1)


def check_summary_table(table):
    expect("summary size", (len(table.rows), len(table.columns)), (5, 7))
    cell = table.cell
    expect("merged number cell", cell(0, 0)._tc is cell(1, 0)._tc, True)
    expect("merged heading across", cell(0, 2)._tc is cell(0, 3)._tc, True)
    expect("block merge", all(cell(r, c)._tc is cell(0, 4)._tc for r in (0, 1) for c in (4, 5, 6)), True)
    expect("block merge vertical centre", cell(0, 4).vertical_alignment, WD_ALIGN_VERTICAL.CENTER)
    expect("heading texts", [cell(0, c).text for c in (0, 1, 2, 4)], ["№", "Площадь", "Условия в\nпомещении", "Итого"])
    direction = cell(0, 1)._tc.xpath("./w:tcPr/w:textDirection/@w:val")
    expect("turned heading", direction, ["btLr"])
    expect("headings bold", all(run.bold for run in cell(0, 2).paragraphs[0].runs), True)
    area = cell(2, 1).paragraphs[0].runs
    expect("square metres", [(run.text, bool(run.font.superscript)) for run in area], [("м", False), ("2", True)])
    degrees = cell(2, 2).paragraphs[0].runs
    expect("degrees", [(run.text, bool(run.font.superscript)) for run in degrees], [("o", True), ("C", False)])
    expect("data row", [cell(3, c).text for c in range(3)], ["1", "20,5", ""])
    expect("totals", cell(4, 0).text, "Итого:")
    expect("totals merged", cell(4, 0)._tc is cell(4, 1)._tc, True)
    expect("totals right", cell(4, 0).paragraphs[0].alignment, WD_ALIGN_PARAGRAPH.RIGHT)
    expect("totals height", table.rows[4].height, Pt(30))
    expect("text size", cell(3, 1).paragraphs[0].runs[0].font.size, Pt(10))


def main():
    document = open_document(sys.argv[1])
    check_sections(document)
    check_cover(document)
    check_titles(document)
    tables = document.tables
    expect("table count", len(tables), 3)
    if len(tables) == 3:
        check_header_table(tables[0])
        check_summary_table(tables[1])
        check_header_table(tables[2])
    shapes = document.inline_shapes
    expect("pictures", len(shapes), 3)
    if len(shapes) == 3:
        expect("scheme size", (shapes[2].width, shapes[2].height), (Pt(300), Pt(200)))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
