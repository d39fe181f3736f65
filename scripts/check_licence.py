#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Every source, script and build file names the project's licence in its first lines.

Usage: check_licence.py [ROOT]. Lists the files git tracks under ROOT whose first three lines
hold no "SPDX-License-Identifier:" line, and exits 1 if there are any.
"""
import pathlib
import subprocess
import sys

CODE_SUFFIXES = {".c", ".cpp", ".h", ".py", ".sh", ".cmake"}
CODE_NAMES = {"CMakeLists.txt", "run.sh", "test.sh", "run"}


def is_code(path: pathlib.Path) -> bool:
    return path.suffix in CODE_SUFFIXES or path.name in CODE_NAMES


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    tracked = subprocess.run(["git", "-C", str(root), "ls-files"], check=True,
                             capture_output=True, text=True).stdout.splitlines()
    missing = []
    for name in tracked:
        path = root / name
        if not is_code(path) or not path.is_file():
            continue
        with path.open(encoding="utf-8", errors="replace") as f:
            head = [f.readline() for _ in range(3)]
        if not any("SPDX-License-Identifier:" in line for line in head):
            missing.append(name)
    for name in missing:
        print(f"{name}: sin línea SPDX-License-Identifier al principio")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
