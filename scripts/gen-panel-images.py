#!/usr/bin/env python3
"""Draws the small pictures of the colour-matching view into resources/colour/:
the step buttons' arrows (14.png left, 15.png right, 30 x 30) and the slider
handles per theme (diamond3_bb.png dark, diamond3_wb.png light, diamond2.png
third theme; 28 x 22, shown at 14 x 11). Standard library only:

    python3 scripts/gen-panel-images.py
"""

import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "resources", "colour")


def write_png(path, width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\x00"
        for x in range(width):
            rows += bytes(pixel(x, y))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def coverage(inside, x, y, n=4):
    """Share of a pixel inside a shape, sampled n x n times."""
    hits = sum(inside(x + (i + 0.5) / n, y + (j + 0.5) / n) for i in range(n) for j in range(n))
    return hits / float(n * n)


def arrow(left):
    def inside(px, py):
        # A triangle pointing left or right, centred in 30 x 30.
        dx = (px - 9) if not left else (21 - px)
        return 0 <= dx <= 12 and abs(py - 15) <= 9 * (1 - dx / 12.0)
    return lambda x, y: (160, 160, 160, int(255 * coverage(inside, x, y)))


def diamond(rgb):
    def inside(px, py):
        # A marker pointing down: a wide top and a tip at the bottom.
        return abs(px - 14) / 13.0 + abs(py - 8) / 13.0 <= 1 and py >= 0
    return lambda x, y: rgb + (int(255 * coverage(inside, x, y)),)


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "14.png"), 30, 30, arrow(True))
    write_png(os.path.join(OUT, "15.png"), 30, 30, arrow(False))
    write_png(os.path.join(OUT, "diamond3_bb.png"), 28, 22, diamond((225, 225, 225)))
    write_png(os.path.join(OUT, "diamond3_wb.png"), 28, 22, diamond((70, 70, 70)))
    write_png(os.path.join(OUT, "diamond2.png"), 28, 22, diamond((190, 190, 196)))


if __name__ == "__main__":
    main()
