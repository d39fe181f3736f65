#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Black-box check of the calculator through the desktop's accessibility tree.

Run inside a virtual display and a private session bus (tests/support/atspi_session.sh):
starts the program, clicks the "Calculadora Cientifica" button of the main window, then checks
that a window titled "Calculadora" opened, that typed keys reach it, that its display reads as
text, and that its OK button is named "OK" or "Aceptar".
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from atspi_kit import (TEXTS, WINDOWS, Atspi, click, fail, find, find_shown,  # noqa: E402
                       run, text_of, type_text, wait_for)


def calculator(app):
    click(find_shown(app, "Calculadora Cientifica", (Atspi.Role.PUSH_BUTTON,),
                     "the calculator button"))
    window = find_shown(app, "Calculadora", WINDOWS, 'a window titled "Calculadora"')
    display = find_shown(window, "Resultado", TEXTS, "the display")
    ok = find(window, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON
              and n.get_name() in ("OK", "Aceptar"))
    if ok is None:
        fail('no button named "OK" or "Aceptar" in the calculator')

    type_text("12+30=")
    wait_for('"42" on the display after typing 12+30=',
             lambda: True if text_of(display) == "42" else None)
    click(ok)
    wait_for("the calculator closing", lambda: None if find(
        app, lambda n: n.get_name() == "Calculadora" and n.get_role() in WINDOWS
        and n.get_state_set().contains(Atspi.StateType.SHOWING)) else True)
    print("PASS: calculator window, typed keys, readable display and OK button")


if __name__ == "__main__":
    run(calculator, sys.argv[1])
