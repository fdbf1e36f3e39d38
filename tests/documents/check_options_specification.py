"""Checks the options specification as python-docx reads it.

Usage: check_options_specification.py <document.docx> <system name>...; prints every mismatch
and exits 1 when there is one. The document's last tables are the specification, a part for each
system, in the order of the names; each part repeats its headings and its system's name (bold)
at the top of every page it runs onto, and keeps a unit's row on the page of its first option.
"""
import sys

from docx.enum.section import WD_ORIENT
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.oxml.ns import qn
from docx.shared import Pt
from docx.text.paragraph import Paragraph

from report_checks import expect, failures, open_document, report

TITLE = "Спецификация дополнительного оборудования и комплектующих"
HEADINGS = ["Наименование", "Модель", "Проиизв.", "Ед.изм.", "Кол-во", "Примечание"]
UNIT_ROWS = ("Наружный блок ", "Внутренний блок ")
CENTRE = WD_ALIGN_PARAGRAPH.CENTER


def runs_of(cell):
    return [run for paragraph in cell.paragraphs for run in paragraph.runs]


def alignments(cell):
    return {paragraph.alignment for paragraph in cell.paragraphs}


def check_title(document):
    body = list(document.element.body.iterchildren())
    for index, element in enumerate(body):
        if element.tag == qn("w:p") and Paragraph(element, document).text == TITLE:
            title = Paragraph(element, document)
            expect("title centred", title.alignment, CENTRE)
            expect("title bold", [r.bold for r in title.runs], [True])
            expect("title size", title.runs[0].font.size, Pt(16))
            after = body[index + 1:index + 3]
            expect("after the title", [e.tag for e in after], [qn("w:p"), qn("w:tbl")])
            expect("empty paragraph after the title",
                   Paragraph(after[0], document).text, "")
            return
    failures.append("no title")


def check_widths(document, table):
    widths = [column.width.pt for column in table.columns]
    w = widths[0] - 80
    expected = [w + 80, w - 20, w - 60, w - 80, w - 80, w + 160]
    expect("widths", [round(x, 1) for x in widths], [round(x, 1) for x in expected])
    section = document.sections[-1]
    text_width = (section.page_width - section.left_margin - section.right_margin) / 12700
    if abs(sum(widths) - text_width) > 1:
        failures.append(f"table width {sum(widths)} is not the text width {text_width}")
    expect("orientation", section.orientation, WD_ORIENT.LANDSCAPE)


def check_heading(table):
    for column, heading in enumerate(HEADINGS):
        cell = table.cell(0, column)
        expect(f"heading {column + 1}", cell.text, heading)
        expect(f"heading {column + 1} bold", {r.bold for r in runs_of(cell)}, {True})
        expect(f"heading {column + 1} centred", alignments(cell), {CENTRE})


def repeated(row):
    properties = row._tr.trPr
    return properties is not None and properties.find(qn("w:tblHeader")) is not None


def kept(row):
    return all(bool(p.paragraph_format.keep_with_next) for cell in row.cells for p in cell.paragraphs)


def check_first_column(row, cell, names):
    text = cell.text
    runs = runs_of(cell)
    bold = {bool(r.bold) for r in runs}
    italic = {bool(r.italic) for r in runs}
    centred = alignments(cell) == {CENTRE}
    if text in names:
        expect(f"row {row} name", (bold, italic, centred), ({True}, {False}, False))
    elif text == "Общий раздел":
        expect(f"row {row} common section", (bold, italic, centred), ({False}, {True}, False))
    elif text.startswith(UNIT_ROWS):
        expect(f"row {row} unit", (bold, italic, centred), ({False}, {True}, True))
    elif text:
        expect(f"row {row} option", (bold, italic, centred), ({False}, {False}, False))


def check_rows(table, name):
    expect(f"{name}: repeated rows", [repeated(r) for r in table.rows], [True, True] + [False] * (len(table.rows) - 2))
    seen = []
    for row in range(1, len(table.rows)):
        cells = table.rows[row].cells
        check_first_column(row + 1, cells[0], [name])
        if cells[0].text == name:
            seen.append(row + 1)
        for column in range(1, 5):
            expect(f"row {row + 1} column {column + 1} centred", alignments(cells[column]), {CENTRE})
        expect(f"row {row + 1} column 6 centred", CENTRE in alignments(cells[5]), False)
        for cell in cells:
            for run in runs_of(cell):
                expect(f"row {row + 1} size", run.font.size, Pt(12))
        if cells[0].text.startswith(UNIT_ROWS) and row + 1 < len(table.rows):
            option = table.rows[row + 1].cells[4].text != ""
            expect(f"{name}: row {row + 1} kept with its first option", kept(table.rows[row]), option)
    expect(f"{name}: row of its name", seen, [2])


def main(path, names):
    document = open_document(path)
    check_title(document)
    parts = document.tables[-len(names):]
    for table, name in zip(parts, names):
        expect("columns", len(table.columns), 6)
        check_widths(document, table)
        check_heading(table)
        check_rows(table, name)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
