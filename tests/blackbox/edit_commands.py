"""Edit commands seen from outside: select all from the menu, copy to the desktop clipboard,
paste what another program put there, undo, the find dialog as a new window with its text
field and find-next button, and the picture dialog's file-name field taking a typed path.
Controls are found by their accessible names; mouse and keys are real X events (xdotool)."""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

PROGRAM, PICTURE = sys.argv[1], sys.argv[2]
TIMEOUT = 20.0


def run(*args, data=None):
    return subprocess.run(args, input=data, capture_output=True, check=False)


def wait_for(what, probe):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} did not appear")


# The font list alone has hundreds of entries, each a round trip on the bus.
PRUNED_ROLES = ("combo box", "list", "table", "tree table")


def walk(node):
    yield node
    if node.get_role_name() in PRUNED_ROLES:
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def on_screen(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return box.width > 0 and box.height > 0 and node.get_state_set().contains(
        Atspi.StateType.SHOWING)


def find(root, name, role=None):
    """The first control shown on screen with that accessible name (and role)."""
    for node in walk(root):
        try:
            if (node.get_name() == name and (role is None or node.get_role_name() == role)
                    and on_screen(node)):
                return node
        except gi.repository.GLib.Error:
            continue
    return None


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() in ("kovaline", "Kovaline"):
            return app
    return None


def click(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    run("xdotool", "mousemove", "--sync", str(x), str(y))
    run("xdotool", "click", "1")
    time.sleep(0.3)


def keys(*names):
    run("xdotool", "key", "--delay", "50", *names)
    time.sleep(0.3)


def typed(text):
    run("xdotool", "type", "--delay", "20", text)
    time.sleep(0.3)


def document_text(document):
    text = document.get_text_iface()
    return text.get_text(0, text.get_character_count())


def clipboard(target="UTF8_STRING"):
    return run("xclip", "-o", "-selection", "clipboard", "-t", target).stdout


def menu_entry(app, menu, entry):
    click(wait_for(f"menu {menu}", lambda: find(app, menu, "menu item")))
    click(wait_for(f"entry {entry}", lambda: find(app, entry, "menu item")))


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(1)
    program = subprocess.Popen([PROGRAM], env=env)
    try:
        app = wait_for("the program on the accessibility bus", application)
        document = wait_for("the document", lambda: find(app, "Documento"))
        click(document)
        typed("uno dos determinante")

        menu_entry(app, "Edición", "Seleccionar Todo")
        keys("ctrl+c")
        targets = clipboard("TARGETS").decode()
        for form in ("text/rtf", "application/rtf", "text/html"):
            if form not in targets:
                sys.exit(f"FAIL: the copy does not offer {form}: {targets}")
        if clipboard().decode() != "uno dos determinante":
            sys.exit(f"FAIL: the desktop clipboard holds {clipboard()!r}")

        run("xclip", "-selection", "clipboard", data=b" de otro programa")
        keys("ctrl+End")
        keys("ctrl+v")
        wait_for("the pasted text", lambda: "de otro programa" in document_text(document))
        keys("ctrl+z")
        wait_for("the undone paste", lambda: "de otro programa" not in document_text(document))

        menu_entry(app, "Edición", "Buscar")
        dialog = wait_for("the find dialog", lambda: find(app, "Buscar", "dialog"))
        field = wait_for("the find text field", lambda: find(dialog, "Buscar:", "text"))
        wait_for("the find-next button", lambda: find(dialog, "Buscar siguiente", "push button"))
        click(field)
        typed("determinante")
        keys("Return")

        def selected():
            text = document.get_text_iface()
            if text.get_n_selections() < 1:
                return None
            span = text.get_selection(0)
            return text.get_text(span.start_offset, span.end_offset)

        wait_for("the found word selected", lambda: selected() == "determinante")

        click(document)
        keys("ctrl+End")
        before = document.get_text_iface().get_character_count()
        menu_entry(app, "Insetar", "Imagen")
        name = wait_for("the picture dialog's file-name field",
                        lambda: find(app, "Nombre de archivo", "text"))
        click(name)
        typed(PICTURE)
        keys("Return")
        if find(app, "Nombre de archivo", "text"):
            # The first Enter may only close the file-name completion list.
            keys("Return")
        # The picture stands in the text as one character.
        wait_for("the inserted picture",
                 lambda: document.get_text_iface().get_character_count() == before + 1)
        print("PASS: select all, copy, paste from another program, undo, find and picture")
    finally:
        program.kill()
        bus.kill()


main()
