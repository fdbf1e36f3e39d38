"""Checks a document of a quick edition's reports tab as python-docx reads it.

Usage: check_quick_report.py <document.docx> pelora|qtmax <unit row> [attachment item ...]
The unit row is the expected start of the first unit row of the systems specification report,
its cells joined by "|", the first the system's name, which stands over its rows in the second
heading row (empty: the document has no such report). Checks the cover letter's
edition texts and its list of attachments, which must be exactly the items; that report's 8
columns, headings and unit rows, the outdoor row holding the sum of its units'
capacities; and the manufacturer of the edition in the options specification when there is one.
Prints every mismatch and exits 1 when there is one.
"""
import os
import re
import sys
from decimal import Decimal

import docx

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "documents"))
import check_cover_letter as letter  # noqa: E402

# The texts in which the two quick editions' letters differ, and their manufacturer word.
EDITIONS = {
    "pelora": {
        "introduction": "оборудования компании PELORA - признанного во всем мире",
        "dealer": ("дистрибьютора оборудования PELORA на территории", "на базе программы pelora_quick."),
        "manufacturer": "Pelora",
    },
    "qtmax": {
        "introduction": "оборудования японской компании SORAMI TAVRO Ltd. - признанного во всем мире",
        "dealer": ("дистрибьютора оборудования SORAMI на территории",
                   "на базе программного комплекса QT MAX PLANNER."),
        "manufacturer": "Sorami",
    },
}
PLANNER_ITEMS = (": Таблица воздухообменов.", ": Сводная таблица расчета тепловой нагрузки.",
                 ": Расчет тепловой нагрузки помещений.")
HEADINGS = ["Система", "№", "Поме-\nщение", "Тип блока", "Модель\nблока", "Холодо-\nпроизв.\nполная",
            "Холодо-\nпроизв.\nявная", "Тепло-\nпроизв.\nномин."]
KILOWATTS = ["", "", "", "", "", "кВт", "кВт", "кВт"]
CAPACITY = re.compile(r"^\d+(,\d)?$")

failures = letter.failures
expect = letter.expect


def check_letter(document, edition, items):
    paragraphs, _ = letter.letter_paragraphs(document)
    letter.check_attachments(paragraphs, items)
    texts = [p.text for p in paragraphs]
    texts_of_all = "\n".join(p.text for p in document.paragraphs)
    for item in PLANNER_ITEMS:
        expect(f"planner item {item!r} in the document", item in texts_of_all, False)
    texts_of_edition = EDITIONS[edition]
    expect("introduction of the edition", any(texts_of_edition["introduction"] in t for t in texts), True)
    middle, end = texts_of_edition["dealer"]
    dealer = [t for t in texts if t.startswith("Наша фирма является авторизованным дилером")]
    expect("one dealer paragraph", len(dealer), 1)
    if dealer:
        expect("dealer paragraph names the brand", middle in dealer[0], True)
        expect("dealer paragraph ends with the program", dealer[0].endswith(end), True)


def row_texts(table, row):
    return [cell.text for cell in table.rows[row].cells]


def systems_specification(document):
    for table in document.tables:
        if len(table.rows) > 0 and row_texts(table, 0)[1:] == HEADINGS[1:]:
            return table
    return None


def check_systems_specification(document, unit_row):
    table = systems_specification(document)
    if not unit_row:
        expect("systems specification", table is None, True)
        return
    if table is None:
        failures.append("no systems specification with the quick editions' headings")
        return
    expect("columns", len(table.columns), 8)
    expect("headings", row_texts(table, 0), HEADINGS)
    name, *expected_start = unit_row.split("|")
    expect("row 2", row_texts(table, 1), [name] + KILOWATTS[1:])
    rows = [row_texts(table, row) for row in range(2, len(table.rows))]
    units = [row for row in rows if row[1].isdigit()]
    if not units:
        failures.append("no unit row")
        return
    expect("first unit row", units[0][1:len(expected_start) + 1], expected_start)
    for row in units:
        expect(f"capacities of {row}", all(CAPACITY.match(text) for text in row[5:8]), True)
    outdoor = [row for row in rows if row[3] == "Наружный блок"]
    expect("one outdoor row", len(outdoor), 1)
    if outdoor:
        total = sum(Decimal(row[5].replace(",", ".")) for row in units)
        expect("outdoor row's capacity", Decimal(outdoor[0][5].replace(",", ".")), total)


def check_manufacturer(document, edition):
    cells = {cell.text for table in document.tables for row in table.rows for cell in row.cells}
    if "Проиизв." not in cells:
        return
    for name, texts in EDITIONS.items():
        expect(f"manufacturer {texts['manufacturer']} listed", texts["manufacturer"] in cells, name == edition)


def main(path, edition, unit_row, items):
    document = docx.Document(path)
    check_letter(document, edition, items)
    check_systems_specification(document, unit_row)
    check_manufacturer(document, edition)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]))
