#!/usr/bin/env python3
"""Draws the pictures of the calibration panel into resources/calibration/
and writes resources/calibration.qrc (prefix ":/images/"):

- the camera status icons (grey: no camera, green: pictures arrive);
- the method illustrations (before and after) and the arrow between them;
- the step-title bars, "CalibSteps_0N.png" (light themes) and
  "Calib_Steps_0N_BB.png" (dark theme), the Nth step highlighted;
- the lens and shift arrows, plus and minus, and the apply, default,
  refresh and edit icons in both icon sets ("wb"/"WB" light, "bb"/"BB" dark)
  with their hover, pressed and disabled states;
- the colour swatches of the test-pattern list;
- "CamBase.png", the camera view's background without a picture.

Standard library only:

    python3 scripts/gen-calibration-images.py
"""

import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "calibration")
QRC = os.path.join(ROOT, "resources", "calibration.qrc")


def write_png(path, width, height, pixels):
    """pixels: flat list of (r, g, b, a) floats 0..1, row by row."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            r, g, b, a = pixels[y * width + x]
            raw.extend((int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5), int(a * 255 + 0.5)))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.w, self.h = width, height
        self.px = [fill] * (width * height)

    def draw(self, inside, colour, bbox=None, samples=3, alpha=1.0):
        """Paints `colour` (r, g, b in 0..255) where `inside(x, y)` holds,
        anti-aliased by samples x samples points per pixel."""
        x0, y0, x1, y1 = bbox if bbox else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0) - 1), max(0, int(y0) - 1)
        x1, y1 = min(self.w, int(math.ceil(x1)) + 1), min(self.h, int(math.ceil(y1)) + 1)
        cr, cg, cb = (c / 255.0 for c in colour)
        n = samples
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = 0
                for j in range(n):
                    for i in range(n):
                        if inside(x + (i + 0.5) / n, y + (j + 0.5) / n):
                            hits += 1
                if not hits:
                    continue
                a = alpha * hits / float(n * n)
                r, g, b, da = self.px[y * self.w + x]
                oa = a + da * (1 - a)
                if oa <= 0:
                    continue
                self.px[y * self.w + x] = ((cr * a + r * da * (1 - a)) / oa, (cg * a + g * da * (1 - a)) / oa,
                                           (cb * a + b * da * (1 - a)) / oa, oa)

    def save(self, name, files):
        write_png(os.path.join(OUT, name), self.w, self.h, self.px)
        files.append(name)


# --- shapes ------------------------------------------------------------------

def polygon(points):
    def inside(px, py):
        c = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            if (ay > py) != (by > py) and px < (bx - ax) * (py - ay) / (by - ay) + ax:
                c = not c
        return c
    return inside


def bbox_of(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return (min(xs), min(ys), max(xs), max(ys))


def disk(cx, cy, r):
    return lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def ring(cx, cy, r, w):
    return lambda px, py: abs(math.hypot(px - cx, py - cy) - r) <= w / 2.0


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


def scaled(shape, size):
    """A shape in unit coordinates drawn into a square of `size` pixels."""
    return lambda px, py: shape(px / size, py / size)


def rotated(shape, quarter_turns):
    def inside(u, v):
        for _ in range(quarter_turns):
            u, v = v, 1.0 - u
        return shape(u, v)
    return inside


# --- icons -------------------------------------------------------------------

ARROW_UP = polygon([(0.5, 0.22), (0.78, 0.72), (0.22, 0.72)])
PLUS = union(segment(0.25, 0.5, 0.75, 0.5, 0.12), segment(0.5, 0.25, 0.5, 0.75, 0.12))
MINUS = segment(0.25, 0.5, 0.75, 0.5, 0.12)
CHECK = union(segment(0.2, 0.52, 0.42, 0.74, 0.12), segment(0.42, 0.74, 0.8, 0.3, 0.12))
REFRESH = union(minus(ring(0.5, 0.5, 0.28, 0.1), polygon([(0.5, 0.5), (0.5, 0.0), (1.0, 0.0), (1.0, 0.5)])),
                polygon([(0.5, 0.08), (0.72, 0.22), (0.5, 0.36)]))
DEFAULT = union(minus(ring(0.5, 0.52, 0.27, 0.1), polygon([(0.5, 0.52), (0.0, 0.0), (0.5, 0.0)])),
                polygon([(0.14, 0.2), (0.42, 0.16), (0.3, 0.42)]),
                disk(0.5, 0.52, 0.06))
EDIT = union(polygon([(0.24, 0.68), (0.62, 0.3), (0.72, 0.4), (0.34, 0.78)]),
             polygon([(0.2, 0.82), (0.24, 0.68), (0.34, 0.78)]),
             polygon([(0.66, 0.26), (0.72, 0.2), (0.82, 0.3), (0.76, 0.36)]))

# Icon colours per set and state.
SETS = {
    "wb": {"": (64, 64, 64), "hover": (30, 120, 220), "pressed": (20, 90, 180), "disabled": (180, 180, 180)},
    "bb": {"": (215, 215, 215), "hover": (110, 180, 255), "pressed": (70, 150, 240), "disabled": (90, 90, 90)},
}


def icon(shape, size, colour, files, name):
    c = Canvas(size, size)
    c.draw(scaled(shape, size), colour, samples=4)
    c.save(name, files)


def lens_icons(files):
    """Pictures of the lens template: "<name>.png" and "<name>_disabled.png"."""
    arrows = {"lens_up": 0, "lens_right": 1, "lens_down": 2, "lens_left": 3}
    for s in ("wb", "bb"):
        for base, turns in arrows.items():
            for state in ("", "disabled"):
                name = "%s_%s%s.png" % (base, s, "_" + state if state else "")
                icon(rotated(ARROW_UP, turns), 45, SETS[s][state], files, name)
        big = s.upper()
        for base, shape in (("Icon_sub_s", MINUS), ("Icon_add_s", PLUS), ("Icon_Apply", CHECK)):
            for state in ("", "disabled"):
                name = "%s_%s%s.png" % (base, big, "_" + state if state else "")
                icon(shape, 45 if base != "Icon_Apply" else 30, SETS[s][state], files, name)


def panel_icons(files):
    """Pictures of the icon template: "RoruzUviruvIcon/<name>[_state].png"."""
    shapes = {"Icon_Apply": CHECK, "Icon_Default": DEFAULT, "Icon_Refresh": REFRESH, "Icon_Edit": EDIT}
    for s in ("wb", "bb"):
        for base, shape in shapes.items():
            for state in ("", "hover", "pressed", "disabled"):
                name = "RoruzUviruvIcon/%s_%s%s.png" % (base, s.upper(), "_" + state if state else "")
                icon(shape, 50, SETS[s][state], files, name)


def status_icons(files):
    for name, colour in (("Icon_pj_status_grey_WB_113.png", (140, 140, 140)),
                         ("Icon_pj_status_green_WB.png", (60, 195, 90))):
        c = Canvas(64, 64)
        c.draw(disk(32, 32, 26), colour, bbox=(0, 0, 64, 64), samples=4)
        c.draw(ring(32, 32, 26, 3), (255, 255, 255), bbox=(0, 0, 64, 64), samples=4, alpha=0.35)
        c.save(name, files)


def swatches(files):
    for name, colour in (("white.png", (255, 255, 255)), ("red.png", (255, 0, 0)), ("green.png", (0, 200, 0)),
                         ("blue.png", (0, 0, 255)), ("cyan.png", (0, 255, 255)), ("Magenta.png", (255, 0, 255)),
                         ("yellow.png", (255, 255, 0))):
        c = Canvas(12, 12)
        c.draw(lambda x, y: True, (128, 128, 128), samples=1)
        c.draw(lambda x, y: 1 <= x <= 11 and 1 <= y <= 11, colour, samples=1)
        c.save(name, files)


# --- method illustrations ------------------------------------------------------

W, H = 500, 300
SCREEN = (40, 40, 460, 260)


def screen_canvas():
    c = Canvas(W, H, (0.13, 0.14, 0.16, 1.0))
    x0, y0, x1, y1 = SCREEN
    c.draw(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, (228, 230, 234), bbox=SCREEN, samples=1)
    return c


def quad(c, points, colour, alpha=0.75):
    c.draw(polygon(points), colour, bbox=bbox_of(points), samples=2, alpha=alpha)


def outline(c, points, colour, width=3):
    for i in range(len(points)):
        a, b = points[i], points[(i + 1) % len(points)]
        c.draw(segment(a[0], a[1], b[0], b[1], width), colour, bbox=bbox_of([a, b]), samples=2)


BLUE, ORANGE, GREEN = (60, 130, 220), (235, 140, 50), (70, 180, 110)


def illustrations(files):
    # Screen alignment: three skewed tiles, then three tiles filling the screen.
    c = screen_canvas()
    quad(c, [(52, 70), (200, 52), (210, 236), (60, 250)], BLUE)
    quad(c, [(185, 60), (330, 75), (318, 255), (190, 240)], ORANGE)
    quad(c, [(305, 50), (455, 80), (440, 230), (300, 260)], GREEN)
    c.save("ScreenAlignment0.png", files)
    c = screen_canvas()
    quad(c, [(40, 40), (190, 40), (190, 260), (40, 260)], BLUE)
    quad(c, [(170, 40), (330, 40), (330, 260), (170, 260)], ORANGE)
    quad(c, [(310, 40), (460, 40), (460, 260), (310, 260)], GREEN)
    c.save("ScreenAlignment1.png", files)

    # Image matching: three tiles of different colour, then of one colour.
    for name, colours in (("ImageMatching0.png", [(120, 150, 235), (235, 200, 120), (150, 225, 150)]),
                          ("ImageMatching1.png", [(205, 205, 215)] * 3)):
        c = screen_canvas()
        for i, colour in enumerate(colours):
            x0 = 40 + i * 140
            quad(c, [(x0, 40), (x0 + 140, 40), (x0 + 140, 260), (x0, 260)], colour, alpha=1.0)
        for i in (1, 2):
            x = 40 + i * 140
            c.draw(segment(x, 40, x, 260, 2), (90, 90, 90), bbox=(x - 2, 40, x + 2, 260), samples=2, alpha=0.5)
        c.save(name, files)

    # Stacking: two pictures off each other, then on top of each other.
    c = screen_canvas()
    quad(c, [(70, 60), (400, 48), (420, 236), (80, 250)], BLUE, alpha=0.55)
    quad(c, [(100, 80), (440, 90), (430, 255), (90, 240)], ORANGE, alpha=0.55)
    c.save("Stacking0.png", files)
    c = screen_canvas()
    quad(c, [(60, 55), (440, 55), (440, 245), (60, 245)], BLUE, alpha=0.55)
    quad(c, [(60, 55), (440, 55), (440, 245), (60, 245)], ORANGE, alpha=0.55)
    outline(c, [(60, 55), (440, 55), (440, 245), (60, 245)], (40, 40, 40), 2)
    c.save("Stacking1.png", files)

    c = Canvas(30, 60)
    c.draw(polygon([(4, 14), (16, 14), (27, 30), (16, 46), (4, 46), (15, 30)]), (150, 150, 150), samples=4)
    c.save("CameraAssistArrows.png", files)


# --- step titles -----------------------------------------------------------------

def step_bars(files):
    width, height, steps = 1200, 40, 4
    seg = width / steps
    for dark in (False, True):
        # The captions over the bar are white: every step colour keeps them
        # at 4.5:1 or more.
        base = (58, 60, 64) if dark else (112, 116, 122)
        done = (82, 86, 92) if dark else (88, 92, 98)
        accent = (30, 110, 200)
        for current in range(steps):
            c = Canvas(width, height)
            for i in range(steps):
                x0 = i * seg
                tip = 14
                pts = [(x0, 0), (x0 + seg - tip, 0), (x0 + seg, height / 2), (x0 + seg - tip, height),
                       (x0, height), (x0 + tip, height / 2)] if i else \
                      [(0, 0), (seg - tip, 0), (seg, height / 2), (seg - tip, height), (0, height)]
                colour = accent if i == current else (done if i < current else base)
                c.draw(polygon(pts), colour, bbox=bbox_of(pts), samples=2)
            name = ("Calib_Steps_%02d_BB.png" if dark else "CalibSteps_%02d.png") % (current + 1)
            c.save(name, files)


# --- camera view background ------------------------------------------------------

def camera_base(files):
    w, h = 960, 540
    c = Canvas(w, h)
    for y in range(h):
        v = 0.16 - 0.05 * abs(y - h / 2) / (h / 2)
        for x in range(w):
            c.px[y * w + x] = (v, v + 0.005, v + 0.015, 1.0)
    body = polygon([(405, 230), (555, 230), (555, 330), (405, 330)])
    bump = polygon([(440, 215), (500, 215), (510, 230), (430, 230)])
    lens = union(ring(480, 280, 32, 8), disk(480, 280, 12))
    c.draw(minus(union(body, bump), union(disk(480, 280, 36), disk(480, 280, 0))), (95, 100, 108),
           bbox=(400, 210, 560, 335), samples=2)
    c.draw(lens, (95, 100, 108), bbox=(440, 240, 520, 320), samples=2)
    c.save("CamBase.png", files)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = []
    status_icons(files)
    lens_icons(files)
    panel_icons(files)
    swatches(files)
    illustrations(files)
    step_bars(files)
    camera_base(files)
    with open(QRC, "w", encoding="ascii", newline="\n") as f:
        f.write("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n")
        f.write("  <!-- Calibration panel pictures (scripts/gen-calibration-images.py). -->\n")
        f.write("  <qresource prefix=\"/images\">\n")
        for name in files:
            f.write("    <file alias=\"%s\">calibration/%s</file>\n" % (name, name))
        f.write("  </qresource>\n</RCC>\n")
    print("%d pictures written to %s" % (len(files), OUT))


if __name__ == "__main__":
    main()
