"""Opens a .docx for the checks with the formatting of its named styles written onto each paragraph and run.

python-docx reports only what is written on a paragraph or run itself (alignment, size, bold);
the writer keeps repeated formatting in named styles instead. open_document() writes each
paragraph's and run's style settings out onto it, in memory, where the paragraph or run does not
set them itself, so that the checks read the formatting as a reader of the document sees it.
Bold and italic turn over between a paragraph style and a character style, as Word has them.
"""
import copy

import docx
from docx.oxml.ns import qn

TOGGLES = (qn("w:b"), qn("w:i"))


def _style_chain(styles, style_id):
    """The style of the id and the styles it is based on, nearest first."""
    chain = []
    while style_id in styles and len(chain) < 20:
        style = styles[style_id]
        chain.append(style)
        based_on = style.find(qn("w:basedOn"))
        style_id = based_on.get(qn("w:val")) if based_on is not None else None
    return chain


def _properties(chain, group):
    """Each property of the group (w:pPr or w:rPr) the styles set, the nearest one's."""
    found = {}
    for style in chain:
        properties = style.find(group)
        if properties is None:
            continue
        for child in properties:
            found.setdefault(child.tag, child)
    return found


def _is_on(element):
    if element is None:
        return False
    return element.get(qn("w:val"), "true") not in ("0", "false", "off")


def _fill(target, properties, skip=()):
    """Adds copies of the properties the target does not set itself."""
    present = {child.tag for child in target}
    for tag, element in properties.items():
        if tag not in present and tag not in skip:
            target.append(copy.deepcopy(element))


def _child(parent, tag):
    """The parent's properties element (w:pPr, w:rPr), added first where it has none."""
    node = parent.find(tag)
    if node is None:
        node = parent.makeelement(tag, {})
        parent.insert(0, node)
    return node


def _write_out_run(run, paragraph_font, styles):
    properties = _child(run, qn("w:rPr"))
    style = properties.find(qn("w:rStyle"))
    font = _properties(_style_chain(styles, style.get(qn("w:val")) if style is not None else None), qn("w:rPr"))
    for toggle in TOGGLES:
        if properties.find(toggle) is None and _is_on(font.get(toggle)) != _is_on(paragraph_font.get(toggle)):
            properties.append(properties.makeelement(toggle, {}))
    _fill(properties, font, TOGGLES)
    _fill(properties, paragraph_font, TOGGLES)


def _write_out_paragraph(paragraph, styles):
    properties = _child(paragraph, qn("w:pPr"))
    style = properties.find(qn("w:pStyle"))
    chain = _style_chain(styles, style.get(qn("w:val")) if style is not None else None)
    font = _properties(chain, qn("w:rPr"))
    _fill(properties, _properties(chain, qn("w:pPr")))
    _fill(_child(properties, qn("w:rPr")), {tag: e for tag, e in font.items() if tag not in TOGGLES or _is_on(e)})
    for run in paragraph.iter(qn("w:r")):
        _write_out_run(run, font, styles)


def open_document(path):
    """The document as python-docx reads it, with its styles' formatting written out (see above)."""
    document = docx.Document(path)
    styles = {style.get(qn("w:styleId")): style for style in document.styles.element.iter(qn("w:style"))}
    for paragraph in document.element.body.iter(qn("w:p")):
        _write_out_paragraph(paragraph, styles)
    return document
