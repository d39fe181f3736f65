#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Black-box check of pasting a block of cells through the desktop clipboard.

Run inside a virtual display and a private session bus (tests/support/atspi_session.sh):
starts the program, opens the matrix window with "KOVA", puts a 3 x 3 block on the desktop's
clipboard with xclip as a spreadsheet copies it (tabs, CR LF), clicks cell (1, 1) of the
determinants grid, presses Ctrl+V, reads the nine cells back through the table interface,
copies one cell with Ctrl+C to the desktop clipboard, presses "OK" (Tab from the grid, then
Space) and reads the determinant in the document; "Copiar como LaTeX" in the "Opciones" menu
then leaves a pmatrix with those numbers on the desktop clipboard; last it empties one cell with
"Borrar celdas" from the grid's menu, opened with the Menu key.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from atspi_kit import (BUTTONS, DOCUMENT, ENTRIES, GRIDS, click, fail,  # noqa: E402
                       find_shown, grid_cell, press_keys, run, text_of, wait_for)


MATRIX = [["2", "0", "1"], ["1", "3", "2"], ["1", "1", "4"]]
REPORT_END = "[2 0 1\n1 3 2\n1 1 4]\nDet A = \n18"
LATEX = ("\\[\n\\det\\begin{pmatrix}\n2 & 0 & 1 \\\\\n1 & 3 & 2 \\\\\n1 & 1 & 4\n"
         "\\end{pmatrix} = 18\n\\]\n")


def set_clipboard(text):
    # xclip stays in the background and serves the text until another program takes it.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(),
                   stdout=subprocess.DEVNULL, check=True)


def clipboard():
    done = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True)
    return done.stdout.decode() if done.returncode == 0 else None


def paste_block(app):
    click(find_shown(app, "KOVA", BUTTONS, "the KOVA button"))
    grid = find_shown(app, "Cuadrícula de determinantes", GRIDS, "the determinants grid")
    set_clipboard("".join("\t".join(row) + "\r\n" for row in MATRIX))
    click(grid_cell(grid, 1, 1))
    press_keys("ctrl+v")

    def pasted():
        cells = [[grid_cell(grid, r, c).get_name() for c in range(1, 4)] for r in range(1, 4)]
        return True if cells == MATRIX else None
    wait_for("the pasted 3 x 3 block in the grid's cells", pasted)
    if grid_cell(grid, 1, 4).get_name() or grid_cell(grid, 4, 1).get_name():
        fail("the paste wrote beyond the 3 x 3 block")

    click(grid_cell(grid, 3, 3))
    press_keys("ctrl+c")
    wait_for('cell (3, 3) "4" on the desktop clipboard',
             lambda: True if clipboard() == "4" else None)

    # "OK" lies over the grid's corner cell, a child of the grid that Qt does not list
    # among a table's accessible children: a keyboard user reaches it with Tab from the grid.
    press_keys("Tab", "space")
    document = find_shown(app, "Documento", DOCUMENT, "the document")
    wait_for("the determinant of the pasted block in the document", lambda: True if text_of(
        document).rstrip("\n").endswith(REPORT_END) else None, timeout=30)

    click(find_shown(app, "Opciones", BUTTONS, 'the "Opciones" button'))
    click(find_shown(app, "Copiar como LaTeX", ENTRIES, '"Copiar como LaTeX" in the open menu'))
    wait_for("the determinant as LaTeX on the desktop clipboard",
             lambda: True if clipboard() == LATEX else None)

    # The grid's menu from the keyboard: the Menu key, then its last entry, "Borrar celdas".
    click(grid_cell(grid, 3, 3))
    press_keys("Menu")
    press_keys("Up", "Return")
    wait_for('cell (3, 3) emptied by "Borrar celdas"',
             lambda: True if grid_cell(grid, 3, 3).get_name() == "" else None)
    if grid_cell(grid, 3, 2).get_name() != "1":
        fail('"Borrar celdas" emptied more than the selected cell')
    print("PASS: a 3 x 3 block pasted with Ctrl+V from the desktop clipboard, its determinant 18"
          " copied as LaTeX; the grid's menu opened with the Menu key")


if __name__ == "__main__":
    run(paste_block, sys.argv[1])
