#!/usr/bin/env python3
"""Black-box check of the matrix window's report options through the accessibility tree.

Run inside a virtual display and a private session bus (tests/support/atspi_session.sh):
starts the program, opens the matrix window with "KOVA", turns on "Resultados en fracciones"
and "Mostrar pasos" in its "Opciones" menu, types a system of two equations into the
determinants grid with real clicks and keys, presses Enter, and reads the exact report with
Cramer's determinants in the document.
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from atspi_kit import (Atspi, check_options, click, find_shown, grid_cell, press_keys,  # noqa: E402
                       run, text_of, type_text, wait_for)

BUTTONS = (Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON)
GRIDS = (Atspi.Role.TABLE, Atspi.Role.TREE_TABLE)
DOCUMENT = (Atspi.Role.TEXT, Atspi.Role.DOCUMENT_TEXT, Atspi.Role.ENTRY)

SYSTEM = [["2", "1", "1"], ["1", "3", "1"]]  # 2x + y = 1, x + 3y = 1
REPORT_END = "Δy =\n[2 1\n1 1]\n1\n\nDelta =\n5\nx =\n2/5\ny =\n1/5"


def report_options(app):
    click(find_shown(app, "KOVA", BUTTONS, "the KOVA button"))
    grid = find_shown(app, "Cuadrícula de determinantes", GRIDS, "the determinants grid")
    check_options(app, ("Resultados en fracciones", "Mostrar pasos"))

    for row, values in enumerate(SYSTEM, start=1):
        for column, value in enumerate(values, start=1):
            click(grid_cell(grid, row, column))
            type_text(value)
    press_keys("Return")

    document = find_shown(app, "Documento", DOCUMENT, "the document")
    wait_for("the exact report in the document", lambda: True if text_of(document).rstrip(
        "\n").endswith(REPORT_END) else None, timeout=30)
    time.sleep(0.2)
    print("PASS: options found by name, checked by clicks, and the exact report with its steps")


if __name__ == "__main__":
    run(report_options, sys.argv[1])
