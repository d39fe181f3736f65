# SPDX-License-Identifier: GPL-2.0-or-later
"""Driving Kovaline from outside, as a screen reader user does: the program's windows and
controls are found in the desktop's accessibility tree by their names and roles, and used with
synthesized mouse clicks and keys (never with accessible actions, whose calls would wait for a
modal dialog they open).
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = 60.0  # seconds for the program to appear and answer, on a busy machine too
WINDOWS = (Atspi.Role.DIALOG, Atspi.Role.FRAME, Atspi.Role.WINDOW)
TEXTS = (Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.PASSWORD_TEXT)
BUTTONS = (Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON)
ENTRIES = (Atspi.Role.MENU_ITEM, Atspi.Role.CHECK_MENU_ITEM)
GRIDS = (Atspi.Role.TABLE, Atspi.Role.TREE_TABLE)
DOCUMENT = (Atspi.Role.TEXT, Atspi.Role.DOCUMENT_TEXT, Atspi.Role.ENTRY)


def fail(message):
    sys.exit(f"FAIL: {message}")


def wait_for(what, find, timeout=TIMEOUT):
    """Polls find() until it returns something, at most `timeout` seconds."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)  # the pause between two looks, not a wait for the program
    fail(f"{what} not found in the accessibility tree")


_program = []  # the application being driven, once start() has found it


def settle():
    """Returns once the program has handled the input synthesized so far, however loaded the
    machine: a round trip to the X server puts the input in the program's queue, and the program
    answers the accessibility bus only from its event loop, after the events queued before."""
    subprocess.run(["xdotool", "getmouselocation"], capture_output=True, check=True)

    def answered():
        try:
            app = _program[-1]
            Atspi.Accessible.clear_cache(app)
            app.get_child_count()
            return True
        except GLib.GError:
            return None

    if _program:
        wait_for("the program's answer", answered)


def start(program):
    """Starts the program with its accessibility bridge on; returns (process, application)."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LC_ALL="C.UTF-8")
    # The virtual display may still be starting when the script does.
    wait_for("the display", lambda: True if subprocess.run(
        ["xdotool", "getdisplaygeometry"], capture_output=True).returncode == 0 else None)
    # The accessibility bus and registry start on the first call; a program that starts before
    # they answer finds no bus and never shows up in the tree.
    Atspi.get_desktop(0).get_child_count()
    process = subprocess.Popen([program], env=env)

    def application():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() in ("kovaline", "Kovaline"):
                return app
        return None

    _program.append(wait_for("the program", application))
    return process, _program[-1]


def descendants(node, depth=0, max_depth=40):
    if node is None or depth > max_depth:
        return
    yield node
    try:
        count = node.get_child_count()
    except GLib.GError:
        return
    # A table's cells are many and hold nothing we look for.
    if node.get_role() == Atspi.Role.TABLE:
        return
    for i in range(count):
        yield from descendants(node.get_child_at_index(i), depth + 1, max_depth)


def find(root, predicate):
    for node in descendants(root):
        try:
            if predicate(node):
                return node
        except GLib.GError:
            continue
    return None


def named(name, roles, showing=False):
    def test(node):
        if node.get_name() != name or node.get_role() not in roles:
            return False
        return not showing or node.get_state_set().contains(Atspi.StateType.SHOWING)
    return test


def find_shown(root, name, roles, what=None):
    return wait_for(what or f'"{name}"', lambda: find(root, named(name, roles, showing=True)))


def click(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    Atspi.generate_mouse_event(x, y, "b1c")
    settle()


def type_text(text):
    Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)
    settle()


def press_keys(*chords):
    """Presses key chords as a user does, through the X server ("ctrl+c", "Return")."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", *chords], check=True)
    settle()


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def grid_cell(grid, row, column):
    """The grid's cell of the given row and column, numbered from 1 as the grid's headers say."""
    found = Atspi.Table.get_accessible_at(grid, row - 1, column - 1)
    if found is None:
        fail(f"no cell at row {row}, column {column} of {grid.get_name()}")
    return found


def type_rows(grid, rows):
    """Types rows[r][c] into the grid's cell (r + 1, c + 1), each cell clicked first."""
    for row, values in enumerate(rows, start=1):
        for column, value in enumerate(values, start=1):
            click(grid_cell(grid, row, column))
            type_text(value)


def paste_rows(grid, rows, what):
    """Puts the rows on the desktop's clipboard as a spreadsheet copies them (tabs, CR LF), pastes
    them at the grid's cell (1, 1) with Ctrl+V and waits until the grid shows them."""
    # xclip stays in the background and serves the text until another program takes it.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"],
                   input="".join("\t".join(row) + "\r\n" for row in rows).encode(),
                   stdout=subprocess.DEVNULL, check=True)
    click(grid_cell(grid, 1, 1))
    press_keys("ctrl+v")
    wait_for(what, lambda: True if [
        [grid_cell(grid, r, c).get_name() for c in range(1, len(rows[0]) + 1)]
        for r in range(1, len(rows) + 1)
    ] == rows else None)


def wait_for_report(document, ending, what):
    """Waits until the document's text ends with `ending`, the report a command appends."""
    wait_for(what, lambda: True if text_of(document).rstrip("\n").endswith(ending) else None,
             timeout=30)


def check_options(app, options):
    """Opens the matrix window's "Opciones" menu for each option in turn and checks it."""
    for option in options:
        click(find_shown(app, "Opciones", BUTTONS, 'the "Opciones" button'))
        entry = find_shown(app, option, ENTRIES, f'"{option}" in the open menu')
        click(entry)
        wait_for(f'"{option}" checked', lambda: True if entry.get_state_set().contains(
            Atspi.StateType.CHECKED) else None)


def run(main, program):
    process, app = start(program)
    try:
        main(app)
    finally:
        process.kill()
        process.wait()
