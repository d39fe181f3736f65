#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Black-box check of a system with a parameter discussed by cases.

Run inside a virtual display and a private session bus (tests/support/atspi_session.sh):
starts the program, opens the matrix window with "KOVA", turns on "Resultados en fracciones"
in its "Opciones" menu, goes to the "Matrices" page, pastes the exam's system
ax + y + z = 1, x + ay + z = a, x + y + az = a² from the desktop clipboard into its grid with
Ctrl+V, presses Enter (it opens the cell's editor; Enter again runs "OK"), and reads the three
cases back from the document: the general one compatible determinado, a = −2 incompatible,
a = 1 compatible indeterminado.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from atspi_kit import (BUTTONS, DOCUMENT, GRIDS, check_options, click, find_shown,  # noqa: E402
                       paste_rows, press_keys, run, text_of, wait_for)

import gi  # noqa: E402
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

SYSTEM = [["a", "1", "1", "1"], ["1", "a", "1", "a"], ["1", "1", "a", "a²"]]
CASES = [
    ("Si a ≠ −2 y a ≠ 1:", "Sistema compatible determinado"),
    ("Si a = −2:", "Sistema incompatible"),
    ("Si a = 1:", "Sistema compatible indeterminado con 2 grados de libertad"),
]


def kinds_by_case(text):
    """Each case heading of the report with the kind of system that follows it."""
    found, heading = [], None
    for line in text.split("\n"):
        if line.startswith("Si "):
            heading = line
        elif ": Sistema " in line and heading:
            # "rango(A) = … : Sistema compatible determinado"
            found.append((heading, line[line.index(": Sistema ") + 2:]))
            heading = None
    return found


def discuss(app):
    click(find_shown(app, "KOVA", BUTTONS, "the KOVA button"))
    check_options(app, ("Resultados en fracciones",))
    click(find_shown(app, "Matrices", (Atspi.Role.PAGE_TAB,), 'the "Matrices" page'))
    grid = find_shown(app, "Cuadrícula de matrices", GRIDS, "the systems grid")
    paste_rows(grid, SYSTEM, "the pasted system in the grid")
    # Enter on a closed cell opens its editor; Enter again runs the page's "OK".
    press_keys("Return", "Return")

    document = find_shown(app, "Documento", DOCUMENT, "the document")
    seen = {"text": ""}

    def cases():
        seen["text"] = text_of(document)
        return True if kinds_by_case(seen["text"]) == CASES else None
    try:
        wait_for("the three cases in the document", cases, timeout=30)
    except SystemExit:
        print("The document ends with:\n" + seen["text"][-800:])
        raise
    print("PASS: the system with a parameter pasted, discussed in three cases, one of each kind")


if __name__ == "__main__":
    run(discuss, sys.argv[1])
