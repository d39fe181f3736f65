#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Black-box check of the document's editing and formatting paths through the desktop's
accessibility tree, with real mouse clicks and keys on a virtual display.

Usage: document_accessibility_test.py KOVALINE PICTURE (inside xvfb-run and dbus-run-session).
Editing: select all from the menu, copy to the desktop clipboard, paste what another program put
there, undo, the find dialog with its text field and find-next button, the picture dialog taking
a typed file name and Enter. Formatting: bold, the text colour box, the size box's arrow and
centring, each read back from the document's text attributes.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from atspi_kit import (TEXTS, Atspi, click, fail, find, find_shown,  # noqa: E402
                       press_keys, run, text_of, type_text, wait_for)

PROGRAM, PICTURE = sys.argv[1], os.path.abspath(sys.argv[2])
BUTTON = (Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX)
MENU = (Atspi.Role.MENU, Atspi.Role.MENU_ITEM)
ENTRY = (Atspi.Role.MENU_ITEM, Atspi.Role.CHECK_MENU_ITEM)
TYPED = "Det A = 5 determinante"


def clipboard():
    return subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "UTF8_STRING"],
                          capture_output=True, text=True).stdout


def offer_on_clipboard(text):
    # xclip stays behind as the clipboard's owner, as any program that copied something does.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text, text=True, check=True)


def until(what, test, shown=None):
    """Waits for test() to hold; on failure says what was there instead (shown())."""
    try:
        wait_for(what, lambda: True if test() else None, timeout=20)
    except SystemExit:
        if shown:
            print(f"instead: {shown()}")
        raise


def focus(node):
    """Clicks node and waits until it has the keyboard focus, so typed keys reach it."""
    click(node)
    until("the focus in the clicked control",
          lambda: node.get_state_set().contains(Atspi.StateType.FOCUSED))


def menu_entry(app, menu_name, entry_name):
    click(find_shown(app, menu_name, MENU))
    click(find_shown(app, entry_name, ENTRY))


def selection(document):
    if Atspi.Text.get_n_selections(document) == 0:
        return ""
    span = Atspi.Text.get_selection(document, 0)
    return Atspi.Text.get_text(document, span.start_offset, span.end_offset)


def attributes(document, offset):
    # (attributes, start, end) of the run holding offset
    return Atspi.Text.get_attribute_run(document, offset, False)[0]


def editing(app):
    document = find_shown(app, "Documento", TEXTS, "the document")
    focus(document)
    type_text(TYPED)
    until(f'"{TYPED}" in the document', lambda: text_of(document) == TYPED)

    menu_entry(app, "Edición", "Seleccionar Todo")
    until("the whole text selected", lambda: selection(document) == TYPED)
    press_keys("ctrl+c")
    until("the copied text on the desktop clipboard", lambda: clipboard() == TYPED)

    offer_on_clipboard(" pegado")
    press_keys("ctrl+End", "ctrl+v")
    until("the other program's text pasted", lambda: text_of(document) == TYPED + " pegado")
    click(find_shown(app, "Deshacer", BUTTON))
    until("the paste undone", lambda: text_of(document) == TYPED)

    click(find_shown(app, "Buscar", BUTTON))
    finder = find_shown(app, "Buscar", (Atspi.Role.DIALOG, Atspi.Role.FRAME), "the find window")
    field = find_shown(finder, "Buscar:", TEXTS, "the find text field")
    focus(field)
    type_text("determinante")
    click(find_shown(finder, "Buscar siguiente", BUTTON))
    until("the word found and selected", lambda: selection(document) == "determinante")
    click(find_shown(finder, "Cancelar", BUTTON))

    press_keys("ctrl+End")
    menu_entry(app, "Insetar", "Imagen")
    name = find_shown(app, "Nombre de archivo", TEXTS, "the picture dialog's file name field")
    focus(name)
    type_text(PICTURE)
    press_keys("Return")
    until("the picture in the document", lambda: "\ufffc" in text_of(document))
    targets = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "TARGETS"],
                             capture_output=True, text=True).stdout.split()
    if not any(t.startswith("image/") for t in targets):
        fail(f"the picture is not left on the clipboard: {targets}")
    print("PASS: select all, copy, paste from another program, undo, find, picture by name")


def formatting(app):
    document = find_shown(app, "Documento", TEXTS, "the document")
    focus(document)
    type_text(TYPED)
    until(f'"{TYPED}" in the document', lambda: text_of(document) == TYPED)
    press_keys("ctrl+Home", "shift+End")
    until("the line selected", lambda: selection(document) == TYPED)

    click(find_shown(app, "Negritas", BUTTON))
    until("bold text", lambda: attributes(document, 0).get("weight") == "bold",
          lambda: attributes(document, 0))

    colours = find_shown(app, "Color del texto", (Atspi.Role.COMBO_BOX,))
    click(colours)
    click(find_shown(app, "Rojo", (Atspi.Role.LIST_ITEM, Atspi.Role.MENU_ITEM)))
    until("red text", lambda: attributes(document, 0).get("fg-color") == "255,0,0",
          lambda: attributes(document, 0))

    press_keys("ctrl+Home", "shift+End")
    size = find_shown(app, "Tamaño", (Atspi.Role.SPIN_BUTTON,))
    box = size.get_extents(Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(box.x + box.width - 4, box.y + box.height // 4, "b1c")
    until("the size stepped from 8 to 9", lambda: attributes(document, 0).get("size") == "9",
          lambda: attributes(document, 0))
    focused = document.get_state_set().contains(Atspi.StateType.FOCUSED)
    if not focused:
        fail("the size step did not give the focus back to the document")

    click(find_shown(app, "Centrar", BUTTON))
    until("a centred paragraph", lambda: attributes(document, 0).get("justification") == "center",
          lambda: attributes(document, 0))
    print("PASS: bold, text colour, size arrow and centring reach the document's attributes")


if __name__ == "__main__":
    what = os.environ.get("KOVA_PATHS", "editing")
    run(editing if what == "editing" else formatting, PROGRAM)
