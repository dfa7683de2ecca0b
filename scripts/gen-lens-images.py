#!/usr/bin/env python3
"""Draws the pictures of the lens view and the common settings panels into
resources/lens/ and writes resources/lens.qrc:

- the lens view's buttons, ":/images/Lens/<base>_<set>.png" with the states
  normal, "-hover", "-disabled" for the sets BB (dark theme) and WB (light
  theme), and "<base>-pressed_WB-BB.png" for both;
- the test-pattern previews ":/images/TP_*.png" (200 x 150);
- the power and resync icons of the settings panels.

Standard library only:

    python3 scripts/gen-lens-images.py
"""

import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "lens")
QRC = os.path.join(ROOT, "resources", "lens.qrc")


def write_png(path, width, height, rgba_rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def mask(width, height, inside, n=3):
    """Coverage (0..1) of a shape per pixel, sampled n x n times."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            hits = 0
            for j in range(n):
                for i in range(n):
                    if inside(x + (i + 0.5) / n, y + (j + 0.5) / n):
                        hits += 1
            row.append(hits / float(n * n))
        rows.append(row)
    return rows


def colourise(cov, rgb):
    return [[v for c in row for v in (rgb[0], rgb[1], rgb[2], int(255 * c))] for row in cov]


# --- shapes in unit coordinates (u, v in 0..1 across the picture) ---------

def triangle(points):
    (x1, y1), (x2, y2), (x3, y3) = points

    def side(ax, ay, bx, by, px, py):
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax)

    def inside(px, py):
        d1 = side(x1, y1, x2, y2, px, py)
        d2 = side(x2, y2, x3, y3, px, py)
        d3 = side(x3, y3, x1, y1, px, py)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return not (neg and pos)
    return inside


def ring(cx, cy, r, w):
    return lambda px, py: abs(math.hypot(px - cx, py - cy) - r) <= w / 2.0


def disk(cx, cy, r):
    return lambda px, py: math.hypot(px - cx, py - cy) <= r


def rect(x0, y0, x1, y1):
    return lambda px, py: x0 <= px <= x1 and y0 <= py <= y1


def segment(ax, ay, bx, by, w):
    def inside(px, py):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - (ax + t * dx), py - (ay + t * dy)) <= w / 2.0
    return inside


def union(*shapes):
    return lambda px, py: any(s(px, py) for s in shapes)


def minus(a, b):
    return lambda px, py: a(px, py) and not b(px, py)


def in_pixels(width, height, unit_shape, rotate=0):
    """A unit-square shape drawn into width x height, rotated in steps of 90
    degrees (0 up, 1 right, 2 down, 3 left) for arrows."""
    def inside(x, y):
        u, v = x / width, y / height
        for _ in range(rotate):
            u, v = v, 1.0 - u
        return unit_shape(u, v)
    return inside


def arrow_up(double):
    if not double:
        return triangle([(0.5, 0.18), (0.78, 0.78), (0.22, 0.78)])
    return union(triangle([(0.5, 0.12), (0.72, 0.46), (0.28, 0.46)]),
                 triangle([(0.5, 0.5), (0.72, 0.84), (0.28, 0.84)]))


def magnifier(sign, solid):
    lens = disk(0.42, 0.42, 0.27) if solid else ring(0.42, 0.42, 0.24, 0.07)
    handle = segment(0.6, 0.6, 0.85, 0.85, 0.1)
    bar = rect(0.29, 0.39, 0.55, 0.45)
    mark = union(bar, rect(0.39, 0.29, 0.45, 0.55)) if sign == "+" else bar
    body = union(lens, handle)
    return minus(body, mark) if solid else union(body, mark)


def focus(far, solid):
    r = 0.3 if far else 0.18
    if solid:
        return minus(disk(0.5, 0.5, 0.4), union(ring(0.5, 0.5, r, 0.06), disk(0.5, 0.5, 0.05)))
    return union(ring(0.5, 0.5, r, 0.07), disk(0.5, 0.5, 0.06), ring(0.5, 0.5, 0.42, 0.04))


LENS = {
    # base: (width, height, unit shape, rotation)
    "Lens_center": (76, 76, union(ring(0.5, 0.5, 0.4, 0.06), disk(0.5, 0.5, 0.12)), 0),
    "Lens_Top02": (140, 78, arrow_up(False), 0),
    "Lens_Down01": (140, 78, arrow_up(False), 2),
    "Lens_Left02": (78, 140, arrow_up(False), 3),
    "Lens_Right01": (78, 140, arrow_up(False), 1),
    "Lens_Top01": (235, 99, arrow_up(True), 0),
    "Lens_Down02": (235, 99, arrow_up(True), 2),
    "Lens_Left01": (99, 235, arrow_up(True), 3),
    "Lens_Right02": (99, 235, arrow_up(True), 1),
    "Lens_Zoom01": (64, 64, magnifier("-", True), 0),
    "Lens_Zoom02": (64, 64, magnifier("-", False), 0),
    "Lens_Zoom03": (64, 64, magnifier("+", False), 0),
    "Lens_Zoom04": (64, 64, magnifier("+", True), 0),
    "Lens_Focus01": (64, 64, focus(False, True), 0),
    "Lens_Focus02": (64, 64, focus(False, False), 0),
    "Lens_Focus03": (64, 64, focus(True, False), 0),
    "Lens_Focus04": (64, 64, focus(True, True), 0),
    "Lens_stop": (94, 94, union(ring(0.5, 0.5, 0.4, 0.06), rect(0.34, 0.34, 0.66, 0.66)), 0),
}

COLOURS = {
    ("BB", ""): (205, 205, 205), ("BB", "-hover"): (95, 170, 255), ("BB", "-disabled"): (85, 85, 85),
    ("WB", ""): (70, 70, 70), ("WB", "-hover"): (30, 120, 220), ("WB", "-disabled"): (185, 185, 185),
}
PRESSED = (30, 140, 255)


def lens_images(files):
    os.makedirs(os.path.join(OUT, "Lens"), exist_ok=True)
    for base, (w, h, shape, rot) in LENS.items():
        cov = mask(w, h, in_pixels(w, h, shape, rot))
        for (set_, state), rgb in COLOURS.items():
            name = "Lens/%s%s_%s.png" % (base, state, set_)
            write_png(os.path.join(OUT, name), w, h, colourise(cov, rgb))
            files.append(name)
        name = "Lens/%s-pressed_WB-BB.png" % base
        write_png(os.path.join(OUT, name), w, h, colourise(cov, PRESSED))
        files.append(name)


# --- test-pattern previews -------------------------------------------------

W, H = 200, 150
BARS = [(255, 255, 255), (255, 255, 0), (0, 255, 255), (0, 255, 0), (255, 0, 255), (255, 0, 0), (0, 0, 255),
        (0, 0, 0)]


def pattern(fn):
    return [[v for x in range(W) for v in fn(x, y) + (255,)] for y in range(H)]


def hatch(colour):
    return lambda x, y: colour if (x % 25 in (0, 1) or y % 25 in (0, 1)) else (0, 0, 0)


def ramp(t):
    v = int(255 * t)
    return (v, v, v)


PATTERNS = {
    "TP_White": lambda x, y: (255, 255, 255),
    "TP_Black": lambda x, y: (0, 0, 0),
    "TP_Red": lambda x, y: (255, 0, 0),
    "TP_Green": lambda x, y: (0, 255, 0),
    "TP_Blue": lambda x, y: (0, 0, 255),
    "TP_CrossHatch4": hatch((255, 255, 255)),
    "TP_CrossHatch_Red": hatch((255, 0, 0)),
    "TP_CrossHatch_Green": hatch((0, 255, 0)),
    "TP_CrossHatch_Blue": hatch((0, 0, 255)),
    "TP_ColorBar": lambda x, y: BARS[x * len(BARS) // W],
    "TP_Checkboard": lambda x, y: (255, 255, 255) if ((x // 25) + (y // 25)) % 2 == 0 else (0, 0, 0),
    "TP_H_Burst": lambda x, y: (255, 255, 255) if (y // max(1, 1 + x // 40)) % 2 == 0 else (0, 0, 0),
    "TP_V_Burst": lambda x, y: (255, 255, 255) if (x // max(1, 1 + y // 30)) % 2 == 0 else (0, 0, 0),
    "TP_Grid": lambda x, y: (255, 255, 255) if (x % 20 == 0 or y % 15 == 0 or x == W - 1 or y == H - 1)
    else (0, 0, 0),
    "TP_Horizontal_Lines": lambda x, y: (255, 255, 255) if y % 6 < 2 else (0, 0, 0),
    "TP_Vertical_Lines": lambda x, y: (255, 255, 255) if x % 6 < 2 else (0, 0, 0),
    "TP_Diagonal_Lines": lambda x, y: (255, 255, 255) if (x + y) % 10 < 3 else (0, 0, 0),
    "TP_Horizontal_Ramps": lambda x, y: ramp(x / (W - 1.0)),
    "TP_Vertical_Ramps": lambda x, y: ramp(y / (H - 1.0)),
    "TP_RGB_Ramps": lambda x, y: tuple(int(255 * x / (W - 1.0)) if c == y * 3 // H else 0 for c in range(3)),
    "TP_16Step_Bars": lambda x, y: ramp((x * 16 // W) / 15.0),
}


def pattern_images(files):
    for name, fn in PATTERNS.items():
        write_png(os.path.join(OUT, name + ".png"), W, H, pattern(fn))
        files.append(name + ".png")


# --- panel icons -------------------------------------------------------------

def power_symbol():
    arc = minus(ring(0.5, 0.55, 0.3, 0.1), triangle([(0.5, 0.55), (0.2, -0.1), (0.8, -0.1)]))
    return union(arc, rect(0.45, 0.1, 0.55, 0.52))


def refresh_symbol():
    arc = minus(ring(0.5, 0.5, 0.3, 0.11), rect(0.5, 0.0, 1.0, 0.5))
    head = triangle([(0.5, 0.05), (0.72, 0.2), (0.5, 0.35)])
    return union(arc, head)


def icon_images(files):
    icons = {
        "power_on3": (power_symbol(), (60, 190, 90)),
        "power_off3": (power_symbol(), (220, 70, 60)),
        "refresh_1_enable_bb": (refresh_symbol(), (205, 205, 205)),
        "refresh_1_disabled_bb": (refresh_symbol(), (85, 85, 85)),
        "refresh_1_enable_wb": (refresh_symbol(), (70, 70, 70)),
        "refresh_1_disabled_wb": (refresh_symbol(), (185, 185, 185)),
    }
    for name, (shape, rgb) in icons.items():
        cov = mask(48, 48, in_pixels(48, 48, shape), 4)
        write_png(os.path.join(OUT, name + ".png"), 48, 48, colourise(cov, rgb))
        files.append(name + ".png")


def main():
    os.makedirs(OUT, exist_ok=True)
    files = []
    lens_images(files)
    pattern_images(files)
    icon_images(files)
    with open(QRC, "w", encoding="ascii", newline="\n") as f:
        f.write("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n")
        f.write("  <!-- Lens view buttons, test-pattern previews, settings-panel icons"
                " (scripts/gen-lens-images.py). -->\n")
        f.write("  <qresource prefix=\"/images\">\n")
        for name in files:
            f.write("    <file alias=\"%s\">lens/%s</file>\n" % (name, name))
        f.write("  </qresource>\n</RCC>\n")
    print("%d pictures written to %s" % (len(files), OUT))


if __name__ == "__main__":
    main()
