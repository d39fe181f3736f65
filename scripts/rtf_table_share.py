#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""How many tables of real documents the RTF reader keeps as tables.

The same documents as rtf_word_share.py (templates, manuals, HTML and Markdown pages that ship
with Debian packages) are turned into RTF by LibreOffice and, for HTML and Markdown, by pandoc.
LibreOffice exports each RTF as HTML (the reference); kova-convert reads it and writes the
document it made as HTML. A table counts as kept when the reader made a table with the
reference's number of rows and of columns, in the reference's order of tables.

    scripts/rtf_table_share.py --convert build/tools/kova-convert/kova-convert [SOURCE...]

A SOURCE that is an RTF file (as rtf_word_share.py makes them) is measured as it is.

Needs soffice; pandoc is optional.
"""

import argparse
import html.parser
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rtf_word_share as share  # noqa: E402  (the sources and their conversion to RTF)


class TableShapes(html.parser.HTMLParser):
    """Each table's (rows, columns) in the order of their start tags; columns count spans."""

    def __init__(self):
        super().__init__()
        self.tables = []
        self.open = []  # per open table: [index in tables, rows, widest row, this row's width]

    def handle_starttag(self, tag, attrs):
        if tag == "table":
            self.open.append([len(self.tables), 0, 0, 0])
            self.tables.append((0, 0))
        elif not self.open:
            return
        elif tag == "tr":
            self.open[-1][1] += 1
            self.open[-1][3] = 0
        elif tag in ("td", "th"):
            span = dict(attrs).get("colspan") or "1"
            self.open[-1][3] += int(span) if span.isdigit() else 1
            self.open[-1][2] = max(self.open[-1][2], self.open[-1][3])

    def handle_endtag(self, tag):
        if tag == "table" and self.open:
            index, rows, columns, _ = self.open.pop()
            self.tables[index] = (rows, columns)


def shapes(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            parser = TableShapes()
            parser.feed(f.read())
            return parser.tables
    except FileNotFoundError:
        return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--convert", required=True, metavar="PATH", help="the kova-convert binary")
    parser.add_argument("sources", nargs="*")
    options = parser.parse_args()
    if not shutil.which("soffice"):
        sys.exit("needs soffice")
    work = tempfile.mkdtemp(prefix="table-share-")
    # RTF files given are measured as they are (named *.libreoffice.rtf or *.pandoc.rtf by who
    # made them); other sources are made RTF first.
    given = [path for path in options.sources if path.endswith(".rtf")]
    others = [path for path in options.sources if not path.endswith(".rtf")]
    rtfs = [(path, "pandoc" if path.endswith(".pandoc.rtf") else "LibreOffice", path)
            for path in given]
    if others or not given:
        rtfs += share.make_rtfs(work, others or share.DEFAULT_SOURCES)
    share.office(work, ["--infilter=Rich Text Format", "--convert-to", "html:HTML (StarWriter)",
                        "--outdir", os.path.join(work, "ref")] + [rtf for _, _, rtf in rtfs])

    print("| document | RTF by | tables | kept as tables | rows x columns (LibreOffice) |"
          " rows x columns (read here) |")
    print("|---|---|---|---|---|---|")
    total = kept = 0
    for source, maker, rtf in rtfs:
        stem = os.path.basename(rtf)[:-4]
        reference = shapes(os.path.join(work, "ref", stem + ".html")) or []
        ours_path = os.path.join(work, "kova-" + stem + ".html")
        ours = shapes(ours_path) if share.run([options.convert, rtf, ours_path], timeout=120) else []
        ours = ours or []
        if not reference and not ours:
            continue
        # In order, allowing tables of ours that the reference lacks (a header's, read before the
        # text) between them.
        same, at = 0, 0
        for shape in reference:
            found = next((i for i in range(at, len(ours)) if ours[i] == shape), None)
            if found is not None:
                same, at = same + 1, found + 1
        total += len(reference)
        kept += same
        print("| %s | %s | %d | %d | %s | %s |" % (
            os.path.basename(source), maker, len(reference), same,
            " ".join("%dx%d" % shape for shape in reference),
            " ".join("%dx%d" % shape for shape in ours)))
    print("| all | | %d | %d | | |" % (total, kept))
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
