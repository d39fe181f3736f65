#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Black-box check of "Inversa y rango" through the accessibility tree.

Run inside a virtual display and a private session bus (tests/support/atspi_session.sh):
starts the program, opens the matrix window with "KOVA", turns on "Resultados en fracciones"
and then "Inversa y rango" in its "Opciones" menu, types a 3 x 3 matrix into the determinants
grid with real clicks and keys, presses Enter, and reads its rank and exact inverse in the
document; then "Copiar como LaTeX" leaves the matrix and its inverse on the desktop clipboard.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from atspi_kit import (BUTTONS, DOCUMENT, ENTRIES, GRIDS, check_options, click,  # noqa: E402
                       find_shown, press_keys, run, type_rows, wait_for,
                       wait_for_report)


MATRIX = [["2", "0", "1"], ["1", "3", "2"], ["1", "1", "4"]]
REPORT_END = ("Det A = \n18\nrango(A) = 3\nA⁻¹ =\n"
              "[5/9 1/18 −1/6\n−1/9 7/18 −1/6\n−1/9 −1/9 1/3]")

LATEX_PARTS = {"\\det\\begin{pmatrix}", "2 & 0 & 1 \\\\", "\\end{pmatrix} = 18",
               "A^{-1} = \\begin{pmatrix}",
               "\\frac{5}{9} & \\frac{1}{18} & -\\frac{1}{6} \\\\"}


def inverse_and_rank(app):
    click(find_shown(app, "KOVA", BUTTONS, "the KOVA button"))
    grid = find_shown(app, "Cuadrícula de determinantes", GRIDS, "the determinants grid")
    check_options(app, ("Resultados en fracciones", "Inversa y rango"))

    type_rows(grid, MATRIX)
    press_keys("Return")

    document = find_shown(app, "Documento", DOCUMENT, "the document")
    wait_for_report(document, REPORT_END, "the rank and the inverse in the document")

    click(find_shown(app, "Opciones", BUTTONS, 'the "Opciones" button'))
    click(find_shown(app, "Copiar como LaTeX", ENTRIES, '"Copiar como LaTeX" in the open menu'))
    wait_for("the LaTeX on the desktop clipboard", lambda: True if LATEX_PARTS <= set(
        clipboard().split("\n")) else None, timeout=10)
    print("PASS: \"Inversa y rango\" found by name, checked with fractions, the inverse read, "
          "and copied as LaTeX")


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          text=True, timeout=5).stdout


if __name__ == "__main__":
    run(inverse_and_rank, sys.argv[1])
