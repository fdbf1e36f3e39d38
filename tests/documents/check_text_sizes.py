"""No text of the saved documents is set smaller than 8 pt (pictures hold no text).

Usage: check_text_sizes.py <docx> [<docx> ...]

The size of every run that holds text, in the body and in every table cell, is read as a reader
of the document sees it: its own, else its character style's, else its paragraph style's (with
the styles they are based on), else the document's default. The document is read as a stream, so
that documents of a thousand pages are checked in seconds.
"""
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

from report_checks import expect, report

W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
SMALLEST = 8


def own_size(properties):
    size = properties.find(W + "sz") if properties is not None else None
    return float(size.get(W + "val")) / 2 if size is not None else None


def style_sizes(root):
    """The font size each style sets or takes from the styles it is based on, and the default."""
    default = own_size(root.find(f"{W}docDefaults/{W}rPrDefault/{W}rPr")) or 10
    styles = {style.get(W + "styleId"): style for style in root.iter(W + "style")}

    def size_of(style_id, depth=0):
        style = styles.get(style_id)
        if style is None or depth > 20:
            return None
        found = own_size(style.find(W + "rPr"))
        based = style.find(W + "basedOn")
        return found if found is not None else size_of(based.get(W + "val"), depth + 1) if based is not None else None

    return {style_id: size_of(style_id) for style_id in styles}, default


def smaller_texts(path):
    with zipfile.ZipFile(path) as package:
        sizes, default = style_sizes(ElementTree.fromstring(package.read("word/styles.xml")))
        found = set()
        paragraph_size = default
        with package.open("word/document.xml") as document:
            for event, element in ElementTree.iterparse(document, events=("start", "end")):
                if event == "end" and element.tag == W + "pStyle":
                    paragraph_size = sizes.get(element.get(W + "val")) or default
                elif event == "end" and element.tag == W + "r":
                    text = "".join(t.text or "" for t in element.iter(W + "t"))
                    properties = element.find(W + "rPr")
                    size = own_size(properties)
                    style = properties.find(W + "rStyle") if properties is not None else None
                    if size is None and style is not None:
                        size = sizes.get(style.get(W + "val"))
                    size = size if size is not None else paragraph_size
                    if text.strip() and size < SMALLEST:
                        found.add((text[:20], size))
                    element.clear()
                elif event == "end" and element.tag == W + "p":
                    paragraph_size = default
                    element.clear()
    return sorted(found)


def main(paths):
    for path in paths:
        expect(f"{path}: texts under {SMALLEST} pt", smaller_texts(path)[:10], [])
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
