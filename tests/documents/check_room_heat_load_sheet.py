"""Checks room heat-load sheets as python-docx reads them.

Usage: check_room_heat_load_sheet.py <document.docx> <number of sheets>
The document ends with that many sheets, each of four tables (header, room, design parameters,
calculation) in a portrait section of its own. Checks, sheet by sheet: the title right under the
header table, both lines centred, and the room table right after it; the room table's widths,
lines, bold text, alignment and raised unit digits; the headings after the first two tables and
the empty paragraph after the third; the parameter table's widths, merges, bold first row and
alignment; the calculation table's widths, every merged cell, bold heading rows, 8 pt text,
horizontal and vertical alignment and labels. Prints every mismatch and exits 1 when there is
one.
"""
import sys

from docx.enum.section import WD_ORIENT
from docx.enum.table import WD_CELL_VERTICAL_ALIGNMENT
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.oxml.ns import qn
from docx.shared import Pt
from docx.table import Table
from docx.text.paragraph import Paragraph

from report_checks import expect, failures, open_document, report

CENTER = WD_ALIGN_PARAGRAPH.CENTER
LEFT = (None, WD_ALIGN_PARAGRAPH.LEFT)
RIGHT = WD_ALIGN_PARAGRAPH.RIGHT
TITLE = ["Расчет тепловой нагрузки помещения", "по методике фирмы ВОРМАК"]

# Merged cells of the calculation table: first row, first column, last row, last column (from 1).
CALCULATION_SPANS = [
    (1, 1, 1, 8), (2, 3, 2, 4), (2, 5, 2, 6), (2, 7, 2, 8), (3, 1, 6, 1), (3, 5, 6, 5), (3, 7, 6, 7),
    (7, 1, 10, 1), (7, 5, 20, 5), (7, 7, 20, 7), (11, 1, 14, 1), (15, 1, 18, 1), (21, 1, 21, 2), (22, 1, 22, 2),
    (22, 5, 22, 7), (23, 1, 23, 2), (23, 3, 23, 8), (24, 1, 24, 2), (24, 3, 24, 8), (25, 1, 25, 6), (25, 8, 28, 9),
    (26, 1, 26, 6), (27, 1, 27, 6), (28, 1, 28, 6),
] + [(row, 3, row, 4) for row in range(3, 21)]

CALCULATION_LABELS = {
    (1, 1): "Расчет", (1, 9): "Результат", (2, 1): "Источник", (2, 2): "Расположение,\nразмеры",
    (2, 3): "A\nПлощадь, м2", (2, 5): "B", (2, 7): "C", (2, 9): "A * B * C",
    (3, 1): "Остекление (солнечная\nрадиация)", (3, 5): "Удельная\nтепловая\nнагрузка, Вт/м2",
    (3, 7): "Коэфф.\nотражения", (7, 1): "Остекление\n(теплопередача)",
    (7, 5): "Коэф.тепло-\nпроводности,\nВт/(м2*С)", (7, 7): "Разность\nтемператур, С", (11, 1): "Стены наружные",
    (15, 1): "Смежные стены", (19, 1): "Потолок", (20, 1): "Пол", (21, 1): "Приток наружного воздуха",
    (21, 3): "Расход\nвоздуха,\nм3/ч", (21, 5): "Коэф.\nучитывающий\nплот.воздуха",
    (21, 7): "Разность\nэнтальпий,\nкДж/кг", (22, 1): "Люди", (22, 3): "Кол-во",
    (22, 5): "Tеплопритоки на 1 человека, Вт", (23, 1): "Освещение", (23, 3): "Теплопритоки, Вт",
    (24, 1): "Электрооборудование", (24, 3): "Теплопритоки, Вт",
    (25, 1): "Максимальная полная тепловая нагрузка, Вт:", (25, 8): "Подпись эксперта:",
    (26, 1): "Максимальная явная тепловая нагрузка, Вт:",
    (27, 1): "Расчетная полная тепловая нагрузка, Вт:\n(с учетом неоднородности тепловой нагрузки и инерции стен)",
    (28, 1): "Расчетная явная тепловая нагрузка, Вт:\n(с учетом неоднородности тепловой нагрузки и инерции стен)",
}

# Centred cells (row: columns, from 1); every other cell is left-aligned.
CENTRED = {1: range(1, 10), 2: range(1, 10), 21: [4, 6, 8, 9], 22: [4, 8, 9], 23: [9], 24: [9],
           25: [7], 26: [7], 27: [7], 28: [7]}
CENTRED.update({row: [2, 3, 4, 6, 8, 9] for row in range(3, 21)})
VERTICALLY_CENTRED = {(2, c) for c in range(1, 10)} | {
    (3, 1), (7, 1), (11, 1), (15, 1), (3, 5), (3, 7), (7, 5), (7, 7), (21, 1), (21, 4), (21, 6), (21, 8), (21, 9),
    (26, 7)}


def near(what, actual, expected):
    if len(actual) != len(expected) or any(abs(a - b) > 0.06 for a, b in zip(actual, expected)):
        failures.append(f"{what}: got {actual}, expected {expected}")


def widths(table):
    return [column.width.pt for column in table.columns]


def borders(cell):
    found = cell._tc.tcPr.find(qn("w:tcBorders"))
    result = {}
    if found is not None:
        for side in ("top", "left", "bottom", "right"):
            node = found.find(qn("w:" + side))
            if node is not None:
                result[side] = node.get(qn("w:val"))
    return result


def owner_map(rows, columns, spans):
    owners = {(r, c): (r, c) for r in range(1, rows + 1) for c in range(1, columns + 1)}
    for top, left, bottom, right in spans:
        for r in range(top, bottom + 1):
            for c in range(left, right + 1):
                owners[(r, c)] = (top, left)
    return owners


def check_merges(what, table, spans):
    rows, columns = len(table.rows), len(table.columns)
    owners = owner_map(rows, columns, spans)
    for (r, c), (top, left) in owners.items():
        tc = table.cell(r - 1, c - 1)._tc
        expect(f"{what} cell ({r}, {c}) in ({top}, {left})", tc is table.cell(top - 1, left - 1)._tc, True)
        for other in ((r + 1, c), (r, c + 1)):
            if other in owners and owners[other] != (top, left):
                expect(f"{what} cells ({r}, {c}) and {other} apart", tc is table.cell(other[0] - 1, other[1] - 1)._tc,
                       False)


def sizes_and_bold(table):
    for row_index, row in enumerate(table.rows):
        for cell in row.cells:
            for paragraph in cell.paragraphs:
                for run in paragraph.runs:
                    yield row_index + 1, run


def text_width(section):
    return (section.page_width - section.left_margin - section.right_margin) / 12700


def check_title_and_headings(body, tables):
    """The title under the header table, the headings after the room and parameter tables."""
    elements = list(body.iterchildren())
    position = {id(t._tbl): elements.index(t._tbl) for t in tables}
    header, room, parameters, calculation = (position[id(t._tbl)] for t in tables)
    title = [Paragraph(e, None) for e in elements[header + 1:header + 3]]
    expect("title lines", [p.text for p in title], TITLE)
    for line in title:
        expect(f"{line.text} centred", line.alignment, CENTER)
        expect(f"{line.text} bold 16 pt", [(bool(r.bold), r.font.size) for r in line.runs], [(True, Pt(16))])
    expect("room table right after the title", room, header + 3)
    for table_place, heading, next_table in ((room, "РАСЧЕТНЫЕ ПАРАМЕТРЫ", parameters),
                                             (parameters, "РАСЧЕТНАЯ ТАБЛИЦА", calculation)):
        paragraph = Paragraph(elements[table_place + 1], None)
        expect("heading", paragraph.text, heading)
        expect(f"{heading} bold", [bool(r.bold) for r in paragraph.runs], [True])
        expect(f"table right after {heading}", next_table, table_place + 2)
    after = Paragraph(elements[calculation + 1], None)
    expect("empty paragraph after the calculation table", after.text, "")


def check_room_table(table, section):
    expect("room table shape", (len(table.rows), len(table.columns)), (2, 5))
    first = text_width(section) / 5
    w = round(first)
    near("room table widths", widths(table), [first, 2 * w - 20, w / 2, w + 20, w / 2])
    for r in range(2):
        for c in range(5):
            cell = table.cell(r, c)
            lines = borders(cell)
            expect(f"room ({r + 1}, {c + 1}) no side lines", (lines.get("left"), lines.get("right")), ("nil", "nil"))
            if r == 0:
                expect(f"room ({r + 1}, {c + 1}) no top line", lines.get("top"), "nil")
            expect(f"room ({r + 1}, {c + 1}) bottom line", lines.get("bottom"), "nil" if c == 2 else None)
            alignment = cell.paragraphs[0].alignment
            if c in (1, 4):
                expect(f"room ({r + 1}, {c + 1}) right", alignment, RIGHT)
            elif alignment not in LEFT:
                failures.append(f"room ({r + 1}, {c + 1}) {alignment!r}, expected left")
    for row, run in sizes_and_bold(table):
        expect(f"room {run.text!r} bold 10 pt", (bool(run.bold), run.font.size), (True, Pt(10)))
    for r, digit in ((0, "2"), (1, "3")):
        runs = table.cell(r, 4).paragraphs[0].runs
        expect(f"unit digit {digit}", (runs[-1].text, bool(runs[-1].font.superscript)), (digit, True))
        expect(f"value before {digit}", any(run.font.superscript for run in runs[:-1]), False)


def check_parameters(table):
    expect("parameters shape", (len(table.rows), len(table.columns)), (7, 3))
    near("parameters widths", widths(table), [100, 200, 100])
    check_merges("parameters", table, [(1, 1, 1, 2), (2, 1, 4, 1), (5, 1, 7, 1)])
    for row, run in sizes_and_bold(table):
        expect(f"parameters {run.text!r} bold 10 pt", (bool(run.bold), run.font.size), (row == 1, Pt(10)))
    for r in range(7):
        for c in range(3):
            alignment = table.cell(r, c).paragraphs[0].alignment
            if c == 2 or (c == 0 and r > 0):
                expect(f"parameters ({r + 1}, {c + 1}) centred", alignment, CENTER)
            elif alignment not in LEFT:
                failures.append(f"parameters ({r + 1}, {c + 1}) {alignment!r}, expected left")


def check_calculation(table, section):
    expect("calculation shape", (len(table.rows), len(table.columns)), (28, 9))
    last = text_width(section) / 9
    w = round(last)
    d = w - 40
    near("calculation widths", widths(table), [w + 2 * d, w + d, 40, 40, w + d, 40, w + d, 40, last])
    check_merges("calculation", table, CALCULATION_SPANS)
    for (r, c), text in CALCULATION_LABELS.items():
        expect(f"calculation label ({r}, {c})", table.cell(r - 1, c - 1).text, text)
    for row, run in sizes_and_bold(table):
        expect(f"calculation {run.text!r} bold 8 pt in row {row}", (bool(run.bold), run.font.size),
               (row <= 2, Pt(8)))
    owners = owner_map(28, 9, CALCULATION_SPANS)
    for (r, c), owner in owners.items():
        if owner != (r, c):
            continue
        cell = table.cell(r - 1, c - 1)
        for paragraph in cell.paragraphs:
            if c in CENTRED.get(r, ()):
                expect(f"calculation ({r}, {c}) centred", paragraph.alignment, CENTER)
            elif paragraph.alignment not in LEFT:
                failures.append(f"calculation ({r}, {c}) {paragraph.alignment!r}, expected left")
        vertical = cell.vertical_alignment == WD_CELL_VERTICAL_ALIGNMENT.CENTER
        expect(f"calculation ({r}, {c}) vertically centred", vertical, (r, c) in VERTICALLY_CENTRED)


def main(path, sheets):
    document = open_document(path)
    tables = document.tables
    expect("enough tables", len(tables) >= 4 * sheets, True)
    expect("sections", len(document.sections) >= sheets, True)
    for sheet in range(sheets):
        first = len(tables) - 4 * (sheets - sheet)
        header, room, parameters, calculation = tables[first:first + 4]
        section = document.sections[len(document.sections) - sheets + sheet]
        expect(f"sheet {sheet + 1} portrait", section.orientation, WD_ORIENT.PORTRAIT)
        check_title_and_headings(document.element.body, [header, room, parameters, calculation])
        check_room_table(room, section)
        check_parameters(parameters)
        check_calculation(calculation, section)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2])))
