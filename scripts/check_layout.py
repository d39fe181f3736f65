#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Checks the tree against the README's layout table.

Every `#include` in a folder's sources and every library in its `target_link_libraries` must be
something the folder's row allows under "may use": the folders it names (with what those may use
in turn), the Qt modules and the other libraries it names. Prints one line per forbidden use,
naming the file and line, and exits with 1; exits with 0 when the tree keeps to the table.

    scripts/check_layout.py [SOURCE-DIR] [--qt-headers DIR]
"""
import argparse
import glob
import os
import re
import sys

SOURCE_ENDINGS = (".cpp", ".h")
# Qt modules as the table names them; a module brings the ones it is built on.
QT_MODULES = {"Core": [], "Gui": ["Core"], "Svg": ["Gui"], "Widgets": ["Gui"],
              "PrintSupport": ["Gui"], "Test": ["Core"]}
# Libraries other than Qt, as the table names them, and how includes and link lines spell them.
LIBRARIES = {
    "GMP": (r"gmpxx?\.h$", r"^Kova::Gmpxx$"),
    # FLINT with Arb, as Debian installs them: flint/…, arb….h, acb….h.
    "FLINT": (r"^(flint/|arb|acb)", r"^Kova::Flint$"),
    "libwmf": (r"^libwmf/", r"^\$\{WMF(LITE)?_LIBRARY\}$"),
    "libemf2svg": (r"^emf2svg\.h$", r"^\$\{EMF2SVG_LIBRARY\}$"),
    "nlohmann/json": (r"^nlohmann/", r"^nlohmann_json::"),
}
INCLUDE, LINK = 0, 1
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE"}


def library_named(spelling, kind):
    """The library an include or a link item (kind INCLUDE or LINK) names, if any."""
    for lib, patterns in LIBRARIES.items():
        if re.search(patterns[kind], spelling):
            return lib
    return None


def parse_table(readme):
    """Rows of the "## Layout" table: {folder: (allowed folders, allowed uses, unrestricted)}."""
    text = open(readme, encoding="utf-8").read()
    section = text.split("## Layout", 1)[1].split("\n## ", 1)[0]
    rows = []
    for line in section.splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 3 or not cells[0].startswith("`"):
            continue
        folders = re.findall(r"`([^`]+/)`", cells[0])
        rows.append((folders, cells[2]))
    names = [f for folders, _ in rows for f in folders]

    def resolve(reference):
        if reference in names:
            return reference
        matches = [n for n in names if n.endswith("/" + reference)]
        if len(matches) != 1:
            sys.exit(f"README.md: the layout table names `{reference}`, which is no one row")
        return matches[0]

    table = {}
    for folders, may_use in rows:
        # A parenthesis saying "no ..." tells the reader what is left out; it allows nothing.
        allowed_text = re.sub(r"\(no [^)]*\)", "", may_use)
        unrestricted = "what they test" in allowed_text
        uses = {f"Qt6::{m}" for m in re.findall(r"Qt (\w+)", allowed_text)}
        uses |= {lib for lib in LIBRARIES if lib in allowed_text}
        # "FLINT (here only)": the library's types stay in this folder; who uses the folder may
        # not use the library.
        private = {lib for lib in LIBRARIES if f"{lib} (here only)" in may_use}
        refs = {resolve(r) for r in re.findall(r"`([^`]+/)`", allowed_text)}
        for folder in folders:
            table[folder] = (refs, uses, unrestricted, private)
    return table


def closure(table):
    """What each folder may use, folders included, with what those folders may use in turn."""
    result = {}

    def visit(folder, seen):
        if folder in result:
            return result[folder]
        refs, uses, _, _ = table[folder]
        folders, allowed = {folder}, set(uses)
        for ref in refs - seen:
            sub_folders, sub_allowed = visit(ref, seen | {folder})
            folders |= sub_folders
            allowed |= sub_allowed - table[ref][3]
        for use in list(allowed):
            allowed |= qt_below(use)
        result[folder] = (folders, allowed)
        return result[folder]

    for folder in table:
        visit(folder, set())
    return result


def qt_below(use):
    if not use.startswith("Qt6::"):
        return set()
    found = set()
    for base in QT_MODULES.get(use[5:], []):
        found |= {f"Qt6::{base}"} | qt_below(f"Qt6::{base}")
    return found


def owner(path, folders):
    """The row a file belongs to: the longest folder that holds it."""
    matches = [f for f in folders if path.startswith(f)]
    return max(matches, key=len) if matches else None


def qt_module(header, qt_headers):
    if "/" in header:
        module = header.split("/", 1)[0]
        return module[2:] if module.startswith("Qt") else None
    for module in QT_MODULES:
        if os.path.exists(os.path.join(qt_headers, f"Qt{module}", header)):
            return module
    return None


def include_use(header, system, folders, qt_headers):
    """What an include uses: a folder, a Qt module, a library, or None for the C++ library."""
    if not system:
        return owner(header, folders) if "/" in header else None
    if header.startswith("Q"):
        module = qt_module(header, qt_headers)
        return f"Qt6::{module}" if module else None
    return library_named(header, INCLUDE)


def link_use(item, targets):
    if item in targets:
        return targets[item]
    if item.startswith("Qt6::"):
        return item
    return library_named(item, LINK)


def cmake_files(root, folders):
    for folder in folders:
        for path in glob.glob(os.path.join(root, folder, "**", "*"), recursive=True):
            if path.endswith(("CMakeLists.txt", ".cmake")):
                yield os.path.relpath(path, root)


def library_targets(root, folders):
    """Each add_library/add_executable target and the folder that defines it."""
    targets = {}
    for rel in cmake_files(root, folders):
        folder = owner(rel, folders)
        text = open(os.path.join(root, rel), encoding="utf-8").read()
        for name in re.findall(r"add_(?:library|executable)\(\s*([\w.-]+)", text):
            if folder:
                targets[name] = folder
    return targets


def check(root, qt_headers):
    table = parse_table(os.path.join(root, "README.md"))
    allowed = closure(table)
    folders = list(table)
    targets = library_targets(root, folders)
    faults = []

    def judge(rel, line_number, what, use):
        folder = owner(rel, folders)
        if folder is None or use is None or table[folder][2]:
            return
        may_folders, may_use = allowed[folder]
        if use in may_folders or use in may_use:
            return
        faults.append(f"{rel}:{line_number}: {what}: {folder} may not use {use}")

    for folder in folders:
        for path in glob.glob(os.path.join(root, folder, "**", "*"), recursive=True):
            if not path.endswith(SOURCE_ENDINGS):
                continue
            rel = os.path.relpath(path, root)
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = re.match(r'\s*#\s*include\s*([<"])([^>"]+)[>"]', line)
                    if match:
                        use = include_use(match.group(2), match.group(1) == "<", folders, qt_headers)
                        judge(rel, number, f"#include {match.group(2)}", use)

    for rel in cmake_files(root, folders):
        text = open(os.path.join(root, rel), encoding="utf-8").read()
        for match in re.finditer(r"target_link_libraries\(([^)]*)\)", text):
            line_number = text.count("\n", 0, match.start()) + 1
            words = match.group(1).split()[1:]
            for item in words:
                if item not in LINK_KEYWORDS:
                    judge(rel, line_number, f"links {item}", link_use(item, targets))
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--qt-headers", default=(glob.glob("/usr/include/*/qt6") or [""])[0])
    args = parser.parse_args()
    faults = check(os.path.abspath(args.root), args.qt_headers)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} uses the layout table in README.md forbids", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
