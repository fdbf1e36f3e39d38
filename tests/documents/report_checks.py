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


def expect_fitted_widths(what, actual, part, widened):
    """Notes where column widths are not the Part's widths with room moved to the columns whose
    longest words do not fit at them: the table's width stays, the columns `widened` (indexes)
    are wider than the Part's and the others no wider."""
    if len(actual) != len(part) or abs(sum(actual) - sum(part)) > 0.1:
        failures.append(f"{what}: got {actual}, expected {len(part)} columns over {sum(part)} pt")
        return
    wrong = [i for i, (a, b) in enumerate(zip(actual, part)) if (a > b + 0.01) != (i in widened)]
    if wrong:
        failures.append(f"{what}: got {actual} from {part}, expected wider columns {widened}")
