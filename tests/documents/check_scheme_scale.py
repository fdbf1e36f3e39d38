"""The scale of the scheme pictures of a saved document, measured in the package.

Usage: check_scheme_scale.py <docx> <smallest points a pixel> <number of scheme pictures>

Every picture of the body outside a table (the logos stand in the header tables) is printed at
no fewer points a pixel than the smallest scale: its extent in the document XML against the
width of its PNG in the package.
"""
import struct
import sys
import zipfile
import xml.etree.ElementTree as ET

from report_checks import expect, failures, report

W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
WP = "{http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing}"
A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
R = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
REL = "{http://schemas.openxmlformats.org/package/2006/relationships}"


def png_width(data):
    return struct.unpack(">I", data[16:20])[0]


def main(path, smallest, count):
    package = zipfile.ZipFile(path)
    body = ET.fromstring(package.read("word/document.xml")).find(W + "body")
    targets = {r.get("Id"): r.get("Target")
               for r in ET.fromstring(package.read("word/_rels/document.xml.rels")).iter(REL + "Relationship")}
    found = 0
    for paragraph in body.findall(W + "p"):
        for inline in paragraph.iter(WP + "inline"):
            extent = int(inline.find(WP + "extent").get("cx")) / 12700
            blip = next(inline.iter(A + "blip")).get(R + "embed")
            pixels = png_width(package.read("word/" + targets[blip]))
            found += 1
            if extent / pixels < smallest - 1e-6:
                failures.append(f"picture {found}: {extent / pixels:.3f} pt a pixel")
    expect("scheme pictures", found, count)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], float(sys.argv[2]), int(sys.argv[3])))
