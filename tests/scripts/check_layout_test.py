#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""scripts/check_layout.py passes on the tree as it is and names each use the README's layout
table forbids, planted into a copy of the tree."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else
                         os.path.join(os.path.dirname(__file__), "..", ".."))


def run_check(root):
    script = os.path.join(SOURCE, "scripts", "check_layout.py")
    return subprocess.run([sys.executable, script, root], capture_output=True, text=True)


def append(root, rel, line):
    """Appends a line to a file of the copy; returns the line's number."""
    path = os.path.join(root, rel)
    with open(path, encoding="utf-8") as f:
        count = len(f.read().splitlines())
    with open(path, "a", encoding="utf-8") as f:
        f.write("\n" + line + "\n")
    return count + 2


class LayoutCheckTest(unittest.TestCase):
    def test_the_tree_keeps_to_its_table(self):
        result = run_check(SOURCE)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_planted_uses_are_named_by_file_and_line(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = os.path.join(tmp, "src")
            shutil.copytree(SOURCE, root, ignore=shutil.ignore_patterns(".git", "build*"))
            forbidden = [
                ("solvers/fraction.h", '#include "platform/widgets/help_viewer.h"'),
                ("platform/files/plain_text.cpp", "#include <QWidget>"),
                ("platform/rtf/rtf_reader.cpp", '#include "platform/files/plain_text.h"'),
                ("tools/kova-convert/CMakeLists.txt",
                 "target_link_libraries(kova-convert PRIVATE Qt6::Widgets)"),
                ("solvers/CMakeLists.txt", "target_link_libraries(kova_solvers PRIVATE kova_widgets)"),
                # FLINT's types stay in the algebra room, even for the folder that uses the room.
                ("solvers/fraction.cpp", "#include <flint/fmpz.h>"),
                ("solvers/CMakeLists.txt", "target_link_libraries(kova_solvers PRIVATE Kova::Flint)"),
            ]
            allowed = [
                ("platform/files/plain_text.cpp", '#include "platform/document/document_error.h"'),
                ("matrix_window/matrices.cpp", "#include <QTableWidget>"),
                ("solvers/algebra/field_elimination.cpp", "#include <arb_fmpz_poly.h>"),
            ]
            expected = [f"{rel}:{append(root, rel, line)}:" for rel, line in forbidden]
            unexpected = [f"{rel}:{append(root, rel, line)}:" for rel, line in allowed]
            result = run_check(root)
            self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
            faults = result.stdout.splitlines()
            for place in expected:
                self.assertTrue(any(f.startswith(place) for f in faults), (place, faults))
            for place in unexpected:
                self.assertFalse(any(f.startswith(place) for f in faults), (place, faults))
            self.assertEqual(len(faults), len(expected), faults)


if __name__ == "__main__":
    unittest.main()
