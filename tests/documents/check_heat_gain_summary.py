"""Checks the heat-gain summary table as python-docx reads it.

Usage: check_heat_gain_summary.py <document.docx> <number of rooms>
Checks the document's last table and last section: landscape page, the title, N + 4 rows of 19
equal columns, the merged heading cells, the upward "Площадь", the units with their raised
characters, bold and centred heading and totals rows, the alignment of the room rows and the
10 pt text. Prints every mismatch and exits 1 when there is one.
"""
import sys

from docx.enum.section import WD_ORIENT
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.oxml.ns import qn
from docx.shared import Pt

from report_checks import expect, failures, open_document, report

CENTER = WD_ALIGN_PARAGRAPH.CENTER
LEFT = (None, WD_ALIGN_PARAGRAPH.LEFT)
TITLE = "Сводная таблица расчета теплопоступления"

ROW_1 = ["№", "Наименование\nпомещения", "Площадь", "Условия в\nпомещении", None, "Внешние\nусловия", None,
         "Люди", None, None, "Освещ.", "Солн.\nрадиа.", "Обор.", "Ограж-\nдения", "Вентиляция", None, None,
         "Итого", None]
ROW_2 = [None, None, None, "Темп.", "Влаж.", "Темп.", "Влаж.", "Кол-во", "Полн.", "Явные", "Полн.", "Полн.",
         "Полн.", "Полн.", "Расход", "Полн.", "Явные", "Полн.", "Явные"]
# Row 3: the runs of each unit cell with their superscript flags.
UNITS = {2: [("м", False), ("2", True)], 3: [("o", True), ("C", False)], 4: [("%", False)],
         5: [("o", True), ("C", False)], 6: [("%", False)], 14: [("м", False), ("3", True), ("/ч", False)]}
KILOWATT_COLUMNS = [8, 9, 10, 11, 12, 13, 15, 16, 17, 18]
# Row-1 cells over two or three columns (from 0).
GROUPS = [(3, 4), (5, 6), (7, 9), (14, 16), (17, 18)]


def same(table, a, b):
    return table.cell(*a)._tc is table.cell(*b)._tc


def check_page_and_title(document):
    section = document.sections[-1]
    expect("orientation", section.orientation, WD_ORIENT.LANDSCAPE)
    titles = [p for p in document.paragraphs if p.text == TITLE]
    expect("title paragraphs", len(titles), 1)
    if titles:
        expect("title centred", titles[0].alignment, CENTER)
        expect("title bold", all(r.bold for r in titles[0].runs), True)


def check_shape(document, table, rooms):
    expect("shape", (len(table.rows), len(table.columns)), (rooms + 4, 19))
    section = document.sections[-1]
    width = (section.page_width - section.left_margin - section.right_margin) / 12700 / 19
    widths = [column.width.pt for column in table.columns]
    if any(abs(w - width) > 0.06 for w in widths):
        failures.append(f"widths {widths}, expected all {width}")


def check_merges(table):
    for column in range(3):
        expect(f"column {column + 1} rows 1-2 merged", same(table, (0, column), (1, column)), True)
        expect(f"column {column + 1} row 3 apart", same(table, (1, column), (2, column)), False)
    for first, last in GROUPS:
        for column in range(first + 1, last + 1):
            expect(f"row 1 columns {first + 1}-{column + 1} merged", same(table, (0, first), (0, column)), True)
        expect(f"row 2 under group {first + 1} apart", same(table, (0, first), (1, first)), False)
    for column in range(10, 14):
        expect(f"row 1 column {column + 1} alone", same(table, (0, column), (0, column + 1)), False)
        expect(f"row 1-2 column {column + 1} apart", same(table, (0, column), (1, column)), False)
    direction = table.cell(0, 2)._tc.tcPr.find(qn("w:textDirection"))
    expect("Площадь upward", None if direction is None else direction.get(qn("w:val")), "btLr")


def check_heading_texts(table):
    for column in range(19):
        if ROW_1[column] is not None:
            expect(f"row 1 column {column + 1}", table.cell(0, column).text, ROW_1[column])
        if ROW_2[column] is not None:
            expect(f"row 2 column {column + 1}", table.cell(1, column).text, ROW_2[column])
    for column, runs in UNITS.items():
        actual = [(r.text, bool(r.font.superscript)) for r in table.cell(2, column).paragraphs[0].runs]
        expect(f"row 3 column {column + 1} runs", actual, runs)
    for column in KILOWATT_COLUMNS:
        expect(f"row 3 column {column + 1}", table.cell(2, column).text, "кВт")


def check_format(table):
    last = len(table.rows) - 1
    for row_index, row in enumerate(table.rows):
        for column, cell in enumerate(row.cells):
            for paragraph in cell.paragraphs:
                alignment = paragraph.alignment
                if row_index in (0, 1, last) or column != 1:
                    expect(f"row {row_index + 1} column {column + 1} centred", alignment, CENTER)
                elif alignment not in LEFT:
                    failures.append(f"row {row_index + 1} column 2: got {alignment!r}, expected left")
                for run in paragraph.runs:
                    expect(f"size of {run.text!r}", run.font.size, Pt(10))
                    expect(f"bold of {run.text!r} in row {row_index + 1}", bool(run.bold), row_index in (0, 1, last))
    expect("totals label", table.cell(last, 1).text, "Итого")


def main(path, rooms):
    document = open_document(path)
    table = document.tables[-1]
    check_page_and_title(document)
    check_shape(document, table, rooms)
    check_merges(table)
    check_heading_texts(table)
    check_format(table)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2])))
