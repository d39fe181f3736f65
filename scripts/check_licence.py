#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Every source, script and build file names the project's licence in its first lines.

Usage: check_licence.py [ROOT]. Lists the code files under ROOT (hidden folders and the build
folders at its top left out: the tree may come without git) whose first three lines hold no
"SPDX-License-Identifier:" line, and exits 1 if there are any.
"""
import os
import pathlib
import sys

CODE_SUFFIXES = {".c", ".cpp", ".h", ".py", ".sh", ".cmake"}
CODE_NAMES = {"CMakeLists.txt", "run.sh", "test.sh", "run"}


def is_code(path: pathlib.Path) -> bool:
    return path.suffix in CODE_SUFFIXES or path.name in CODE_NAMES


def code_files(root: pathlib.Path):
    for folder, subfolders, names in os.walk(root):
        at_top = pathlib.Path(folder) == root
        subfolders[:] = sorted(d for d in subfolders
                               if not d.startswith(".") or (at_top and d == ".ci"))
        if at_top:
            subfolders[:] = [d for d in subfolders if not d.startswith("build")]
        for name in sorted(names):
            path = pathlib.Path(folder) / name
            if is_code(path) and path.is_file():
                yield path


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    missing = []
    for path in code_files(root):
        name = str(path.relative_to(root))
        with path.open(encoding="utf-8", errors="replace") as f:
            head = [f.readline() for _ in range(3)]
        if not any("SPDX-License-Identifier:" in line for line in head):
            missing.append(name)
    for name in missing:
        print(f"{name}: sin línea SPDX-License-Identifier al principio")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
