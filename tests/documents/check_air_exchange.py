"""Checks every air-exchange table of a document as python-docx reads it.

Usage: check_air_exchange.py <document.docx> <number of rooms> [fitted]
With "fitted" (a document of the reports tab, whose columns are fitted to their words) the
columns may differ from the Part's widths as far as room goes to the columns that need it.
An air-exchange table is a table of 8 columns whose cell (1, 2) reads "Наименование помещения".
Checks its portrait section, its shape, the column widths, every merged cell cell by cell, the
header texts with their superscript digits, the alignment and weight of every cell, the 12 pt
text, the running numbers, supply equal to exhaust and the totals as the sums of the rows.
Prints every mismatch and exits 1 when there is one (or when there is no such table).
"""
import sys

from docx.enum.section import WD_ORIENT
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.oxml.ns import qn
from docx.shared import Pt

from report_checks import expect, failures, open_document, report, expect_fitted_widths

CENTER = WD_ALIGN_PARAGRAPH.CENTER
RIGHT = WD_ALIGN_PARAGRAPH.RIGHT
LEFT = (None, WD_ALIGN_PARAGRAPH.LEFT)

TOP = ["№", "Наименование помещения", "Площадь помещения", "Объём помещения", "Кол-во человек",
       "Воздухообмен", "Воздухообмен", "Примечание"]
SECOND = {6: "Приток", 7: "Вытяжка"}
# Row 3: column -> (runs, superscript flags).
UNITS = {
    3: (["м", "2"], [False, True]),
    4: (["м", "3"], [False, True]),
    6: (["м", "3", "/час"], [False, True, False]),
    7: (["м", "3", "/час"], [False, True, False]),
}


def sections_of_tables(document):
    """The section index of every table of the body, in order."""
    sections = []
    section = 0
    for element in document.element.body.iterchildren():
        if element.tag == qn("w:tbl"):
            sections.append(section)
        elif element.tag == qn("w:p") and element.find(qn("w:pPr") + "/" + qn("w:sectPr")) is not None:
            section += 1
    return sections


def owner(row, column, last_row):
    """The top-left grid cell (row, column counted from 0) of the cell that covers the grid cell."""
    if row in (0, 1) and column in (0, 1, 2, 3, 4, 7):
        return (0, column)
    if row == 0 and column == 6:
        return (0, 5)
    if row == last_row and column == 1:
        return (last_row, 0)
    return (row, column)


def check_merges(table, name):
    last_row = len(table.rows) - 1
    grid = [(r, c) for r in range(len(table.rows)) for c in range(8)]
    elements = {place: table.cell(*place)._tc for place in grid}
    for a in grid:
        for b in grid:
            if b <= a:
                continue
            same = elements[a] is elements[b]
            expected = owner(*a, last_row) == owner(*b, last_row)
            if same != expected:
                failures.append(f"{name}: cells {a} and {b} {'are' if same else 'are not'} one cell")


def check_widths(table, section, name, fitted):
    text_width = (section.page_width - section.left_margin - section.right_margin) / 12700
    w = text_width / 8
    eighths = round(w * 8) / 8
    expected = [20, 2 * eighths - 20] + [w] * 6
    widths = [column.width.pt for column in table.columns]
    if fitted:
        # "№", "помещения" and "Примечание" take room from the others.
        expect_fitted_widths(f"{name} widths", widths, expected, [0, 2, 3, 7])
    elif len(widths) != 8 or any(abs(a - b) > 0.06 for a, b in zip(widths, expected)):
        failures.append(f"{name} widths: got {widths}, expected {expected}")


def alignment_of(cell):
    return {p.alignment for p in cell.paragraphs}


def runs_of(cell):
    return [r for p in cell.paragraphs for r in p.runs]


def check_header(table, name):
    for column in range(8):
        cell = table.cell(0, column)
        expect(f"{name} row 1 column {column + 1}", cell.text, TOP[column])
        expect(f"{name} row 1 column {column + 1} paragraphs", len(cell.paragraphs), 1)
        expect(f"{name} row 1 column {column + 1} centred", alignment_of(cell), {CENTER})
    for column, text in SECOND.items():
        cell = table.cell(1, column - 1)
        expect(f"{name} row 2 column {column}", cell.text, text)
        expect(f"{name} row 2 column {column} centred", alignment_of(cell), {CENTER})
    for column in range(1, 9):
        cell = table.cell(2, column - 1)
        if column in UNITS:
            texts, raised = UNITS[column]
            runs = runs_of(cell)
            expect(f"{name} row 3 column {column} runs", [r.text for r in runs], texts)
            expect(f"{name} row 3 column {column} superscript", [bool(r.font.superscript) for r in runs], raised)
            expect(f"{name} row 3 column {column} centred", alignment_of(cell), {CENTER})
        else:
            expect(f"{name} row 3 column {column}", cell.text, "")
            if not alignment_of(cell) <= set(LEFT):
                failures.append(f"{name} row 3 column {column}: not left-aligned")
    for row in range(3):
        for column in range(8):
            for run in runs_of(table.cell(row, column)):
                expect(f"{name} header {run.text!r} bold", bool(run.bold), False)


def number(text):
    return float(text.replace(",", "."))


def check_rooms(table, rooms, name):
    sums = [0.0] * 5
    for k in range(1, rooms + 1):
        row = 2 + k
        texts = [table.cell(row, column).text for column in range(8)]
        expect(f"{name} room {k} number", texts[0], str(k))
        expect(f"{name} room {k} supply equals exhaust", texts[5], texts[6])
        expect(f"{name} room {k} note", texts[7], "")
        for column in range(8):
            expect(f"{name} room {k} column {column + 1} centred", alignment_of(table.cell(row, column)), {CENTER})
        for i in range(5):
            sums[i] += number(texts[2 + i])
    return sums


def check_totals(table, sums, name):
    row = len(table.rows) - 1
    total = table.cell(row, 0)
    expect(f"{name} totals label", total.text, "Итого:")
    expect(f"{name} totals label right-aligned", alignment_of(total), {RIGHT})
    expect(f"{name} totals label bold", [bool(r.bold) for r in runs_of(total)], [True])
    for column in range(2, 8):
        cell = table.cell(row, column)
        expect(f"{name} totals column {column + 1} centred", alignment_of(cell), {CENTER})
        expect(f"{name} totals column {column + 1} bold", all(r.bold for r in runs_of(cell)), True)
    texts = [table.cell(row, column).text for column in range(2, 8)]
    expect(f"{name} totals supply equals exhaust", texts[3], texts[4])
    expect(f"{name} totals note", texts[5], "")
    for i in range(5):
        if abs(number(texts[i]) - sums[i]) > 1e-9:
            failures.append(f"{name} totals column {i + 3}: {texts[i]} is not the sum {sums[i]}")


def check_font_size(table, name):
    for row in table.rows:
        for cell in row.cells:
            for run in runs_of(cell):
                expect(f"{name} size of {run.text!r}", run.font.size, Pt(12))


def is_air_exchange(table):
    return len(table.columns) == 8 and table.cell(0, 1).text == "Наименование помещения"


def main(path, rooms, fitted=False):
    document = open_document(path)
    places = sections_of_tables(document)
    found = [(i, t) for i, t in enumerate(document.tables) if is_air_exchange(t)]
    if not found:
        failures.append("no air-exchange table")
    for index, table in found:
        name = f"table {index + 1}"
        section = document.sections[places[index]]
        expect(f"{name} orientation", section.orientation, WD_ORIENT.PORTRAIT)
        expect(f"{name} shape", (len(table.rows), len(table.columns)), (rooms + 4, 8))
        if len(table.rows) != rooms + 4:
            continue
        check_widths(table, section, name, fitted)
        check_merges(table, name)
        check_header(table, name)
        check_totals(table, check_rooms(table, rooms, name), name)
        check_font_size(table, name)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]), sys.argv[3:] == ["fitted"]))
