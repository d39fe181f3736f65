#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes a long RTF document of the kind the editor saves after a working session.

    bench/platform/rtf_bench_document.py OUT.rtf [SIZE_IN_BYTES]

Report-like paragraphs (matrices, systems, steps of an elimination) in mixed fonts, sizes,
colours, bold and italic runs (format words where the format changes, as the editor writes them), Spanish accents as \\'hh and symbols as \\uN, tab stops, now and
then a table of results and a picture (a PNG written as hex). The same size always gives the same
bytes: the text comes from a fixed pseudo-random sequence.
"""

import random
import struct
import sys
import zlib

FONTS = ["Courier New", "Arial", "Times New Roman", "Symbol"]
COLOURS = [(0, 0, 0), (192, 0, 0), (0, 112, 192), (0, 128, 0), (112, 48, 160)]
WORDS = ("matriz sistema ecuación solución rango determinante inversa vector columna fila "
         "pivote escalonada reducida eliminación gaussiana incógnita coeficiente término "
         "independiente compatible determinado indeterminado base dimensión subespacio "
         "autovalor autovector traspuesta producto suma resta operación elemental").split()
SYMBOLS = [0x2248, 0x221A, 0x2260, 0x2264, 0x2265, 0x03BB, 0x2211, 0x2192]


def escape(text):
    out = []
    for ch in text:
        code = ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif code < 128:
            out.append(ch)
        elif code < 256:
            out.append("\\'%02x" % code)
        else:
            out.append("\\u%d?" % (code if code < 32768 else code - 65536))
    return "".join(out)


def png(width, height, seed):
    """A small RGB PNG with a deterministic pattern."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows += bytes(((x * 7 + seed) % 256, (y * 5 + seed) % 256, ((x ^ y) * 3) % 256))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 1))
            + chunk(b"IEND", b""))


def picture(seed):
    data = png(160, 120, seed)
    hexed = data.hex()
    lines = "\n".join(hexed[i:i + 128] for i in range(0, len(hexed), 128))
    return ("{\\pict\\pngblip\\picw160\\pich120\\picwgoal2400\\pichgoal1800\n" + lines + "}")


def sentence(rng, words):
    text = " ".join(rng.choice(WORDS) for _ in range(words))
    return text[0].upper() + text[1:] + "."


class Runs:
    """Runs of text in character formats of their own, written as the editor writes them: a
    format word where the format changes, no group around each run."""

    def __init__(self):
        self.state = {"b": False, "i": False, "ul": False, "f": 0, "fs": 24, "cf": 0}

    def words(self, state):
        out = []
        for name in ("f", "fs"):
            if state[name] != self.state[name]:
                out.append("\\%s%d" % (name, state[name]))
        for name, off in (("b", "\\b0"), ("i", "\\i0"), ("ul", "\\ulnone")):
            if state[name] != self.state[name]:
                out.append("\\" + name if state[name] else off)
        if state["cf"] != self.state["cf"]:
            out.append("\\cf%d" % state["cf"])
        self.state = state
        return "".join(out)

    def run(self, rng):
        state = {"b": rng.random() < 0.3, "i": rng.random() < 0.2, "ul": rng.random() < 0.1,
                 "f": rng.randrange(3), "fs": rng.choice((20, 22, 24, 28)),
                 "cf": rng.randrange(len(COLOURS) + 1)}
        text = escape(sentence(rng, rng.randrange(3, 12)))
        if rng.random() < 0.2:
            text += " \\u%d?" % rng.choice(SYMBOLS)
        words = self.words(state)
        return (words + " " if words else "") + text + " "

    def plain(self):
        """The report lines' format."""
        words = self.words({"b": False, "i": False, "ul": False, "f": 0, "fs": 20, "cf": 0})
        return words + " " if words else ""


def report_line(rng, runs, row):
    cells = "\\tab ".join("%8.3f" % (rng.uniform(-100, 100)) for _ in range(5))
    return ("\\pard\\ql\\tx1440\\tx2880\\tx4320\\tx5760\\tx7200 %sF%d\\tab %s\\par"
            % (runs.plain(), row, cells))


def table(rng, runs, rows, columns):
    out = []
    for _ in range(rows):
        out.append("\\trowd\\trgaph108\\trleft0" + "".join(
            "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
            "\\clbrdrr\\brdrs\\brdrw10\\cellx%d" % (1800 * (c + 1)) for c in range(columns)))
        for _ in range(columns):
            out.append("\\pard\\intbl %s%s\\cell" % (runs.plain(), escape(
                "%.4g" % rng.uniform(-1000, 1000))))
        out.append("\\row")
    out.append("\\pard")
    return "\n".join(out)


def document(size):
    rng = random.Random(20261216)
    head = ["{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1",
            "{\\fonttbl" + "".join("{\\f%d\\fnil\\fcharset0 %s;}" % (i, name)
                                   for i, name in enumerate(FONTS)) + "}",
            "{\\colortbl;" + "".join("\\red%d\\green%d\\blue%d;" % c for c in COLOURS) + "}",
            "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134"]
    body = []
    length = sum(len(part) + 1 for part in head)
    pictures = 0
    runs = Runs()
    paragraph = 0
    while length < size - 64:
        paragraph += 1
        if paragraph % 400 == 0 and pictures < 2:
            part = "\\pard\\qc " + picture(pictures * 37) + "\\par"
            pictures += 1
        elif paragraph % 150 == 0:
            part = table(rng, runs, rng.randrange(3, 8), rng.randrange(2, 6))
        elif paragraph % 7 == 0:
            part = "\n".join(report_line(rng, runs, row) for row in range(1, rng.randrange(3, 7)))
        else:
            alignment = rng.choice(("\\ql", "\\ql", "\\qj", "\\qc"))
            indent = "\\li%d\\fi%d" % (rng.choice((0, 0, 360, 720)), rng.choice((0, 0, 283)))
            spacing = "\\sb%d\\sa%d" % (rng.choice((0, 60, 120)), rng.choice((0, 120)))
            part = ("\\pard%s%s%s " % (alignment, indent, spacing)
                    + "".join(runs.run(rng) for _ in range(rng.randrange(2, 7))) + "\\par")
        body.append(part)
        length += len(part) + 1
    return "\n".join(head + body) + "\n}\n"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    size = int(sys.argv[2]) if len(sys.argv) == 3 else 2_800_000
    with open(sys.argv[1], "w", encoding="ascii", newline="\n") as out:
        out.write(document(size))


if __name__ == "__main__":
    main()
