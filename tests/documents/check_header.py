"""Checks two report header blocks as python-docx reads them.

Usage: check_header.py <document.docx>; prints every mismatch and exits 1 when there is one.
The first block is portrait and titled "Первый", the second landscape and titled "Второй".
"""
import sys

from docx.enum.section import WD_ORIENT
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.shared import Pt

from report_checks import expect, failures, open_document, report


def check_table(index, table):
    expect(f"table {index} shape", (len(table.rows), len(table.columns)), (4, 3))
    labels = ["Проект:", "Заказчик:", "Исполнитель:", "Дата:"]
    values = ["Офис на Ленина", "ООО Ромашка", "ИП Иванов", "14 декабря 2026 г."]
    for row in range(4):
        label = table.cell(row, 1)
        value = table.cell(row, 2)
        expect(f"table {index} label {row}", label.text, labels[row])
        expect(f"table {index} value {row}", value.text, values[row])
        expect(f"table {index} label {row} bold", [r.bold for r in label.paragraphs[0].runs], [True])
        expect(f"table {index} value {row} bold", [r.bold for r in value.paragraphs[0].runs], [True])
        expect(f"table {index} label size", label.paragraphs[0].runs[0].font.size, Pt(14))
        expect(f"table {index} logo cell {row} is merged", table.cell(row, 0)._tc is table.cell(0, 0)._tc, True)
    logo = table.cell(0, 0).paragraphs[0]
    expect(f"table {index} logo centred", logo.alignment, WD_ALIGN_PARAGRAPH.CENTER)
    expect(f"table {index} logo picture", len(logo._p.xpath(".//pic:pic")), 1)
    widths = [round(c.width.pt) if c.width is not None else None for c in table.columns]
    expect(f"table {index} widths 1-2", widths[:2], [100, 100])


def check_title(document, text):
    for index, paragraph in enumerate(document.paragraphs):
        if paragraph.text == text:
            expect(f"{text} bold", [r.bold for r in paragraph.runs], [True])
            expect(f"{text} size", paragraph.runs[0].font.size, Pt(16))
            before = document.paragraphs[index - 2:index]
            expect(f"two empty paragraphs before {text}", [p.text for p in before], ["", ""])
            return paragraph
    failures.append(f"no title {text!r}")
    return None


def main(path):
    document = open_document(path)
    expect("tables", len(document.tables), 2)
    for index, table in enumerate(document.tables):
        check_table(index + 1, table)
    first = check_title(document, "Первый")
    if first is not None:
        expect("first title centred", first.alignment, WD_ALIGN_PARAGRAPH.CENTER)
    check_title(document, "Второй")
    expect("orientations", [s.orientation for s in document.sections], [WD_ORIENT.PORTRAIT, WD_ORIENT.LANDSCAPE])
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
