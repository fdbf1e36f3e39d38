"""Checks the systems specification table as python-docx reads it.

Usage: check_systems_specification.py <document.docx> planner|quick <rows per system, e.g. 4,3,2>
Checks the document's last tables, a part for each system, and its last section: orientation,
column widths, the two heading rows of each part (bold row 1, centred, the superscript "2" of
"м2"), repeated on every page the part runs onto, the system's name in column 1 of the second
without a line under it, the alignment of the data rows, the 12 pt text and column 1 of the data
rows merged into one empty cell. Prints every mismatch and exits 1 when there is one.
"""
import sys

from docx.enum.section import WD_ORIENT
from docx.oxml.ns import qn
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.shared import Pt

from report_checks import expect, failures, open_document, report

CENTER = WD_ALIGN_PARAGRAPH.CENTER
LEFT = (None, WD_ALIGN_PARAGRAPH.LEFT)


def text_width(section):
    return (section.page_width - section.left_margin - section.right_margin) / 12700


def expected_widths(mode, width):
    if mode == "planner":
        return [round(width) - 660, 40, 80, 60, 60, 60, 60, 120, 60, 60, 60]
    eighth = width / 8
    return [eighth, 40, 6 * eighth - 340, 120, 60, 60, 60, eighth]


def check_page_and_widths(document, table, mode):
    section = document.sections[-1]
    orientation = WD_ORIENT.LANDSCAPE if mode == "planner" else WD_ORIENT.PORTRAIT
    expect("orientation", section.orientation, orientation)
    widths = [column.width.pt for column in table.columns]
    expected = expected_widths(mode, text_width(section))
    if len(widths) != len(expected) or any(abs(a - b) > 0.06 for a, b in zip(widths, expected)):
        failures.append(f"widths: got {widths}, expected {expected}")
    if abs(sum(widths) - text_width(section)) > 0.6:
        failures.append(f"table width {sum(widths)} is not the text width {text_width(section)}")


def check_headings(table, mode):
    columns = len(table.columns)
    for column in range(columns):
        heading = table.cell(0, column)
        expect(f"heading {column + 1} bold", all(r.bold for r in heading.paragraphs[0].runs), True)
        for row in (0, 1):
            for paragraph in table.cell(row, column).paragraphs:
                expect(f"row {row + 1} column {column + 1} centred", paragraph.alignment, CENTER)
    if mode == "planner":
        runs = table.cell(1, 3).paragraphs[0].runs
        expect("м2 runs", [r.text for r in runs], ["м", "2"])
        expect("м2 superscript", [bool(r.font.superscript) for r in runs], [False, True])


def check_data_alignment(table, mode):
    centred = {1, 2, 4, 5, 6, 9, 10, 11} if mode == "planner" else {1, 2, 6, 7, 8}
    for row in range(2, len(table.rows)):
        for column in range(len(table.columns)):
            alignment = table.cell(row, column).paragraphs[0].alignment
            if column + 1 in centred:
                expect(f"row {row + 1} column {column + 1} centred", alignment, CENTER)
            elif alignment not in LEFT:
                failures.append(f"row {row + 1} column {column + 1}: got {alignment!r}, expected left")


def check_font_size(table):
    for row in table.rows:
        for cell in row.cells:
            for paragraph in cell.paragraphs:
                for run in paragraph.runs:
                    expect(f"size of {run.text!r}", run.font.size, Pt(12))


def repeated(row):
    properties = row._tr.trPr
    return properties is not None and properties.find(qn("w:tblHeader")) is not None


def border(cell, side):
    properties = cell._tc.tcPr
    borders = properties.find(qn("w:tcBorders")) if properties is not None else None
    line = borders.find(qn("w:" + side)) if borders is not None else None
    return line.get(qn("w:val")) if line is not None else None


def check_part(table, count, system):
    expect(f"system {system} rows", len(table.rows), 2 + count)
    expect(f"system {system} headings repeated", [repeated(r) for r in table.rows],
           [True, True] + [False] * count)
    expect(f"system {system} name", bool(table.cell(1, 0).text), True)
    expect(f"system {system} no line under the name", border(table.cell(1, 0), "bottom"), "nil")
    top = table.cell(2, 0)._tc
    for row in range(2, 2 + count):
        expect(f"system {system} row {row + 1} in its name's cell", table.cell(row, 0)._tc is top, True)
    expect(f"system {system} names' cell empty", table.cell(2, 0).text, "")


def main(path, mode, row_counts):
    document = open_document(path)
    parts = document.tables[-len(row_counts):]
    for system, (table, count) in enumerate(zip(parts, row_counts), 1):
        check_page_and_widths(document, table, mode)
        check_headings(table, mode)
        check_data_alignment(table, mode)
        check_font_size(table)
        check_part(table, count, system)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], [int(n) for n in sys.argv[3].split(",")]))
