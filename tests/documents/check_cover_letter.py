"""Checks a saved cover letter as python-docx reads it.

Usage: check_cover_letter.py <document.docx> [attachment item ...]; prints every mismatch and
exits 1 when there is one. The document holds the letter alone or the letter followed by reports;
the items are the expected lines of the attachment list.
"""
import sys

from docx.enum.section import WD_ORIENT, WD_SECTION
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.shared import Pt

from report_checks import expect, failures, open_document, report

GREETING = "Уважаемые господа!"
TITLE = "Список приложений:"
SIGNATURE = "С уважением, _____________________"


def ends_section(paragraph):
    properties = paragraph._p.pPr
    return properties is not None and properties.sectPr is not None


def letter_paragraphs(document):
    """The paragraphs of the first section: the letter."""
    letter = []
    for paragraph in document.paragraphs:
        letter.append(paragraph)
        if ends_section(paragraph):
            return letter, document.paragraphs[len(letter)]
    failures.append("the letter does not end its section")
    return letter, None


def check_format(letter):
    greeting = letter[1]
    expect("first paragraph empty", letter[0].text, "")
    expect("greeting", greeting.text, GREETING)
    expect("greeting bold", [r.bold for r in greeting.runs], [True])
    expect("greeting centred", greeting.alignment, WD_ALIGN_PARAGRAPH.CENTER)
    for index, paragraph in enumerate(letter):
        expect(f"paragraph {index} first-line indent", paragraph.paragraph_format.first_line_indent, Pt(20))
        for run in paragraph.runs:
            expect(f"paragraph {index} size", run.font.size, Pt(12))
        if index > 1:
            expect(f"paragraph {index} justified", paragraph.alignment, WD_ALIGN_PARAGRAPH.JUSTIFY)
            expect(f"paragraph {index} not bold", any(r.bold for r in paragraph.runs), False)


def check_attachments(letter, items):
    texts = [p.text for p in letter]
    expect("signature", texts.count(SIGNATURE), 1)
    if TITLE not in texts:
        failures.append("no attachment list")
        return
    title = texts.index(TITLE)
    expect("attachment list", texts[title + 1:], [""] + items + [""])


def main(path, items):
    document = open_document(path)
    letter, after = letter_paragraphs(document)
    if len(letter) < 2:
        failures.append("no letter")
    else:
        check_format(letter)
        check_attachments(letter, items)
    sections = document.sections
    expect("sections at least", len(sections) >= 2, True)
    expect("orientations", [s.orientation for s in sections[:2]], [WD_ORIENT.PORTRAIT, WD_ORIENT.PORTRAIT])
    if len(sections) >= 2:
        expect("second section on a new page", sections[1].start_type, WD_SECTION.NEW_PAGE)
    if after is not None:
        expect("indent after the letter", after.paragraph_format.first_line_indent in (None, Pt(0)), True)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
