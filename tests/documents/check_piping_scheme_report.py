"""Checks the piping scheme sections of a document as python-docx reads it.

Usage: check_piping_scheme_report.py <document.docx> <systems as JSON>
The JSON is a list, one object per system in order: "name", "units" (false: the section ends
with "Нет подобранных блоков."), "picture" (the path of the system's scheme as drawn in colour,
"" when it has none) and "charge" (the expected charge line, "" for none). The last sections of
the document are these systems' sections. Checks each section's orientation, its header table,
its paragraphs, fonts and alignment, and that its picture is inline at its size in pixels taken
as points, holds only black and white, and is black exactly where the drawing is not white.
Prints every mismatch and exits 1 when there is one.
"""
import json
import struct
import sys
import zlib

from docx.enum.section import WD_ORIENT
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.oxml.ns import qn
from docx.shared import Pt
from docx.table import Table
from docx.text.paragraph import Paragraph

from report_checks import expect, failures, open_document, report

TITLE = "Схема трубопровода"
NO_UNITS = "Нет подобранных блоков."
NOTE = ("Примечание: в случае отсутствия на местном рынке труб диаметрам 25.4, 31.8, 38.1 или 44.5 возможна "
        "их замена. Правила замены приведены в каталоге оборудования TR40-07.03.02_110923 на странице 74.")
EMU_PER_POINT = 12700


# --- PNG reading, enough for the pictures Qt writes -------------------------------------------

CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(data, height, stride, bpp):
    rows = []
    previous = bytearray(stride)
    position = 0
    for _ in range(height):
        kind = data[position]
        line = bytearray(data[position + 1:position + 1 + stride])
        position += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            upper_left = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + paeth(left, up, upper_left)) & 0xFF
        rows.append(line)
        previous = line
    return rows


def read_png(blob):
    """Width, height and the rows of (r, g, b) pixels of a non-interlaced PNG."""
    if blob[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    position, idat, palette = 8, b"", []
    while position < len(blob):
        length, kind = struct.unpack(">I4s", blob[position:position + 8])
        chunk = blob[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"PLTE":
            palette = [tuple(chunk[i:i + 3]) for i in range(0, len(chunk), 3)]
        elif kind == b"IDAT":
            idat += chunk
    if interlace:
        raise ValueError("interlaced PNG")
    channels = CHANNELS[colour]
    bits = depth * channels
    stride = (width * bits + 7) // 8
    rows = unfilter(zlib.decompress(idat), height, stride, max(1, bits // 8))
    pixels = []
    for line in rows:
        row = []
        for x in range(width):
            if depth < 8:
                value = (line[x * depth // 8] >> (8 - depth - (x * depth) % 8)) & ((1 << depth) - 1)
                samples = [value]
            else:
                step = depth // 8
                samples = [int.from_bytes(line[(x * channels + k) * step:(x * channels + k + 1) * step], "big")
                           for k in range(channels)]
            if colour == 3:
                row.append(palette[samples[0]])
            elif colour in (0, 4):
                grey = samples[0] * 255 // ((1 << depth) - 1)
                row.append((grey, grey, grey))
            else:
                scale = (1 << depth) - 1
                row.append(tuple(s * 255 // scale for s in samples[:3]))
        pixels.append(row)
    return width, height, pixels


# --- the document -------------------------------------------------------------------------------

def sections_of(document):
    """The body's tables and paragraphs, section by section."""
    sections, current = [], []
    for element in document.element.body.iterchildren():
        if element.tag == qn("w:tbl"):
            current.append(Table(element, document._body))
        elif element.tag == qn("w:p"):
            current.append(Paragraph(element, document._body))
            if element.find(qn("w:pPr") + "/" + qn("w:sectPr")) is not None:
                sections.append(current)
                current = []
    sections.append(current)
    return sections


def inline_pictures(paragraph):
    return paragraph._p.xpath(".//wp:inline")


def check_picture(document, section, inline, expected_path, name):
    extent = inline.find(qn("wp:extent"))
    blip = inline.xpath(".//a:blip")[0]
    blob = document.part.related_parts[blip.get(qn("r:embed"))].blob
    width, height, shown = read_png(blob)
    text_width = section.page_width - section.left_margin - section.right_margin
    text_height = section.page_height - section.top_margin - section.bottom_margin
    # Its pixels taken as points, scaled down (keeping its proportions) to the text width and to
    # the room the rest of its section leaves on the page.
    cx, cy = int(extent.get("cx")), int(extent.get("cy"))
    scale = cx / (width * EMU_PER_POINT)
    expect(f"{name} picture proportions", abs(cy - height * scale * EMU_PER_POINT) <= 1, True)
    expect(f"{name} picture not enlarged", scale <= 1.0 + 1e-9, True)
    expect(f"{name} picture within the text width", cx <= text_width, True)
    expect(f"{name} picture leaves room on the page", cy < text_height, True)
    colours = {pixel for row in shown for pixel in row}
    if not colours <= {(0, 0, 0), (255, 255, 255)}:
        failures.append(f"{name} picture holds other colours than black and white: {sorted(colours)[:5]}")
    with open(expected_path, "rb") as file:
        drawn_width, drawn_height, drawn = read_png(file.read())
    expect(f"{name} picture size", (width, height), (drawn_width, drawn_height))
    if (width, height) != (drawn_width, drawn_height):
        return
    for y in range(height):
        for x in range(width):
            black = shown[y][x] != (255, 255, 255)
            if black != (drawn[y][x] != (255, 255, 255)):
                failures.append(f"{name} picture pixel ({x}, {y}) is {'black' if black else 'white'}")
                return


def sizes(paragraph):
    return {run.font.size for run in paragraph.runs}


def check_section(document, section, blocks, system):
    name = f"system {system['name']!r}"
    expect(f"{name} orientation", section.orientation, WD_ORIENT.PORTRAIT)
    if not blocks or not isinstance(blocks[0], Table):
        failures.append(f"{name}: the section does not start with the header table")
        return
    expect(f"{name} header table", (len(blocks[0].rows), len(blocks[0].columns)), (4, 3))
    paragraphs = [block for block in blocks[1:] if isinstance(block, Paragraph)]
    texts = [p.text for p in paragraphs]
    head = ["", "", TITLE, "", "Система:   " + system["name"]]
    if system["units"]:
        expected = head + ["", "", system["charge"], "", NOTE]
    else:
        expected = head + [NO_UNITS]
    expect(f"{name} paragraphs", texts, expected)
    if texts != expected:
        return
    title = paragraphs[2]
    expect(f"{name} title", ([bool(r.bold) for r in title.runs], sizes(title), title.alignment),
           ([True], {Pt(16)}, WD_ALIGN_PARAGRAPH.CENTER))
    expect(f"{name} system line size", sizes(paragraphs[4]), {Pt(12)})
    expect(f"{name} system line alignment", paragraphs[4].alignment in (None, WD_ALIGN_PARAGRAPH.LEFT), True)
    pictures = [inline for p in paragraphs for inline in inline_pictures(p)]
    if not system["units"]:
        expect(f"{name} no-units line size", sizes(paragraphs[5]), {Pt(12)})
        expect(f"{name} pictures", len(pictures), 0)
        return
    expect(f"{name} pictures", len(pictures), 1 if system["picture"] else 0)
    if system["picture"] and pictures:
        expect(f"{name} picture paragraph", len(inline_pictures(paragraphs[5])), 1)
        check_picture(document, section, pictures[0], system["picture"], name)
    if system["charge"]:
        expect(f"{name} charge line size", sizes(paragraphs[7]), {Pt(12)})
    expect(f"{name} note size", sizes(paragraphs[9]), {Pt(10)})


def main(path, systems):
    document = open_document(path)
    sections = sections_of(document)
    if len(sections) < len(systems):
        failures.append(f"{len(sections)} sections for {len(systems)} systems")
    else:
        first = len(sections) - len(systems)
        for offset, system in enumerate(systems):
            check_section(document, document.sections[first + offset], sections[first + offset], system)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], json.loads(sys.argv[2])))
