#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Black-box check of the matrix window's report options through the accessibility tree.

Run inside a virtual display and a private session bus (tests/support/atspi_session.sh):
starts the program, opens the matrix window with "KOVA", turns on "Resultados en fracciones"
and "Mostrar pasos" in its "Opciones" menu, types a system of two equations into the
determinants grid with real clicks and keys, presses Enter, and reads the exact report with
Cramer's determinants in the document.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from atspi_kit import (BUTTONS, DOCUMENT, GRIDS, check_options, click,  # noqa: E402
                       find_shown, press_keys, run, type_rows, wait_for_report)


SYSTEM = [["2", "1", "1"], ["1", "3", "1"]]  # 2x + y = 1, x + 3y = 1
REPORT_END = ("Δy =\n[2 1\n1 1]\n1\n\nΔ =\n5\nrango(A) = rango(A|b) = 2 = número de "
              "incógnitas: Sistema compatible determinado\nx =\n2/5\ny =\n1/5")


def report_options(app):
    click(find_shown(app, "KOVA", BUTTONS, "the KOVA button"))
    grid = find_shown(app, "Cuadrícula de determinantes", GRIDS, "the determinants grid")
    check_options(app, ("Resultados en fracciones", "Mostrar pasos"))

    type_rows(grid, SYSTEM)
    press_keys("Return")

    document = find_shown(app, "Documento", DOCUMENT, "the document")
    wait_for_report(document, REPORT_END, "the exact report in the document")
    print("PASS: options found by name, checked by clicks, and the exact report with its steps")


if __name__ == "__main__":
    run(report_options, sys.argv[1])
