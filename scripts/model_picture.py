"""The picture of a projector model that the command console shows on its
start page: a projector drawn in a three-quarter view (top, side and front
faces, lens, vents, feet and a soft shadow) on a transparent ground, with the
series colour as a stripe along the body, so that it sits on every theme.

Standard library only: a small scanline rasteriser, sampled 4 x 4 per pixel.
Used by scripts/gen-pluginpj.py:

    import model_picture
    model_picture.write(path, 320, 180, (40, 90, 160))
"""

import math
import struct
import zlib

SS = 4  # samples per pixel along each axis


class Canvas:
    """Premultiplied RGBA samples; drawing coordinates are in output pixels
    of a 320 x 180 picture, scaled to the canvas."""

    def __init__(self, width, height):
        self.w, self.h = width * SS, height * SS
        self.scale = width * SS / 320.0
        n = self.w * self.h
        self.r = [0.0] * n
        self.g = [0.0] * n
        self.b = [0.0] * n
        self.a = [0.0] * n

    def polygon(self, points, colour, alpha=1.0):
        """Fills a polygon (even-odd) with a colour or a function (x, y) ->
        colour of drawing coordinates."""
        s = self.scale
        pts = [(x * s, y * s) for x, y in points]
        ys = [p[1] for p in pts]
        y0, y1 = max(0, int(math.floor(min(ys)))), min(self.h - 1, int(math.ceil(max(ys))))
        edges = list(zip(pts, pts[1:] + pts[:1]))
        for y in range(y0, y1 + 1):
            cy = y + 0.5
            xs = []
            for (ax, ay), (bx, by) in edges:
                if (ay <= cy < by) or (by <= cy < ay):
                    xs.append(ax + (cy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                xa = max(0, int(math.ceil(xs[i] - 0.5)))
                xb = min(self.w - 1, int(math.ceil(xs[i + 1] - 0.5)) - 1)
                for x in range(xa, xb + 1):
                    c = colour((x + 0.5) / s, cy / s) if callable(colour) else colour
                    self.blend(y * self.w + x, c, alpha)

    def blend(self, i, c, alpha):
        if len(c) == 4:
            alpha *= c[3]
        keep = 1.0 - alpha
        self.r[i] = c[0] * alpha + self.r[i] * keep
        self.g[i] = c[1] * alpha + self.g[i] * keep
        self.b[i] = c[2] * alpha + self.b[i] * keep
        self.a[i] = alpha + self.a[i] * keep

    def ellipse(self, cx, cy, rx, ry, colour, alpha=1.0):
        n = max(24, int((rx + ry) * self.scale))
        self.polygon([(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n))
                      for k in range(n)], colour, alpha)

    def rounded_rect(self, x0, y0, x1, y1, radius, colour, alpha=1.0):
        pts = []
        for cx, cy, start in ((x1 - radius, y0 + radius, -90), (x1 - radius, y1 - radius, 0),
                              (x0 + radius, y1 - radius, 90), (x0 + radius, y0 + radius, 180)):
            for k in range(9):
                t = math.radians(start + 90 * k / 8)
                pts.append((cx + radius * math.cos(t), cy + radius * math.sin(t)))
        self.polygon(pts, colour, alpha)

    def rgba_rows(self, width, height):
        rows = []
        for oy in range(height):
            row = bytearray()
            for ox in range(width):
                r = g = b = a = 0.0
                for sy in range(SS):
                    base = (oy * SS + sy) * self.w + ox * SS
                    for sx in range(SS):
                        i = base + sx
                        r += self.r[i]
                        g += self.g[i]
                        b += self.b[i]
                        a += self.a[i]
                n = SS * SS
                if a <= 0:
                    row += b"\0\0\0\0"
                    continue
                row += bytes((min(255, int(round(r / a))), min(255, int(round(g / a))),
                              min(255, int(round(b / a))), min(255, int(round(a / n * 255)))))
            rows.append(bytes(row))
        return rows


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def vertical(top, bottom, y0, y1):
    return lambda x, y: mix(top, bottom, (y - y0) / float(y1 - y0))


def radial(inner, outer, cx, cy, radius):
    return lambda x, y: mix(inner, outer, math.hypot(x - cx, y - cy) / radius)


def draw(canvas, accent):
    c = canvas
    # Shadow on the floor.
    c.ellipse(170, 152, 142, 17, (0, 0, 0), 0.10)
    c.ellipse(168, 151, 120, 12, (0, 0, 0), 0.16)
    # Feet.
    for fx in (70, 232):
        c.rounded_rect(fx, 136, fx + 16, 150, 3, (58, 61, 66))
    c.rounded_rect(262, 124, 274, 136, 3, (48, 51, 56))
    # Top face, lit from above.
    top = [(54, 74), (256, 74), (288, 38), (86, 38)]
    c.polygon(top, vertical((250, 251, 253), (222, 225, 230), 38, 74))
    # Side face, in the shade.
    side = [(256, 78), (288, 42), (288, 106), (256, 142)]
    c.polygon(side, vertical((176, 181, 189), (140, 145, 153), 42, 142))
    # Front face.
    c.rounded_rect(46, 70, 262, 144, 12, vertical((240, 242, 245), (196, 200, 207), 70, 144))
    c.rounded_rect(46, 70, 262, 74, 2, (255, 255, 255), 0.7)  # lit front edge
    # Series colour along the body.
    c.rounded_rect(58, 128, 250, 134, 3, accent)
    c.polygon([(257, 131), (288, 96), (288, 101), (257, 137)], mix(accent, (0, 0, 0), 0.3))
    # Controls and the status light on the top.
    for bx in (214, 230):
        c.ellipse(bx, 55, 6, 2.8, (120, 125, 133))
        c.ellipse(bx, 54.3, 5, 2.2, (214, 217, 222))
    c.ellipse(196, 56, 3.2, 1.6, (70, 200, 110))
    # Lens: housing, barrel ring, glass, reflections.
    c.ellipse(104, 106, 33, 33, (70, 74, 81))
    c.ellipse(104, 106, 29, 29, radial((150, 155, 163), (88, 92, 100), 98, 100, 32))
    c.ellipse(104, 106, 22, 22, radial((58, 86, 132), (14, 18, 26), 97, 99, 26))
    c.ellipse(104, 106, 13, 13, radial((36, 52, 82), (10, 13, 20), 101, 103, 14))
    c.ellipse(96, 97, 6, 4.5, (255, 255, 255), 0.75)
    c.ellipse(112, 115, 2.5, 2, (190, 215, 255), 0.6)
    # Vents.
    for k in range(6):
        y = 88 + k * 6
        c.rounded_rect(176, y, 244, y + 2.6, 1.3, (116, 121, 129))
    # A small badge in the series colour.
    c.rounded_rect(150, 84, 162, 90, 2, mix(accent, (255, 255, 255), 0.25))


def write(path, width, height, accent):
    canvas = Canvas(width, height)
    draw(canvas, tuple(float(v) for v in accent))
    rows = canvas.rgba_rows(width, height)
    raw = b"".join(b"\x00" + row for row in rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)
