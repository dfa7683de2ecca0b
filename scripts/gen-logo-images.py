#!/usr/bin/env python3
"""Draws the custom-logo page's default picture, a 1920 x 1200 start-up logo.

  scripts/gen-logo-images.py      writes resources/update/CustomLogo_WUXGA.bmp

An 8-bit run-length (RLE8) BMP: "CUSTOM LOGO" in a blocky type over a dark
ground with an accent line, so that the file stays small.
"""
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "resources", "update", "CustomLogo_WUXGA.bmp")
WIDTH, HEIGHT = 1920, 1200
# Palette entries as (blue, green, red, 0).
PALETTE = [(24, 20, 18, 0), (214, 214, 214, 0), (216, 123, 30, 0)]
GROUND, TEXT, ACCENT = 0, 1, 2

GLYPHS = {
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    " ": ["00000"] * 7,
}


def draw():
    rows = [[GROUND] * WIDTH for _ in range(HEIGHT)]
    text, scale, advance = "CUSTOM LOGO", 16, 6
    width = (len(text) * advance - 1) * scale
    left, top = (WIDTH - width) // 2, (HEIGHT - 7 * scale) // 2 - 40
    for i, ch in enumerate(text):
        for gy, line in enumerate(GLYPHS[ch]):
            for gx, bit in enumerate(line):
                if bit == "1":
                    x0, y0 = left + (i * advance + gx) * scale, top + gy * scale
                    for y in range(y0, y0 + scale):
                        rows[y][x0:x0 + scale] = [TEXT] * scale
    for y in range(top + 7 * scale + 48, top + 7 * scale + 60):
        rows[y][left:left + width] = [ACCENT] * width
    return rows


def rle8(rows):
    data = bytearray()
    for row in reversed(rows):  # bottom-up
        x = 0
        while x < WIDTH:
            value, run = row[x], 1
            while x + run < WIDTH and run < 255 and row[x + run] == value:
                run += 1
            data += bytes((run, value))
            x += run
        data += b"\x00\x00"
    data += b"\x00\x01"
    return bytes(data)


def main():
    pixels = rle8(draw())
    palette = b"".join(bytes(entry) for entry in PALETTE)
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 1, len(pixels), 3780, 3780,
                       len(PALETTE), len(PALETTE))
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "wb") as f:
        f.write(header + info + palette + pixels)


if __name__ == "__main__":
    main()
