"""Checks a saved technical and commercial proposal as python-docx reads it.

Usage: check_proposal.py <document.docx> <model rows> <option rows> [fitted]; with "fitted" (a
document of the reports tab) the "№" column may have taken room from the others. Prints every
mismatch and exits 1 when there is one. The proposal is the last report of the document.
"""
import sys

from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.shared import Pt
from docx.table import Table
from docx.text.paragraph import Paragraph

from report_checks import expect, failures, open_document, report, expect_fitted_widths

TITLE = "Технико-коммерческое предложение № _________"
VALIDITY = "Срок действия предложения: _____ дней"
HEADINGS = ["№", "Наименование", "Модель", "Цена", "Кол-во", "Сумма"]
SIGNATURES = ["С уважением,", "Менеджер _____________________ ,", "Технический специалист _____________________ ."]
CENTRE = WD_ALIGN_PARAGRAPH.CENTER
LEFT = (None, WD_ALIGN_PARAGRAPH.LEFT)


def body_items(document):
    items = []
    for element in document.element.body.iterchildren():
        if element.tag.endswith("}p"):
            items.append(Paragraph(element, document._body))
        elif element.tag.endswith("}tbl"):
            items.append(Table(element, document._body))
    return items


def runs_of(cell):
    return [run for paragraph in cell.paragraphs for run in paragraph.runs]


def check_opening(items, title):
    paragraph = items[title]
    expect("title bold", [r.bold for r in paragraph.runs], [True])
    expect("title size", paragraph.runs[0].font.size, Pt(16))
    expect("title not centred", paragraph.alignment == CENTRE, False)
    validity = items[title + 1]
    expect("validity line", getattr(validity, "text", None), VALIDITY)
    if isinstance(validity, Paragraph):
        expect("validity bold", all(r.bold for r in validity.runs), True)
        expect("validity size", {r.font.size for r in validity.runs}, {Pt(12)})
        expect("validity italic part", "".join(r.text for r in validity.runs if r.italic), " дней")
    expect("one empty paragraph before the table", getattr(items[title + 2], "text", None), "")
    expect("table after it", isinstance(items[title + 3], Table), True)


def check_banner(table, row, text, italic, alignment):
    cells = table.rows[row].cells
    expect(f"row {row + 1} one cell", len({id(c._tc) for c in cells}), 1)
    expect(f"row {row + 1} spans the table", cells[0]._tc.grid_span, 6)
    cell = cells[0]
    if text.endswith("у.е."):
        expect(f"row {row + 1} text starts", cell.text.startswith(text[:-4]), True)
        expect(f"row {row + 1} text ends", cell.text.endswith(" у.е."), True)
    else:
        expect(f"row {row + 1} text", cell.text, text)
    for run in runs_of(cell):
        expect(f"row {row + 1} bold", run.bold, True)
        expect(f"row {row + 1} italic", bool(run.italic), italic)
    if alignment is not None:
        actual = cell.paragraphs[0].alignment
        expect(f"row {row + 1} alignment", actual in alignment, True)


def check_headings(table, row):
    cells = table.rows[row].cells
    expect(f"row {row + 1} headings", [c.text for c in cells], HEADINGS)
    for cell in cells:
        expect(f"row {row + 1} heading bold", [r.bold for r in runs_of(cell)], [True])
        expect(f"row {row + 1} heading centred", cell.paragraphs[0].alignment, CENTRE)


def check_item_rows(table, rows):
    for row in rows:
        cells = table.rows[row].cells
        expect(f"row {row + 1} six cells", len({id(c._tc) for c in cells}), 6)
        aligned = ["centre" if a == CENTRE else "left" if a in LEFT else str(a)
                   for a in (c.paragraphs[0].alignment for c in cells)]
        expect(f"row {row + 1} alignment", aligned, ["centre", "left", "left", "centre", "centre", "centre"])
        for cell in cells:
            for run in runs_of(cell):
                expect(f"row {row + 1} size", run.font.size, Pt(12))


def check_table(document, table, models, options, fitted):
    expect("table shape", (len(table.rows), len(table.columns)), (models + options + 10, 6))
    if len(table.rows) != models + options + 10:
        return
    section = document.sections[-1]
    text_width = section.page_width.pt - section.left_margin.pt - section.right_margin.pt
    widths = [round(column.width.pt, 2) for column in table.columns]
    part = [20, round(text_width) - 320, 120, 60, 60, 60]
    if fitted:
        # "№" takes room from the others.
        expect_fitted_widths("widths", widths, part, [0])
    else:
        expect("widths", widths, part)

    m, o = models, options
    check_banner(table, 0, "I. Основное оборудование", False, (CENTRE,))
    check_headings(table, 1)
    check_item_rows(table, range(2, m + 2))
    check_banner(table, m + 2, "Итого стоимость основного оборудования (включая НДС 18%)      у.е.", True, (CENTRE,))
    check_banner(table, m + 3, "II. Дополнительное оборудование", False, (CENTRE,))
    check_headings(table, m + 4)
    check_item_rows(table, range(m + 5, m + o + 5))
    check_banner(table, m + o + 5, "Итого стоимость дополнительного оборудования (включая НДС 18%)      у.е.", True,
                 (CENTRE,))
    check_banner(table, m + o + 6, "Всего по оборудованию:      у.е.", True, LEFT)
    check_banner(table, m + o + 7, "Монтаж, пуск и наладка:", True, None)
    check_banner(table, m + o + 8, "", True, None)
    check_banner(table, m + o + 9, "Всего по объекту:", True, None)


def check_signatures(items, table):
    after = [getattr(item, "text", "<table>") for item in items[table + 1:table + 9]]
    expect("after the table", after, ["", "", "", ""] + SIGNATURES + [""])


def main(path, models, options, fitted=False):
    document = open_document(path)
    items = body_items(document)
    titles = [i for i, item in enumerate(items) if isinstance(item, Paragraph) and item.text == TITLE]
    if not titles:
        failures.append("no proposal title")
    else:
        title = titles[-1]
        check_opening(items, title)
        if isinstance(items[title + 3], Table):
            check_table(document, items[title + 3], models, options, fitted)
            check_signatures(items, title + 3)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:] == ["fitted"]))
