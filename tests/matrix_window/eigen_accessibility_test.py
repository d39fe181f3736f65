#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Black-box check of "Autovalores y diagonalización" through the accessibility tree.

Run inside a virtual display and a private session bus (tests/support/atspi_session.sh):
starts the program, opens the matrix window with "KOVA", turns on "Resultados en fracciones"
and then "Autovalores y diagonalización" in its "Opciones" menu (the second is enabled by the
first), pastes the symmetric matrix [[2, 1], [1, 2]] from the desktop clipboard into the
determinants grid with Ctrl+V, presses Enter (it opens the cell's editor; Enter again runs
"OK"), and reads both eigenvalues and the verdict back from the document.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from atspi_kit import (BUTTONS, DOCUMENT, GRIDS, check_options, click,  # noqa: E402
                       find_shown, paste_rows, press_keys, run, text_of, wait_for)


MATRIX = [["2", "1"], ["1", "2"]]
EXPECTED = ("λ = 1 (multiplicidad algebraica 1)", "λ = 3 (multiplicidad algebraica 1)",
            "A es diagonalizable")


def eigenvalues(app):
    click(find_shown(app, "KOVA", BUTTONS, "the KOVA button"))
    grid = find_shown(app, "Cuadrícula de determinantes", GRIDS, "the determinants grid")
    check_options(app, ("Resultados en fracciones", "Autovalores y diagonalización"))

    paste_rows(grid, MATRIX, "the pasted 2 x 2 matrix in the grid")
    # Enter on a closed cell opens its editor; Enter again runs the page's "OK".
    press_keys("Return", "Return")

    document = find_shown(app, "Documento", DOCUMENT, "the document")
    seen = {"text": ""}

    def reported():
        seen["text"] = text_of(document)
        return True if all(line in seen["text"] for line in EXPECTED) else None
    try:
        wait_for("both eigenvalues and the verdict in the document", reported, timeout=30)
    except SystemExit:
        print("The document ends with:\n" + seen["text"][-800:])
        raise
    print("PASS: \"Autovalores y diagonalización\" found by name, checked with fractions, and "
          "the eigenvalues 1 and 3 of the pasted matrix read with the verdict")


if __name__ == "__main__":
    run(eigenvalues, sys.argv[1])
