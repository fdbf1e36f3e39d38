"""What every document check shares: the list of mismatches found and how they are reported.

A check calls expect() for each thing it reads from the document and returns report() from its
main(), so that the test program sees every mismatch printed and the exit status 1.
"""

import os
import sys

# The documents are opened as the Word layer's own checks open them, styles written out.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "platform", "docx"))
from styled_docx import open_document  # noqa: E402  (re-exported for the checks)

failures = []


def expect(what, actual, expected):
    """Notes a mismatch between what the document holds and what it should hold."""
    if actual != expected:
        failures.append(f"{what}: got {actual!r}, expected {expected!r}")


def report():
    """Prints every mismatch noted; the exit status: 1 when there is one, else 0."""
    for failure in failures:
        print(failure)
    return 1 if failures else 0
