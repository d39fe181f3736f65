# SPDX-License-Identifier: GPL-2.0-or-later
"""The information windows from outside, as a screen reader meets them.

Starts Kovaline on the virtual display it is given, opens the credits window through the
main menu's accessible entry, and reads the accessibility tree over AT-SPI: the windows
"Creditos" and "OBRIN", their page scroll bars (greatest positions 821 and 459) moving by
themselves, the "Movie" box, the "OBRIN" and "Aceptar" buttons, the calendar and the links.
Usage: accessibility_test.py KOVALINE  (inside dbus-run-session and xvfb-run).
"""
import os
import subprocess
import sys
import time

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
STATE_SHOWING = 25  # AT-SPI's bit for a control on the screen
LIMIT = 20.0  # seconds to wait for the program to show something before failing


class Node:
    def __init__(self, bus, name, path):
        self.bus, self.name, self.path = bus, str(name), str(path)
        self.obj = bus.get_object(self.name, self.path, introspect=False)

    def prop(self, interface, prop):
        return self.obj.Get(interface, prop, dbus_interface=PROPERTIES)

    def label(self):
        return str(self.prop(ACCESSIBLE, "Name"))

    def role(self):
        return str(self.obj.GetRoleName(dbus_interface=ACCESSIBLE))

    def children(self):
        return [Node(self.bus, n, p) for n, p in self.obj.GetChildren(dbus_interface=ACCESSIBLE)]

    def showing(self):
        low, high = self.obj.GetState(dbus_interface=ACCESSIBLE)
        bits = int(low) | (int(high) << 32)
        return bool(bits & (1 << STATE_SHOWING))

    def value(self, which):
        return float(self.prop("org.a11y.atspi.Value", which))

    def press(self):
        # Sent without waiting: the bridge answers only when the handler returns, and these
        # handlers run a modal window.
        actions = [str(a[0]) for a in self.obj.GetActions(dbus_interface="org.a11y.atspi.Action")]
        index = next((i for i, a in enumerate(actions) if a in ("press", "click", "Press")), 0)
        self.obj.DoAction(index, dbus_interface="org.a11y.atspi.Action", ignore_reply=True)

    def find_all(self, test, depth=12):
        found = []
        if depth == 0:
            return found
        for child in self.children():
            try:
                role = child.role()
                if test(child, role):
                    found.append(child)
                if role not in ("table", "tree table", "text", "paragraph"):
                    found.extend(child.find_all(test, depth - 1))
            except dbus.DBusException:
                continue  # a control went away while we read
        return found

    def find(self, role, label):
        return self.find_all(lambda n, r: r == role and n.label() == label)


failures = []


def check(condition, message):
    print(("ok   " if condition else "FAIL ") + message)
    if not condition:
        failures.append(message)


def wait_for(what, probe):
    end = time.monotonic() + LIMIT
    while time.monotonic() < end:
        try:
            found = probe()
        except dbus.DBusException:
            found = None
        if found:
            return found
        time.sleep(0.05)
    raise SystemExit("FAIL " + what + ": not found within %d s" % LIMIT)


def window(app, title):
    return wait_for("window " + title, lambda: next(
        (w for w in app.children() if w.label() == title and w.showing()), None))


def wait_closed(app, title):
    wait_for(title + " closing", lambda: all(
        w.label() != title or not w.showing() for w in app.children()))


def page_scroll_bar(win, greatest):
    bars = [b for b in win.find_all(lambda n, r: r == "scroll bar")
            if b.value("MaximumValue") == greatest]
    check(len(bars) == 1, "%s: a page scroll bar whose greatest position is %d"
          % (win.label(), greatest))
    if bars:
        start = bars[0].value("CurrentValue")
        moved = wait_for("the page of " + win.label() + " moving",
                         lambda: bars[0].value("CurrentValue") != start)
        check(bool(moved), "%s: the page moves by itself" % win.label())


def main():
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
        dbus_interface="org.a11y.Bus")
    bus = dbus.bus.BusConnection(str(address))
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        root = Node(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
        app = wait_for("the program Kovaline",
                       lambda: next((a for a in root.children() if a.label() == "Kovaline"), None))
        main_window = window(app, "KOVA")
        check(all(not w.showing() for w in app.children() if w.label() in ("Creditos", "OBRIN")),
              "the information windows are hidden at start")
        entry = wait_for("the menu entry Creditos", lambda: [
            n for n in main_window.find_all(lambda n, r: r == "menu item" and n.label() == "Creditos")
            if n.children() == []])
        entry[0].press()

        credits = window(app, "Creditos")
        page_scroll_bar(credits, 821)
        check(bool(credits.find("check box", "Movie")), "Creditos: the Movie box")
        check(bool(credits.find("push button", "OBRIN")), "Creditos: the OBRIN button")
        check(bool(credits.find("push button", "Aceptar")), "Creditos: the Aceptar button")
        tables = [t for c in credits.find_all(lambda n, r: n.label() == "Calendario")
                  for t in c.find_all(lambda n, r: r == "table")]
        check(any(int(t.prop("org.a11y.atspi.Table", "NColumns")) == 7 for t in tables),
              "Creditos: a calendar of seven columns")
        links = {n.label() for n in credits.find_all(lambda n, r: "@" in n.label() or
                                                      n.label().startswith("http"))}
        check("kova@example.org" in links, "Creditos: the mail link reads kova@example.org")
        check(any(l.startswith("http://") and ".example.org" in l for l in links),
              "Creditos: the web link reads its address")

        credits.find("push button", "OBRIN")[0].press()
        institution = window(app, "OBRIN")
        page_scroll_bar(institution, 459)
        check(bool(institution.find("check box", "Movie")), "OBRIN: the Movie box")
        institution.find("push button", "Aceptar")[0].press()
        wait_closed(app, "OBRIN")
        check(True, "OBRIN: Aceptar closes the window")
        credits.find("push button", "Aceptar")[0].press()
        wait_closed(app, "Creditos")
        check(True, "Creditos: Aceptar closes the window")
    finally:
        program.kill()
        program.wait()
    if failures:
        raise SystemExit("%d check(s) failed" % len(failures))


if __name__ == "__main__":
    main()
