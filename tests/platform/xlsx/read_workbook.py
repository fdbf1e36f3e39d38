#!/usr/bin/env python3
"""Prints what openpyxl reads from the first worksheet of a workbook, one line per item:
a cell that holds a value as "<cell>\t<type>\t<value>" (type "s" text, "n" number), with
"\tbold" appended when its font is bold; a merged range as "merged\t<range>". Cells in row
order. Exits with an error when the file is no workbook."""
import sys

import openpyxl


def value_text(value):
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    return str(value)


def main(path):
    sheet = openpyxl.load_workbook(path).worksheets[0]
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            line = f"{cell.coordinate}\t{cell.data_type}\t{value_text(cell.value)}"
            if cell.font is not None and cell.font.b:
                line += "\tbold"
            print(line)
    for merged in sheet.merged_cells.ranges:
        print(f"merged\t{merged}")


if __name__ == "__main__":
    main(sys.argv[1])
