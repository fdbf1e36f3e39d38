"""The named styles of several saved documents: one name, one formatting, and the name says it.

Usage: check_style_names.py <docx> [<docx> ...]

Every style the documents define of their own (w:customStyle) is named "Отчёт: " followed by what
it formats ("абзац", "текст ячейки" or "знаки") and its settings; a name that stands in several
documents has the same definition in each. The settings a name states agree with its definition:
the font size, bold, italic and, for paragraph styles, the alignment.
"""
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

from report_checks import expect, report

W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
KINDS = {"paragraph": ("абзац", "текст ячейки"), "character": ("знаки",)}
ALIGNMENTS = {"center": "по центру", "right": "по правому краю", "both": "по ширине"}


def own_styles(path):
    """(name, type, definition as text) of each style the document defines of its own."""
    with zipfile.ZipFile(path) as package:
        root = ElementTree.fromstring(package.read("word/styles.xml"))
    for style in root.iter(W + "style"):
        if style.get(W + "customStyle") != "1":
            continue
        name = style.find(W + "name").get(W + "val")
        parts = [ElementTree.tostring(part, encoding="unicode") for part in style if part.tag != W + "name"]
        yield name, style.get(W + "type"), style, "".join(parts)


def stated_settings(name):
    """What the name says after its prefix: the kind and the list of settings."""
    prefix = "Отчёт: "
    if not name.startswith(prefix):
        return None, []
    kind, *settings = name[len(prefix):].split(", ")
    return kind, settings


def check_agreement(path, name, kind, style):
    """The size, bold, italic and alignment the name states are those the style sets."""
    fonts = style.find(W + "rPr")
    size = fonts.find(W + "sz").get(W + "val") if fonts is not None and fonts.find(W + "sz") is not None else None
    _, settings = stated_settings(name)
    stated_size = settings[0].replace(" пт", "").replace(",", ".") if settings else None
    expect(f"{path}: size of {name!r}", size and float(size) / 2, stated_size and float(stated_size))
    for tag, word in (("b", "полужирный"), ("i", "курсив")):
        expect(f"{path}: {word} in {name!r}", fonts is not None and fonts.find(W + tag) is not None,
               word in settings)
    if kind == "paragraph":
        alignment = style.find(W + "pPr").find(W + "jc").get(W + "val")
        expect(f"{path}: alignment of {name!r}", ALIGNMENTS.get(alignment), next(
            (word for word in settings if word in ALIGNMENTS.values()), None))


def main(paths):
    seen = {}
    for path in paths:
        for name, kind, style, definition in own_styles(path):
            stated_kind, _ = stated_settings(name)
            expect(f"{path}: what {name!r} formats", stated_kind in KINDS.get(kind, ()), True)
            if stated_kind in KINDS.get(kind, ()):
                check_agreement(path, name, kind, style)
            first = seen.setdefault(name, (path, definition))
            expect(f"{name!r} in {path} as in {first[0]}", definition, first[1])
    expect("documents with styles of their own", len(seen) > 0, True)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
