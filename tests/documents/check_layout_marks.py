"""Layout marks of a saved document that keep its parts together, as a reader of it sees them.

Usage: check_layout_marks.py <docx> order-headings | closing-kept

order-headings: the heading row of the order's items table (the row that begins with "№" and
"Номер по каталогу") is marked to repeat at the top of every page, and no other row is.
closing-kept: "С уважением," and "Менеджер …" are kept with the paragraph after them,
"Технический специалист …" is not.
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
    kept = {}
    for paragraph in document.paragraphs:
        for start in ("С уважением,", "Менеджер", "Технический специалист"):
            if paragraph.text.startswith(start):
                kept[start] = bool(paragraph.paragraph_format.keep_with_next)
    expect("kept with the next", kept,
           {"С уважением,": True, "Менеджер": True, "Технический специалист": False})


def main(path, mode):
    document = open_document(path)
    {"order-headings": check_order_headings, "closing-kept": check_closing_kept}[mode](document)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
