#!/usr/bin/env python3
"""Draws the pictures of the custom warp editor as PNG files.

  scripts/gen-warp-editor-images.py     writes resources/warpeditor/* and resources/warpeditor.qrc

- the six tool icons of the editor's grid operations, 32 x 32, in three
  variants: plain (light strokes on the base theme), "_1_bb" (light strokes
  for the dark theme) and "_1_wb" (dark strokes for the light theme);
- the pictures the 3-D preview puts on the screen surface (test patterns:
  grid, checkerboard, cross-hatch, circles, colour bars).

Every picture is computed here pixel by pixel; the script needs only the
Python standard library. Some preview pictures keep a ".jpg" name in the
resource file; their content is PNG and the preview reads them by content.
"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "resources", "warpeditor")


def write_png(path, width, height, pixel_rows):
    """pixel_rows: list of bytearrays, RGBA per pixel."""
    raw = b"".join(b"\x00" + bytes(r) for r in pixel_rows)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


class Canvas:
    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.rows = [bytearray(bg * w) for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.rows[y][4 * x:4 * x + 4] = bytes(c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, c)

    def line(self, x0, y0, x1, y1, c, width=2.0):
        r = width / 2.0
        for y in range(int(min(y0, y1) - r - 1), int(max(y0, y1) + r + 2)):
            for x in range(int(min(x0, x1) - r - 1), int(max(x0, x1) + r + 2)):
                px, py = x + 0.5, y + 0.5
                dx, dy = x1 - x0, y1 - y0
                L = dx * dx + dy * dy
                t = 0.0 if L == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / L))
                qx, qy = x0 + t * dx, y0 + t * dy
                if (px - qx) ** 2 + (py - qy) ** 2 <= r * r:
                    self.put(x, y, c)

    def dot(self, cx, cy, radius, c):
        for y in range(int(cy - radius - 1), int(cy + radius + 2)):
            for x in range(int(cx - radius - 1), int(cx + radius + 2)):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius:
                    self.put(x, y, c)

    def save(self, name):
        write_png(os.path.join(OUT, name), self.w, self.h, self.rows)


def hexc(s, a=255):
    s = s.lstrip("#")
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16), a)


VARIANTS = {
    "": {"fg": hexc("#F6F5F5"), "accent": hexc("#1AA9B9")},
    "_1_bb": {"fg": hexc("#E6E6E6"), "accent": hexc("#3D9BF0")},
    "_1_wb": {"fg": hexc("#3A3A3A"), "accent": hexc("#1E7BD8")},
}


def icon_align(cv, fg, ac):
    cv.line(16, 3, 16, 29, ac, 2)
    for y in (8, 16, 24):
        cv.dot(16, y, 3.2, fg)


def icon_reset(cv, fg, ac):
    for i in range(0, 300, 12):
        a0, a1 = math.radians(i + 30), math.radians(i + 42)
        cv.line(16 + 10 * math.cos(a0), 16 + 10 * math.sin(a0), 16 + 10 * math.cos(a1), 16 + 10 * math.sin(a1), fg, 2)
    cv.line(26, 9, 27, 16, fg, 2)
    cv.line(26, 9, 20, 10, fg, 2)
    cv.dot(16, 16, 3.2, ac)


def icon_symmetry_row(cv, fg, ac):
    # Mirror across a vertical axis: nodes left and right.
    cv.line(16, 3, 16, 29, ac, 1.5)
    cv.dot(8, 12, 3.2, fg)
    cv.dot(24, 12, 3.2, fg)
    cv.line(8, 22, 13, 22, fg, 2)
    cv.line(19, 22, 24, 22, fg, 2)


def icon_symmetry_column(cv, fg, ac):
    # Mirror across a horizontal axis: nodes above and below.
    cv.line(3, 16, 29, 16, ac, 1.5)
    cv.dot(12, 8, 3.2, fg)
    cv.dot(12, 24, 3.2, fg)
    cv.line(22, 8, 22, 13, fg, 2)
    cv.line(22, 19, 22, 24, fg, 2)


def icon_even_h(cv, fg, ac):
    cv.line(3, 16, 29, 16, ac, 1.5)
    for x in (5, 12, 19, 26):
        cv.dot(x + 0.5, 16, 3, fg)
    cv.line(5, 24, 26, 24, fg, 1.5)


def icon_even_v(cv, fg, ac):
    cv.line(16, 3, 16, 29, ac, 1.5)
    for y in (5, 12, 19, 26):
        cv.dot(16, y + 0.5, 3, fg)
    cv.line(24, 5, 24, 26, fg, 1.5)


ICONS = {
    "AlignGrids": icon_align,
    "ResetSelected": icon_reset,
    "SymmetryRow": icon_symmetry_row,
    "SymmetryColumn": icon_symmetry_column,
    "Spread-evenH": icon_even_h,
    "Spread-evenV": icon_even_v,
}


def textures():
    out = {}
    W, H = 640, 400

    cv = Canvas(W, H, (40, 40, 46, 255))  # grid with a centre cross: "zurich.jpg"
    for x in range(0, W, 40):
        cv.rect(x, 0, x + 2, H, (230, 230, 230, 255))
    for y in range(0, H, 40):
        cv.rect(0, y, W, y + 2, (230, 230, 230, 255))
    cv.line(0, 0, W, H, (26, 169, 185, 255), 3)
    cv.line(W, 0, 0, H, (26, 169, 185, 255), 3)
    cv.dot(W / 2, H / 2, 60, (249, 2, 11, 255))
    out["zurich.jpg"] = cv

    cv = Canvas(W, H)  # checkerboard
    for y in range(H):
        row = cv.rows[y]
        for x in range(W):
            v = 235 if ((x // 40) + (y // 40)) % 2 == 0 else 25
            row[4 * x:4 * x + 4] = bytes((v, v, v, 255))
    out["Texture1.jpg"] = cv

    cv = Canvas(W, H)  # colour bars
    bars = [(235, 235, 235), (235, 235, 16), (16, 235, 235), (16, 235, 16),
            (235, 16, 235), (235, 16, 16), (16, 16, 235), (16, 16, 16)]
    for i, b in enumerate(bars):
        cv.rect(i * W // 8, 0, (i + 1) * W // 8, H, b + (255,))
    out["Texture2.png"] = cv

    cv = Canvas(W, H, (0, 0, 0, 255))  # coarse cross-hatch for small views
    for x in range(0, W, 32):
        cv.rect(x, 0, x + 2, H, (255, 255, 255, 255))
    for y in range(0, H, 32):
        cv.rect(0, y, W, y + 2, (255, 255, 255, 255))
    out["Texture3_m2.png"] = cv

    cw, ch = 1920, 1200  # one-pixel cross-hatch every 60 pixels
    cv = Canvas(cw, ch, (0, 0, 0, 255))
    white = bytes((255, 255, 255, 255))
    for y in range(ch):
        row = cv.rows[y]
        if y % 60 == 0 or y == ch - 1:
            row[:] = white * cw
        else:
            for x in list(range(0, cw, 60)) + [cw - 1]:
                row[4 * x:4 * x + 4] = white
    out["CrossHatch_1920x1200x1.png"] = cv

    out["BlackTexture.png"] = Canvas(64, 40, (0, 0, 0, 255))

    cv = Canvas(W, H)  # horizontal gradient with a grey scale band
    for y in range(H):
        row = cv.rows[y]
        for x in range(W):
            v = int(255 * x / (W - 1))
            c = (v, v, v) if y > H * 2 // 3 else (v, 64, 255 - v)
            row[4 * x:4 * x + 4] = bytes(c + (255,))
    out["Texture4.jpg"] = cv

    cv = Canvas(W, H, (20, 20, 20, 255))  # dot lattice
    for y in range(20, H, 40):
        for x in range(20, W, 40):
            cv.dot(x, y, 5, (240, 240, 240, 255))
    out["Texture5.png"] = cv

    cv = Canvas(W, H, (0, 0, 0, 255))  # filled circle
    cv.dot(W / 2, H / 2, H * 0.45, (240, 240, 240, 255))
    out["Texture-circle.png"] = cv

    cv = Canvas(W, H, (0, 0, 0, 255))  # concentric rings and lines
    for y in range(H):
        row = cv.rows[y]
        for x in range(W):
            d = math.hypot(x + 0.5 - W / 2, y + 0.5 - H / 2)
            if abs(d % 40 - 20) < 1.5 or x == W // 2 or y == H // 2:
                row[4 * x:4 * x + 4] = bytes((240, 240, 240, 255))
    out["Texture-circleline.png"] = cv
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    icon_files = []
    for name, draw in ICONS.items():
        for suffix, pal in VARIANTS.items():
            cv = Canvas(32, 32)
            draw(cv, pal["fg"], pal["accent"])
            fname = f"{name}{suffix}.png"
            cv.save(fname)
            icon_files.append(fname)
    picture_files = []
    for alias, cv in textures().items():
        stored = os.path.splitext(alias)[0] + ".png"
        cv.save(stored)
        picture_files.append((alias, stored))
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '  <qresource prefix="/images">']
    lines += [f'    <file alias="{f}">warpeditor/{f}</file>' for f in icon_files]
    lines += ['  </qresource>', '  <qresource prefix="/Images">']
    lines += [f'    <file alias="{a}">warpeditor/{s}</file>' for a, s in picture_files]
    lines += ['  </qresource>', '</RCC>', '']
    with open(os.path.join(ROOT, "resources", "warpeditor.qrc"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
