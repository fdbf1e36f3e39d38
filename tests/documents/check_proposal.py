"""Checks a saved technical and commercial proposal as python-docx reads it.

Usage: check_proposal.py <document.docx> <model rows> <option rows> [fitted]; with "fitted" (a
document of the reports tab) the "№" column may have taken room from the others. Prints every
mismatch and exits 1 when there is one. The proposal is the last report of the document. Its
prices stand in two tables of one width, one point apart: section I, and section II with the
totals and, in a last row without lines, the signature lines; each repeats its own title and
headings and keeps its last item row on the page of its subtotal, and section II keeps its
subtotal and totals with the signature lines.
"""
import sys

from docx.enum.text import WD_ALIGN_PARAGRAPH, WD_LINE_SPACING
from docx.oxml.ns import qn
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


def repeated(row):
    properties = row._tr.trPr
    return properties is not None and properties.find(qn("w:tblHeader")) is not None


def check_widths(document, tables, fitted):
    """The tables keep one set of widths: the Part's, or with "fitted" those with room moved to "№"."""
    section = document.sections[-1]
    text_width = section.page_width.pt - section.left_margin.pt - section.right_margin.pt
    widths = [[round(column.width.pt, 2) for column in table.columns] for table in tables]
    expect("the tables of one width", widths[1:], [widths[0]] * (len(widths) - 1))
    part = [20, round(text_width) - 320, 120, 60, 60, 60]
    if fitted:
        # "№" takes room from the others.
        expect_fitted_widths("widths", widths[0], part, [0])
    else:
        expect("widths", widths[0], part)


def check_section(table, rows, title):
    """A section's title and headings open its table and repeat on every page it runs onto."""
    expect(f"{title} rows repeated", [repeated(r) for r in table.rows], [True, True] + [False] * (rows - 2))
    check_banner(table, 0, title, False, (CENTRE,))
    check_headings(table, 1)


def check_joint(main, paragraph):
    """The paragraph between the tables is as low as a paragraph can be, with no space around it,
    and no line is drawn twice: section I's last row draws none under it. That row and the
    paragraph are kept with section II's first rows, so that the row never ends a page alone."""
    expect("between the tables", getattr(paragraph, "text", None), "")
    if not isinstance(paragraph, Paragraph):
        return
    layout = paragraph.paragraph_format
    expect("joint line", (layout.line_spacing, layout.line_spacing_rule), (Pt(0.05), WD_LINE_SPACING.EXACTLY))
    expect("joint space", (layout.space_before, layout.space_after), (Pt(0), Pt(0)))
    expect("joint kept with the next", bool(layout.keep_with_next), True)
    size = paragraph._p.pPr.find(qn("w:rPr")).find(qn("w:sz"))
    expect("joint font size", size is not None and size.get(qn("w:val")), "2")
    last = main.rows[-1].cells[0]
    borders = last._tc.tcPr.find(qn("w:tcBorders"))
    bottom = borders.find(qn("w:bottom")) if borders is not None else None
    expect("no line under section I", bottom is not None and bottom.get(qn("w:val")), "nil")
    expect("section I's last row kept", all(p.paragraph_format.keep_with_next for p in last.paragraphs), True)


def kept(row):
    return all(bool(p.paragraph_format.keep_with_next) for cell in row.cells for p in cell.paragraphs)


def check_last_row_kept(table, subtotal):
    """A section's last item row stays on the page of its subtotal."""
    if subtotal > 2:
        expect(f"row {subtotal} kept with the subtotal", kept(table.rows[subtotal - 1]), True)


def check_closing(extra, options):
    """Section II's subtotal and the totals under it are kept with the signature lines, which stand
    after four empty lines in the last row, one cell without lines but the one above it."""
    o = options
    check_banner(extra, o + 3, "Всего по оборудованию:      у.е.", True, LEFT)
    check_banner(extra, o + 4, "Монтаж, пуск и наладка:", True, None)
    check_banner(extra, o + 5, "", True, None)
    check_banner(extra, o + 6, "Всего по объекту:", True, None)
    expect("closing rows kept", [kept(r) for r in extra.rows[o + 2:o + 7]], [True] * 5)
    last = extra.rows[-1].cells
    expect("signature row one cell", len({id(c._tc) for c in last}), 1)
    expect("signature lines", [p.text for p in last[0].paragraphs], ["", "", "", ""] + SIGNATURES)
    borders = last[0]._tc.tcPr.find(qn("w:tcBorders"))
    lines = {side: borders.find(qn("w:" + side)).get(qn("w:val")) for side in ("left", "right", "bottom")} \
        if borders is not None else {}
    expect("signature row lines", lines, {"left": "nil", "right": "nil", "bottom": "nil"})


def check_tables(document, main, joint, extra, models, options, fitted):
    m, o = models, options
    expect("tables' shape", [(len(t.rows), len(t.columns)) for t in (main, extra)], [(m + 3, 6), (o + 8, 6)])
    if len(main.rows) != m + 3 or len(extra.rows) != o + 8:
        return
    check_widths(document, (main, extra), fitted)
    check_joint(main, joint)

    check_section(main, m + 3, "I. Основное оборудование")
    check_item_rows(main, range(2, m + 2))
    check_last_row_kept(main, m + 2)
    check_banner(main, m + 2, "Итого стоимость основного оборудования (включая НДС 18%)      у.е.", True, (CENTRE,))
    check_section(extra, o + 8, "II. Дополнительное оборудование")
    check_item_rows(extra, range(2, o + 2))
    check_last_row_kept(extra, o + 2)
    check_banner(extra, o + 2, "Итого стоимость дополнительного оборудования (включая НДС 18%)      у.е.", True,
                 (CENTRE,))
    check_closing(extra, o)


def main(path, models, options, fitted=False):
    document = open_document(path)
    items = body_items(document)
    titles = [i for i, item in enumerate(items) if isinstance(item, Paragraph) and item.text == TITLE]
    if not titles:
        failures.append("no proposal title")
    else:
        title = titles[-1]
        check_opening(items, title)
        tables = items[title + 3:title + 6:2]
        if all(isinstance(table, Table) for table in tables) and len(tables) == 2:
            check_tables(document, tables[0], items[title + 4], tables[1], models, options, fitted)
            expect("after the table", [getattr(item, "text", "<table>") for item in items[title + 6:]], [""])
        else:
            failures.append("no two tables, one paragraph apart, after the opening")
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:] == ["fitted"]))
