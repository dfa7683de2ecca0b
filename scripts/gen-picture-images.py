#!/usr/bin/env python3
"""Draws the pictures of the picture panels into resources/picture/:

- Picture_sim.jpg (1280 x 720): the sample picture of the picture simulation
  view, a made-up scene with sky, sun, hills, water, saturated colour patches
  and a grey ramp, so that brightness, contrast, saturation, hue and
  sharpness all show;
- TP_*.png (320 x 240): the previews of the projector's test patterns.

Standard library for drawing; ImageMagick's `convert` turns the sample
picture into JPEG:

    python3 scripts/gen-picture-images.py
"""

import math
import os
import struct
import subprocess
import zlib

OUT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "resources", "picture")


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        f.write(chunk(b"IEND", b""))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def scene(x, y, w=1280, h=720):
    u, v = x / w, y / h
    # Grey ramp along the bottom.
    if v > 0.92:
        g = int(u * 255)
        return (g, g, g)
    # Saturated patches on the right.
    patches = [(255, 40, 40), (40, 200, 60), (40, 80, 255), (40, 220, 230), (230, 50, 210), (250, 220, 40),
               (224, 172, 138), (255, 255, 255)]
    if u > 0.86 and v < 0.88:
        i = min(len(patches) - 1, int(v / 0.88 * len(patches)))
        return patches[i]
    horizon = 0.52 + 0.06 * math.sin(u * 7.0) + 0.03 * math.sin(u * 23.0)
    if v < horizon:
        sky = mix((40, 90, 180), (250, 200, 150), v / horizon)
        dx, dy = u - 0.62, (v - 0.30) * 0.5625 / 0.86
        d = math.hypot(dx, dy)
        if d < 0.05:
            return (255, 240, 200)
        if d < 0.12:
            return mix((255, 220, 150), sky, (d - 0.05) / 0.07)
        return sky
    if v < 0.74:
        # Hills with stripes of fields.
        shade = 0.6 + 0.4 * math.sin(u * 40.0 + v * 12.0)
        return mix((30, 90, 30), (120, 170, 60), shade * (v - horizon) / 0.3 + 0.2)
    # Water with ripples.
    ripple = 0.5 + 0.5 * math.sin(v * 180.0 + math.sin(u * 20.0) * 3.0)
    return mix((20, 60, 110), (90, 150, 200), ripple * 0.7)


PATTERNS = {
    "TP_White.png": lambda x, y: (255, 255, 255),
    "TP_Black.png": lambda x, y: (0, 0, 0),
    "TP_Red.png": lambda x, y: (255, 0, 0),
    "TP_Green.png": lambda x, y: (0, 255, 0),
    "TP_Blue.png": lambda x, y: (0, 0, 255),
    "TP_Checkboard.png": lambda x, y: (255, 255, 255) if ((x // 40) + (y // 40)) % 2 == 0 else (0, 0, 0),
    "TP_CrossHatch.png": lambda x, y: (255, 255, 255) if x % 32 in (0, 31) or y % 32 in (0, 31) else (0, 0, 0),
    "TP_V_Burst1.png": lambda x, y: (255, 255, 255) if (x // max(1, 1 + x // 64)) % 2 == 0 else (0, 0, 0),
    "TP_H_Burst1.png": lambda x, y: (255, 255, 255) if (y // max(1, 1 + y // 48)) % 2 == 0 else (0, 0, 0),
    "TP_ColorBar.png": lambda x, y: [(255, 255, 255), (255, 255, 0), (0, 255, 255), (0, 255, 0), (255, 0, 255),
                                     (255, 0, 0), (0, 0, 255), (0, 0, 0)][x * 8 // 320],
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, pixel in PATTERNS.items():
        write_png(os.path.join(OUT, name), 320, 240, pixel)
    png = os.path.join(OUT, "Picture_sim.png")
    write_png(png, 1280, 720, scene)
    subprocess.check_call(["convert", png, "-quality", "90", os.path.join(OUT, "Picture_sim.jpg")])
    os.remove(png)


if __name__ == "__main__":
    main()
