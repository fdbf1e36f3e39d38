"""Layout marks of a saved document that keep its parts together, as a reader of it sees them.

Usage: check_layout_marks.py <docx> order-headings | closing-kept | signature-kept | rows-whole [<docx> ...]

order-headings: the heading row of the order's items table (the row that begins with "№" and
"Номер по каталогу") is marked to repeat at the top of every page, and no other row is.
closing-kept: the proposal's signature lines ("С уважением,", "Менеджер …", "Технический
специалист …") stand in the last row of its last table, and every row from section II's subtotal
down to them is kept with the next.
signature-kept: every paragraph of the order's last item row, the empty paragraph after the items
table and the first row of the signature table ("Дополнения:", "Менеджер Вормак", "Дата") is kept
with the next, so that the two signature rows stay together on a page with the last item.
rows-whole: no row of any table of the documents may be split over two pages.
"""
import sys

from docx.oxml.ns import qn

from report_checks import expect, open_document, report


def repeated(row):
    properties = row._tr.trPr
    return properties is not None and properties.find(qn("w:tblHeader")) is not None


def check_order_headings(document):
    tables = [t for t in document.tables if [c.text for c in t.rows[0].cells][:2] == ["№", "Номер по каталогу"]]
    expect("items tables", len(tables), 1)
    for table in tables:
        expect("rows repeated", [repeated(r) for r in table.rows], [True] + [False] * (len(table.rows) - 1))


def check_closing_kept(document):
    signed = [t for t in document.tables if "Технический специалист" in t.rows[-1].cells[0].text]
    expect("tables closed by the signature lines", len(signed), 1)
    if len(signed) != 1:
        return
    rows = signed[0].rows
    lines = [p.text.split(" ")[0] for p in rows[-1].cells[0].paragraphs if p.text]
    expect("signature lines", lines, ["С", "Менеджер", "Технический"])
    subtotal = [i for i, r in enumerate(rows) if r.cells[0].text.startswith("Итого стоимость дополнительного")]
    expect("kept down to the signature lines", [row_kept(r) for r in rows[subtotal[0]:-1]] if subtotal else None,
           [True] * (len(rows) - 1 - subtotal[0]) if subtotal else [])


def row_kept(row):
    return all(bool(p.paragraph_format.keep_with_next) for cell in row.cells for p in cell.paragraphs)


def check_signature_kept(document):
    items = [t for t in document.tables if [c.text for c in t.rows[0].cells][:2] == ["№", "Номер по каталогу"]]
    signatures = [t for t in document.tables if t.rows[0].cells[0].text == "Дополнения:"]
    expect("items and signature tables", (len(items), len(signatures)), (1, 1))
    if len(items) != 1 or len(signatures) != 1:
        return
    expect("last item row kept", row_kept(items[0].rows[-1]), True)
    gap = items[0]._tbl.getnext()
    expect("gap kept", gap is not None and gap.pPr is not None and bool(gap.pPr.keepNext_val), True)
    expect("signature row 1 kept", row_kept(signatures[0].rows[0]), True)


def check_rows_whole(document, name):
    split = 0
    for table in document.tables:
        for row in table.rows:
            properties = row._tr.trPr
            split += properties is None or properties.find(qn("w:cantSplit")) is None
    expect(f"{name}: rows that may split", split, 0)


def main(path, mode, others):
    if mode == "rows-whole":
        for name in [path] + others:
            check_rows_whole(open_document(name), name)
        return report()
    document = open_document(path)
    {"order-headings": check_order_headings, "closing-kept": check_closing_kept,
     "signature-kept": check_signature_kept}[mode](document)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
