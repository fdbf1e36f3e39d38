"""What every document check shares: the list of mismatches found and how they are reported.

A check calls expect() for each thing it reads from the document and returns report() from its
main(), so that the test program sees every mismatch printed and the exit status 1.
"""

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
