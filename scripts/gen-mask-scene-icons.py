#!/usr/bin/env python3
"""Draws the two tool buttons of the mask scene as 20 x 20 PNG files.

  scripts/gen-mask-scene-icons.py     writes resources/maskscene/*.png

- "View Warp": a bent grid (the projector's warp over the mask);
- "Align Warp": two arrows turning round (align the mask to the warp).
Each in the plain variant of the base theme ("12", "7" and their "_Disabled"
forms) and, for the dark ("_bb") and light ("_wb") themes, in the states
enable, hover, pressed and disabled. The list of files is in
resources/maskscene.qrc. Only the Python standard library is needed.
"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "resources", "maskscene")
SIZE = 20
SS = 4  # supersampling per axis


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    l2 = dx * dx + dy * dy
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / l2))
    qx, qy = ax + t * dx, ay + t * dy
    return math.hypot(px - qx, py - qy)


def render(shapes):
    """shapes: list of (kind, params); returns coverage per pixel 0..1."""
    cov = [[0.0] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            hits = 0
            for sy in range(SS):
                for sx in range(SS):
                    px = x + (sx + 0.5) / SS
                    py = y + (sy + 0.5) / SS
                    if any(inside(px, py, s) for s in shapes):
                        hits += 1
            cov[y][x] = hits / (SS * SS)
    return cov


def inside(px, py, shape):
    kind = shape[0]
    if kind == "poly":  # polyline with a half width
        pts, r = shape[1], shape[2]
        return any(seg_dist(px, py, *pts[i], *pts[i + 1]) <= r for i in range(len(pts) - 1))
    if kind == "tri":
        (ax, ay), (bx, by), (cx, cy) = shape[1]
        d1 = (px - bx) * (ay - by) - (ax - bx) * (py - by)
        d2 = (px - cx) * (by - cy) - (bx - cx) * (py - cy)
        d3 = (px - ax) * (cy - ay) - (cx - ax) * (py - ay)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return not (neg and pos)
    return False


def bent_grid():
    shapes = []
    r = 0.75
    for k in range(4):
        t = 2.5 + k * 5.0
        # Rows bow downwards in the middle, columns lean outwards.
        row = [(2.0 + i * 1.0, t + 1.4 * math.sin(math.pi * i / 16.0) * (1 if k in (1, 2) else 0.5)) for i in range(17)]
        col = [(t + (1.2 if k == 3 else -1.2 if k == 0 else 0.0) * (i / 16.0 - 0.5), 2.0 + i * 1.0) for i in range(17)]
        shapes.append(("poly", row, r))
        shapes.append(("poly", col, r))
    return shapes


def turning_arrows():
    shapes = []
    cx, cy, rad, r = 10.0, 10.0, 6.2, 0.95
    for start in (200.0, 20.0):
        pts = []
        for i in range(15):
            a = math.radians(start + i * 9.0)
            pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
        shapes.append(("poly", pts, r))
        end = math.radians(start + 126.0)
        tip = (cx + rad * math.cos(end + 0.35), cy + rad * math.sin(end + 0.35))
        ox, oy = math.cos(end), math.sin(end)
        base = (cx + rad * math.cos(end), cy + rad * math.sin(end))
        shapes.append(("tri", (tip, (base[0] + 3.0 * ox, base[1] + 3.0 * oy), (base[0] - 3.0 * ox, base[1] - 3.0 * oy))))
    return shapes


def colourise(cov, rgb):
    rows = []
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            a = int(round(255 * cov[y][x]))
            row += bytes((rgb[0], rgb[1], rgb[2], a))
        rows.append(row)
    return rows


STATES = {
    # theme suffix: enable, hover, pressed, disabled
    "_bb": ((200, 200, 200), (255, 255, 255), (0, 160, 233), (90, 90, 90)),
    "_wb": ((64, 64, 64), (0, 0, 0), (0, 120, 200), (176, 176, 176)),
}
PLAIN = ((208, 208, 208), (106, 106, 106))


def main():
    os.makedirs(OUT, exist_ok=True)
    icons = {"masking_view": ("12", bent_grid()), "masking_refresh": ("7", turning_arrows())}
    files = []
    for stem, (plain, shapes) in icons.items():
        cov = render(shapes)
        for suffix, colours in STATES.items():
            for state, rgb in zip(("enable", "hover", "pressed", "disabled"), colours):
                name = "%s_%s%s.png" % (stem, state, suffix)
                write_png(os.path.join(OUT, name), SIZE, SIZE, colourise(cov, rgb))
                files.append(name)
        write_png(os.path.join(OUT, plain + ".png"), SIZE, SIZE, colourise(cov, PLAIN[0]))
        write_png(os.path.join(OUT, plain + "_Disabled.png"), SIZE, SIZE, colourise(cov, PLAIN[1]))
        files += [plain + ".png", plain + "_Disabled.png"]
    qrc = ['<RCC>', '    <qresource prefix="/images">']
    for name in sorted(files):
        qrc.append('        <file alias="%s">maskscene/%s</file>' % (name, name))
    qrc += ['    </qresource>', '</RCC>', '']
    with open(os.path.join(ROOT, "resources", "maskscene.qrc"), "w") as f:
        f.write("\n".join(qrc))


if __name__ == "__main__":
    main()
