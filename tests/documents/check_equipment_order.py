"""Checks a saved equipment order as python-docx reads it.

Usage: check_equipment_order.py <document.docx> <telephone> <fax> <item>...; every item is
"text|quantity" in the order of the items table. Prints every mismatch and exits 1 when there is
one.
"""
import sys

from docx.enum.section import WD_ORIENT
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.oxml.ns import qn
from docx.shared import Pt

from report_checks import expect, open_document, report, expect_fitted_widths

CENTRE = WD_ALIGN_PARAGRAPH.CENTER
NONE, THIN, THICK = "none", "thin", "2.25"


def grid(table):
    """The table's <w:tc> elements by row and grid column, merged cells repeated."""
    rows = []
    for tr in table._tbl.tr_lst:
        row = []
        for tc in tr.tc_lst:
            row += [tc] * tc.grid_span
        rows.append(row)
    return rows


def line(tc, side):
    properties = tc.tcPr
    borders = properties.find(qn("w:tcBorders")) if properties is not None else None
    edge = borders.find(qn("w:" + side)) if borders is not None else None
    if edge is None:
        return THIN
    if edge.get(qn("w:val")) == "nil":
        return NONE
    return THICK if edge.get(qn("w:sz")) == "18" else THIN


def continues(tc):
    """Whether the <w:tc> continues a cell merged down from the row above."""
    merge = tc.tcPr.find(qn("w:vMerge")) if tc.tcPr is not None else None
    return merge is not None and merge.get(qn("w:val")) in (None, "continue")


def outline(table, row, column):
    """Top, left, bottom and right line of the whole cell that holds grid cell (row, column),
    counted from 1: a cell merged down takes its top from its first row, its bottom from its last."""
    cells = grid(table)
    first = last = row - 1
    while continues(cells[first][column - 1]):
        first -= 1
    while last + 1 < len(cells) and continues(cells[last + 1][column - 1]):
        last += 1
    piece = cells[row - 1][column - 1]
    return [line(cells[first][column - 1], "top"), line(piece, "left"), line(cells[last][column - 1], "bottom"),
            line(piece, "right")]


def widths(table):
    return [round(column.width.pt, 2) for column in table.columns]


def runs_of(cell):
    return [run for paragraph in cell.paragraphs for run in paragraph.runs]


def look(cell):
    """(bold, size in points, centred, centred vertically) of a cell's text."""
    runs = runs_of(cell)
    bold = {bool(r.bold) for r in runs}
    sizes = {r.font.size.pt if r.font.size else None for r in runs}
    centred = {p.alignment for p in cell.paragraphs} == {CENTRE}
    v_align = cell._tc.tcPr.find(qn("w:vAlign"))
    middle = v_align is not None and v_align.get(qn("w:val")) == "center"
    return bold, sizes, centred, middle


def same_cell(table, first, second):
    return table.cell(*first)._tc is table.cell(*second)._tc


def check_body(document):
    kinds = [element.tag.split("}")[1] for element in document.element.body.iterchildren()]
    kinds = [kind for kind in kinds if kind != "sectPr"]
    expect("body", kinds[:9], ["tbl", "p", "tbl", "p", "tbl", "p", "tbl", "p", "tbl"])
    expect("gaps are empty", {p.text for p in document.paragraphs}, {""})
    section = document.sections[0]
    expect("orientation", section.orientation, WD_ORIENT.PORTRAIT)
    expect("margins", {round(m.pt) for m in (section.top_margin, section.bottom_margin, section.left_margin,
                                             section.right_margin)}, {40})
    expect("tables", len(document.tables), 5)


def check_heading(table):
    expect("heading widths", widths(table), [200, 115, 200])
    expect("picture merged", same_cell(table, (0, 0), (2, 0)), True)
    expect("order word merged", same_cell(table, (0, 1), (2, 1)), True)
    expect("picture", len(table.cell(0, 0)._tc.xpath(".//pic:pic")), 1)
    expect("picture centred", look(table.cell(0, 0))[2:], (True, True))
    expect("order word", table.cell(0, 1).text, "З А К А З")
    expect("order word look", look(table.cell(0, 1)), ({True}, {18.0}, True, True))
    expect("dealer", table.cell(0, 2).text, "ДИЛЕР")
    expect("dealer look", look(table.cell(0, 2)), ({True}, {14.0}, True, True))
    expect("dealer name merged", same_cell(table, (1, 2), (2, 2)), True)
    name_mark = table.cell(1, 2).paragraphs[0]._p.find(qn("w:pPr"))
    size = name_mark.find(qn("w:rPr")).find(qn("w:sz")).get(qn("w:val")) if name_mark is not None else None
    expect("dealer name size", size, "20")
    expect("picture lines", outline(table, 1, 1), [NONE, NONE, NONE, NONE])
    expect("order word lines", outline(table, 3, 2), [NONE, NONE, NONE, THICK])
    expect("dealer lines", outline(table, 1, 3), [THICK, THICK, THIN, THICK])
    expect("dealer name lines", outline(table, 3, 3), [THIN, THICK, THICK, THICK])


def check_contact(table, telephone, fax):
    # "Число", "Месяц" and "тел/факс" take room from the others.
    expect_fitted_widths("contact widths", widths(table), [30, 40, 50, 20, 50, 103, 20, 50, 150], [0, 1, 7])
    texts = [[table.cell(row, column).text for column in range(9)] for row in range(5)]
    expect("contact row 1", texts[0], ["Заказ №", "Заказ №", "", "", "Менеджеру Вормак:", "Менеджеру Вормак:", "",
                                       "От отв. исполнителя:", "От отв. исполнителя:"])
    expect("contact row 2", texts[1], ["Число", "Месяц", "Год", "", "", "", "", "", ""])
    for row, (label, value, own) in enumerate(zip(["тел", "факс", "e-mail"], [telephone, fax, ""],
                                                 ["тел/факс", "e-mail", "Подпись"])):
        expect(f"contact row {row + 3}", texts[row + 2][3:], ["", label, value, "", own, ""])
    expect("date merged", same_cell(table, (2, 0), (4, 2)), True)
    expect("order number look", look(table.cell(0, 0))[:3], ({True}, {12.0}, True))
    expect("manager look", look(table.cell(0, 4))[:3], ({True}, {12.0}, True))
    expect("telephone look", look(table.cell(2, 5))[:3], ({False}, {10.0}, True))
    expect("spacer lines", [outline(table, row, 4) for row in (1, 5)], [[NONE, THICK, NONE, THICK]] * 2)
    expect("spacer 2 lines", outline(table, 3, 7), [NONE, THICK, NONE, THICK])
    expect("date labels lines", outline(table, 2, 3), [THIN, THIN, THICK, THICK])
    expect("manager name lines", outline(table, 2, 5), [THIN, THICK, THICK, THICK])
    expect("fax lines", outline(table, 4, 6), [THIN, THIN, THIN, THICK])
    expect("signature lines", outline(table, 5, 9), [THIN, THIN, THICK, THICK])


def check_request(table):
    expect("request widths", widths(table), [295, 20, 200])
    expect("request", table.cell(0, 0).text, "Просим произвести поставку оборудования.")
    expect("request look", look(table.cell(0, 0)), ({True}, {12.0}, True, True))
    expect("payment merged", same_cell(table, (1, 0), (2, 0)), True)
    expect("payment", table.cell(1, 0).text, "При наличии товара на складе в Москве, гарантируем оплату "
                                             "заказанного оборудования в течение 7 календарных дней.")
    expect("payment look", look(table.cell(1, 0)), ({False}, {10.0}, True, True))
    expect("internal number merged", same_cell(table, (0, 2), (1, 2)), True)
    expect("internal number label", table.cell(2, 2).text, "внутр. № Вормак")
    expect("request lines", outline(table, 1, 1), [THICK, THICK, NONE, THICK])
    expect("spacer lines", outline(table, 2, 2), [NONE, THICK, NONE, THICK])
    expect("internal number lines", outline(table, 3, 3), [NONE, THICK, THICK, THICK])


def check_items(table, items):
    expect("items widths", widths(table), [40, 135, 120, 70, 150])
    headings = ["№", "Номер по каталогу", "Наименование оборудования", "Кол. шт.", "Дата поставки"]
    expect("items headings", [cell.text for cell in table.rows[0].cells], headings)
    for column in range(5):
        expect(f"heading {column + 1} look", look(table.cell(0, column)), ({True}, {12.0}, True, True))
    rows = [[cell.text for cell in row.cells] for row in table.rows[1:]]
    expected = [[str(n + 1), "", item.split("|")[0], item.split("|")[1], ""] for n, item in enumerate(items)]
    expect("items", rows, expected)
    if rows:
        expect("item size", look(table.cell(1, 2))[1], {10.0})
    last = len(table.rows)
    expect("items top left", outline(table, 1, 1), [THICK, THICK, THIN, THIN])
    expect("items bottom right", outline(table, last, 5), [THIN, THIN, THICK, THICK])
    expect("items inside", outline(table, 2, 3), [THIN, THIN, THIN, THIN])


def check_signature(table):
    expect("signature widths", widths(table), [296, 110, 110])
    expect("signature headings", [cell.text for cell in table.rows[0].cells], ["Дополнения:", "Менеджер Вормак", "Дата"])
    expect("signature row", [cell.text for cell in table.rows[1].cells], ["", "Подпись", ""])
    expect("signature heading look", look(table.cell(0, 1)), ({True}, {12.0}, True, True))
    expect("signature row height", table.rows[1].height, Pt(70))
    expect("signature lines", [outline(table, 1, 2), outline(table, 2, 1)],
           [[THICK, THICK, THIN, THICK], [THIN, THICK, THICK, THICK]])


def main(path, telephone, fax, items):
    document = open_document(path)
    check_body(document)
    if len(document.tables) == 5:
        heading, contact, request, item_table, signature = document.tables
        check_heading(heading)
        check_contact(contact, telephone, fax)
        check_request(request)
        check_items(item_table, items)
        check_signature(signature)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]))
