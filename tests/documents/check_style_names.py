"""The named styles of several saved documents: short names by what the text is, one name one
formatting, and no name that says otherwise than its formatting.

Usage: check_style_names.py <docx> [<docx> ...]

Every style the documents define of their own (w:customStyle) is named "Отчёт: " followed by what
it formats, in at most 30 characters (what the editors' lists of styles show), so that the names
stay apart there; a name that stands in several documents has the same definition in each, and
no two definitions share a name. A name that states a size or an alignment states those its
style sets.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

from report_checks import expect, report

W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
SHOWN = 30
ALIGNMENTS = {"по центру": "center", "по правому краю": "right", "по ширине": "both", "по левому краю": "left"}


def own_styles(path):
    """(name, style element, definition as text) of each style the document defines of its own."""
    with zipfile.ZipFile(path) as package:
        root = ElementTree.fromstring(package.read("word/styles.xml"))
    for style in root.iter(W + "style"):
        if style.get(W + "customStyle") != "1":
            continue
        name = style.find(W + "name").get(W + "val")
        parts = [ElementTree.tostring(part, encoding="unicode") for part in style if part.tag != W + "name"]
        yield name, style, "".join(parts)


def setting(style, group, tag):
    properties = style.find(W + group)
    found = properties.find(W + tag) if properties is not None else None
    return found.get(W + "val") if found is not None else None


def check_stated(path, name, style):
    """The size and alignment a name states are those its style sets."""
    for stated in re.findall(r"(\d+(?:,\d+)?) пт", name):
        size = setting(style, "rPr", "sz")
        expect(f"{path}: size of {name!r}", size and float(size) / 2, float(stated.replace(",", ".")))
    for words, value in ALIGNMENTS.items():
        if words in name:
            expect(f"{path}: alignment of {name!r}", setting(style, "pPr", "jc"), value)


def main(paths):
    definitions = {}
    shown = {}
    for path in paths:
        for name, style, definition in own_styles(path):
            expect(f"{path}: {name!r} begins with the prefix", name.startswith("Отчёт: "), True)
            expect(f"{path}: {name!r} within {SHOWN} characters", len(name) <= SHOWN, True)
            check_stated(path, name, style)
            first = definitions.setdefault(name, (path, definition))
            expect(f"{name!r} in {path} as in {first[0]}", definition, first[1])
            other = shown.setdefault(name[:SHOWN], name)
            expect(f"names shown alike as {name[:SHOWN]!r}", other, name)
    expect("documents with styles of their own", len(definitions) > 0, True)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
