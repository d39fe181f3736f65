#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the small picture fixtures of the picture and RTF tests, record by record, so that
every byte in them is known: run it in this folder to make them again.

tiny.png   5x3 RGBA, red top row, half-transparent blue bottom row
tiny.jpg   16x8 baseline greyscale, left block 144, right block 128
tiny.bmp   3x2 24-bit, bottom-up with row padding
tiny.ico   8x8 32-bit icon (DIB with AND mask)
rect.emf   100x50 px frame, a red rectangle
rect.wmf   placeable, 100x50 px at 96 units per inch, a blue rectangle
"""
import struct
import zlib


def png():
    width, height = 5, 3
    rows = [(255, 0, 0, 255)] * width, [(0, 255, 0, 255)] * width, [(0, 0, 255, 128)] * width
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))


def jpeg():
    # Quantisation 1 everywhere, so a block's DC coefficient is 8 * (grey - 128).
    dqt = b"\xff\xdb" + struct.pack(">H", 67) + b"\x00" + b"\x01" * 64
    sof = b"\xff\xc0" + struct.pack(">HBHHB", 11, 8, 8, 16, 1) + b"\x01\x11\x00"
    # DC: two codes of length 2 ('00' category 0, '01' category 8); AC: EOB as '0'.
    dc = b"\xff\xc4" + struct.pack(">H", 3 + 16 + 2) + b"\x00" + bytes([0, 2] + [0] * 14) + b"\x00\x08"
    ac = b"\xff\xc4" + struct.pack(">H", 3 + 16 + 1) + b"\x10" + bytes([1] + [0] * 15) + b"\x00"
    sos = b"\xff\xda" + struct.pack(">HB", 8, 1) + b"\x01\x00" + b"\x00\x3f\x00"
    # Block 1: DC +128 (category 8, bits 10000000), EOB. Block 2: DC diff -128 (bits 01111111), EOB.
    bits = "01" + "10000000" + "0" + "01" + "01111111" + "0"
    bits += "1" * (-len(bits) % 8)
    scan = bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))
    assert b"\xff" not in scan
    return b"\xff\xd8" + dqt + sof + dc + ac + sos + scan + b"\xff\xd9"


def bmp():
    width, height = 3, 2
    rows = [[(0, 0, 255), (0, 255, 0), (255, 0, 0)],      # bottom row, BGR: red green blue
            [(255, 255, 255), (0, 0, 0), (128, 128, 128)]]
    stride = (width * 3 + 3) // 4 * 4
    pixels = b"".join(b"".join(bytes(p) for p in row).ljust(stride, b"\x00") for row in rows)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    header = b"BM" + struct.pack("<IHHI", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def ico():
    size = 8
    xor = b"".join(bytes((0, 128, 255, 255)) if (x + y) % 2 else bytes((255, 255, 0, 255))
                   for y in range(size) for x in range(size))
    mask = b"\x00\x00\x00\x00" * size  # rows of 32 bits, all opaque
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = info + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def emf():
    records = []
    # EMR_CREATEBRUSHINDIRECT (39): handle 1, solid, COLORREF red.
    records.append(struct.pack("<IIIIII", 39, 24, 1, 0, 0x000000FF, 0))
    records.append(struct.pack("<III", 37, 12, 1))                    # EMR_SELECTOBJECT
    records.append(struct.pack("<IIiiii", 43, 24, 10, 10, 90, 40))    # EMR_RECTANGLE
    records.append(struct.pack("<IIIII", 14, 20, 0, 16, 20))          # EMR_EOF
    body = b"".join(records)
    total = 88 + len(body)
    # Bounds in device pixels; frame in hundredths of a millimetre (100 x 50 px at 96 dpi).
    header = struct.pack("<II4i4iIIIIHHIIIiiii", 1, 88, 0, 0, 99, 49, 0, 0, 2646, 1323,
                         0x464D4520, 0x10000, total, 1 + len(records), 2, 0, 0, 0, 0,
                         1024, 768, 271, 203)
    assert len(header) == 88
    return header + body


def wmf():
    def record(function, *params):
        return struct.pack("<IH", 3 + len(params), function) + struct.pack("<%dh" % len(params), *params)

    records = [
        record(0x020B, 0, 0),                      # META_SETWINDOWORG y x
        record(0x020C, 50, 100),                   # META_SETWINDOWEXT y x
        struct.pack("<IHHIH", 7, 0x02FC, 0, 0x00FF0000, 0),  # META_CREATEBRUSHINDIRECT blue
        record(0x012D, 0),                         # META_SELECTOBJECT
        record(0x041B, 40, 90, 10, 10),            # META_RECTANGLE bottom right top left
        record(0x0000),                            # META_EOF
    ]
    body = b"".join(records)
    words = (18 + len(body)) // 2
    largest = max(len(r) for r in records) // 2
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, words, 1, largest, 0)
    placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, 100, 50, 96, 0)
    checksum = 0
    for (word,) in struct.iter_unpack("<H", placeable[:20]):
        checksum ^= word
    return placeable + struct.pack("<H", checksum) + header + body


if __name__ == "__main__":
    for name, make in [("tiny.png", png), ("tiny.jpg", jpeg), ("tiny.bmp", bmp), ("tiny.ico", ico),
                       ("rect.emf", emf), ("rect.wmf", wmf)]:
        with open(name, "wb") as f:
            f.write(make())
