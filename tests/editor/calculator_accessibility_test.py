#!/usr/bin/env python3
"""Black-box check of the calculator through the desktop's accessibility tree.

Run inside a virtual display and a private session bus (see calculator_accessibility_test.sh):
starts the program, clicks the "Calculadora Cientifica" button of the main window, then checks
that a window titled "Calculadora" opened, that typed keys reach it, that its display reads as
text, and that its OK button is named "OK" or "Aceptar".
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

PROGRAM = sys.argv[1]
TIMEOUT = 30.0  # seconds for the program to appear and answer


def wait_for(what, find):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit(f"FAIL: {what} not found in the accessibility tree")


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() in ("kovaline", "Kovaline"):
            return app
    return None


def descendants(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from descendants(node.get_child_at_index(i), depth + 1)


def find(root, predicate):
    for node in descendants(root):
        try:
            if predicate(node):
                return node
        except gi.repository.GLib.GError:
            continue
    return None


def named(name, roles):
    return lambda node: node.get_name() == name and node.get_role() in roles


def click(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    Atspi.generate_mouse_event(x, y, "b1c")


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LC_ALL="C.UTF-8")
    program = subprocess.Popen([PROGRAM], env=env)
    try:
        app = wait_for("the program", application)
        button = wait_for("the calculator button",
                          lambda: find(app, named("Calculadora Cientifica",
                                                  (Atspi.Role.PUSH_BUTTON,))))
        click(button)
        window_roles = (Atspi.Role.DIALOG, Atspi.Role.FRAME, Atspi.Role.WINDOW)
        window = wait_for('a window titled "Calculadora"',
                          lambda: find(app, named("Calculadora", window_roles)))
        display = wait_for("the display", lambda: find(window, named("Resultado", (
            Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.PASSWORD_TEXT))))
        ok = find(window, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON
                  and n.get_name() in ("OK", "Aceptar"))
        if ok is None:
            sys.exit('FAIL: no button named "OK" or "Aceptar" in the calculator')

        Atspi.generate_keyboard_event(0, "12+30=", Atspi.KeySynthType.STRING)

        def shows_42():
            shown = Atspi.Text.get_text(display, 0, Atspi.Text.get_character_count(display))
            return shown if shown == "42" else None

        wait_for('"42" on the display after typing 12+30=', shows_42)
        click(ok)
        wait_for("the calculator closing", lambda: None if find(
            app, lambda n: n.get_name() == "Calculadora" and n.get_role() in window_roles
            and n.get_state_set().contains(Atspi.StateType.SHOWING)) else True)
        print("PASS: calculator window, typed keys, readable display and OK button")
    finally:
        program.kill()
        program.wait()


if __name__ == "__main__":
    main()
