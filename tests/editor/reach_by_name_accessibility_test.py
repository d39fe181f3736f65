#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Black-box check that the grids' corner "OK" button and the document's context menu are found
by their names in the desktop's accessibility tree and work with real clicks.

Usage: reach_by_name_accessibility_test.py KOVALINE (inside xvfb-run and dbus-run-session).
Opens the matrix window with "KOVA", types a determinant of order 2 with clicks and keys,
presses the page's "OK" found by name and reads "Det A = " and 6 in the document; then opens the
document's context menu with the right button, chooses "Copiar" by name after selecting all and
reads the report from the desktop's clipboard.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from atspi_kit import (BUTTONS, DOCUMENT, ENTRIES, GRIDS, Atspi, click, find_shown,  # noqa: E402
                       press_keys, run, settle, type_rows, wait_for, wait_for_report)

MATRIX = [["2", "0"], ["1", "3"]]


def clipboard():
    return subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "UTF8_STRING"],
                          capture_output=True, text=True).stdout


def right_click(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(box.x + box.width // 2, box.y + box.height // 2, "b3c")
    settle()


def reach_by_name(app):
    click(find_shown(app, "KOVA", BUTTONS, "the KOVA button"))
    grid = find_shown(app, "Cuadrícula de determinantes", GRIDS, "the determinants grid")
    type_rows(grid, MATRIX)
    press_keys("Tab")  # the typed cell is written back when the editor closes
    click(find_shown(app, "OK", BUTTONS, 'the grid\'s corner "OK" button'))
    document = find_shown(app, "Documento", DOCUMENT, "the document")
    wait_for_report(document, "Det A = \n6", "the determinant in the document")

    click(find_shown(app, "Regresar", BUTTONS, 'the matrix window\'s "Regresar"'))
    click(document)
    press_keys("ctrl+a")
    right_click(document)
    click(find_shown(app, "Copiar", ENTRIES, '"Copiar" in the document\'s context menu'))
    wait_for("the report on the clipboard",
             lambda: True if "Det A = " in clipboard() else None, timeout=20)
    print('PASS: the corner "OK" and the context menu\'s "Copiar" found by name and used')


if __name__ == "__main__":
    run(reach_by_name, sys.argv[1])
