"""Checks the printed size of the logo in the first header table of a saved document.

Usage: check_logo_size.py <document.docx> <width pt> <height pt>; prints a mismatch and exits 1
when the logo has another size or does not fit the 100 pt logo column.
"""
import sys

from report_checks import expect, open_document, report


def main(path, width, height):
    document = open_document(path)
    cell = document.tables[0].cell(0, 0)
    pictures = cell._tc.xpath(".//wp:inline/wp:extent")
    expect("logo pictures", len(pictures), 1)
    if pictures:
        size = (int(pictures[0].get("cx")) / 12700, int(pictures[0].get("cy")) / 12700)
        expect("logo size in pt", size, (width, height))
        expect("logo within its column", size[0] <= document.tables[0].columns[0].width.pt, True)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], float(sys.argv[2]), float(sys.argv[3])))
