#!/usr/bin/env python3
"""Draws the themed ribbon and corner icons as SVG files, one per theme suffix.

  scripts/gen-theme-icons.py            writes resources/theme/icons/*.svg and resources/theme-icons.qrc

Render the PNG pictures beside them with tools/svg-render (see resources/theme/README.md).
"bb" pictures sit on the dark theme (light strokes), "wb" pictures on the light
and base themes (dark strokes). Every drawing is a 48 x 48 line icon with
round ends and one accent colour.
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "resources", "theme", "icons")

PALETTE = {
    "bb": {"fg": "#E6E6E6", "accent": "#3D9BF0", "soft": "#5A5A5A"},
    "wb": {"fg": "#3A3A3A", "accent": "#1E7BD8", "soft": "#C4C4C4"},
}

# Each drawing uses {fg}, {accent} and {soft}; strokes default to {fg}.
DRAWINGS = {
    "rbbtn_New": """
  <path d="M12 6h16l10 10v26H12z"/><path d="M28 6v10h10"/>
  <path d="M25 24v12M19 30h12" stroke="{accent}"/>""",
    "rbbtn_Open": """
  <path d="M6 12h12l4 4h18v6"/><path d="M6 12v26h32l6-16H14l-8 16"/>""",
    "rbbtn_Save": """
  <path d="M8 8h26l6 6v26H8z"/><path d="M15 8v10h16V8"/>
  <rect x="14" y="26" width="20" height="14" stroke="{accent}"/>""",
    "rbbtn_Saveas": """
  <path d="M8 8h26l6 6v10"/><path d="M8 8v32h16"/><path d="M15 8v10h16V8"/>
  <path d="M28 42l2-7 11-11 5 5-11 11z" stroke="{accent}"/>""",
    "rbbtn_Monitor": """
  <rect x="5" y="8" width="38" height="26" rx="2"/><path d="M18 42h12M24 34v8"/>
  <path d="M11 27l7-8 6 5 6-9 7 12" stroke="{accent}"/>""",
    "rbbtn_Roruz Uviruv": """
  <path d="M6 16h8l4-6h12l4 6h8v24H6z"/><circle cx="24" cy="27" r="8" stroke="{accent}"/>
  <circle cx="24" cy="27" r="3" stroke="{accent}"/>""",
    "language": """
  <circle cx="24" cy="24" r="18"/><ellipse cx="24" cy="24" rx="8" ry="18"/>
  <path d="M6 24h36M9 14h30M9 34h30" stroke="{accent}"/>""",
    "theme": """
  <circle cx="24" cy="24" r="17"/><path d="M24 7a17 17 0 0 1 0 34z" fill="{accent}" stroke="{accent}"/>""",
    "rbbtn_Picture": """
  <rect x="6" y="9" width="36" height="30" rx="2"/><circle cx="17" cy="18" r="3.5" stroke="{accent}"/>
  <path d="M6 34l11-11 8 8 6-6 11 11" stroke="{accent}"/>""",
    "rbbtn_Lens": """
  <circle cx="24" cy="24" r="18"/><circle cx="24" cy="24" r="11"/><circle cx="24" cy="24" r="4" stroke="{accent}"/>
  <path d="M17 17l4 4" stroke="{accent}"/>""",
    "rbbtn_Blend": """
  <rect x="4" y="12" width="24" height="24"/><rect x="20" y="12" width="24" height="24"/>
  <rect x="20" y="12" width="8" height="24" fill="{accent}" stroke="{accent}"/>""",
    "rbbtn_Geometry": """
  <path d="M10 10l28 4v20l-28 4z"/><g stroke="{accent}" fill="{accent}">
  <circle cx="10" cy="10" r="2.5"/><circle cx="38" cy="14" r="2.5"/><circle cx="38" cy="34" r="2.5"/><circle cx="10" cy="38" r="2.5"/></g>""",
    "rbbtn_Masking": """
  <rect x="6" y="8" width="36" height="32" rx="2"/>
  <path d="M6 30c8-10 14 4 22-6s10-6 14-4v20H6z" fill="{soft}" stroke="{accent}"/>""",
    "rbbtn_Color": """
  <circle cx="24" cy="17" r="10" stroke="#E0483E"/><circle cx="17" cy="29" r="10" stroke="#3FB46A"/>
  <circle cx="31" cy="29" r="10" stroke="{accent}"/>""",
    "rbbtn_Others": """
  <path d="M10 12h28M10 24h28M10 36h28"/><g fill="{accent}" stroke="{accent}">
  <circle cx="18" cy="12" r="3.5"/><circle cx="31" cy="24" r="3.5"/><circle cx="22" cy="36" r="3.5"/></g>""",
    "rbbtn_Users": """
  <circle cx="24" cy="16" r="8"/><path d="M8 42c0-9 7-14 16-14s16 5 16 14"/>
  <path d="M36 8l4 4-4 4" stroke="{accent}"/>""",
    "rbbtn_Network": """
  <rect x="18" y="6" width="12" height="10" rx="1"/><rect x="5" y="32" width="12" height="10" rx="1"/>
  <rect x="31" y="32" width="12" height="10" rx="1"/>
  <path d="M24 16v8M11 32v-8h26v8" stroke="{accent}"/>""",
    "rbbtn_OTA": """
  <path d="M14 34H12a8 8 0 0 1-1-16 12 12 0 0 1 23-3 9 9 0 0 1 3 19h-1"/>
  <path d="M24 22v18M18 34l6 6 6-6" stroke="{accent}"/>""",
    "rbbtn_UndoUpdate": """
  <path d="M14 34H12a8 8 0 0 1-1-16 12 12 0 0 1 23-3 9 9 0 0 1 3 19h-1"/>
  <path d="M18.5 27.5a7 7 0 1 1 -0.5 6" stroke="{accent}"/><path d="M17 21.5v6h6" stroke="{accent}"/>""",
    "rbbtn_Proj.List": """
  <path d="M18 12h24M18 24h24M18 36h24"/><g stroke="{accent}">
  <rect x="6" y="9" width="6" height="6"/><rect x="6" y="21" width="6" height="6"/><rect x="6" y="33" width="6" height="6"/></g>""",
    "rbbtn_Layout": """
  <rect x="6" y="8" width="16" height="14"/><rect x="26" y="8" width="16" height="14"/>
  <rect x="6" y="26" width="16" height="14"/><rect x="26" y="26" width="16" height="14" stroke="{accent}"/>""",
    "rbbtn_Settings": """
  <rect x="6" y="6" width="36" height="36" rx="3"/><path d="M16 14v20M24 14v20M32 14v20"/>
  <g stroke="{accent}" fill="{accent}"><rect x="13" y="18" width="6" height="4"/><rect x="21" y="27" width="6" height="4"/>
  <rect x="29" y="21" width="6" height="4"/></g>""",
    "rbbtn_Console": """
  <rect x="5" y="8" width="38" height="32" rx="2"/><path d="M5 15h38"/>
  <path d="M12 22l6 5-6 5M22 33h12" stroke="{accent}"/>""",
    "rbbtn_Instruction": """
  <circle cx="24" cy="24" r="18"/><path d="M18 19a6 6 0 1 1 8 5.6c-1.5.6-2 1.6-2 3.4v2" stroke="{accent}"/>
  <circle cx="24" cy="35" r="1" stroke="{accent}" fill="{accent}"/>""",
    "rbbtn_Contact US": """
  <rect x="5" y="11" width="38" height="26" rx="2"/><path d="M5 13l19 14 19-14" stroke="{accent}"/>""",
    "rbbtn_About": """
  <circle cx="24" cy="24" r="18"/><path d="M24 22v12" stroke="{accent}"/>
  <circle cx="24" cy="15" r="1" stroke="{accent}" fill="{accent}"/>""",
    "dp_refresh_1_enable": """
  <path d="M38 18a15 15 0 0 0-27-3M10 30a15 15 0 0 0 27 3"/>
  <path d="M38 8v10H28M10 40V30h10" stroke="{accent}"/>""",
}

# Font-size button: a large and a small "A"; the size in use is drawn in the accent colour.
def font_size_drawing(letter, checked):
    scale = {"s": 0.55, "m": 0.75, "l": 1.0}[letter]
    h = 30 * scale
    w = 22 * scale
    x0, base = 30 - w / 2, 40
    colour = "{accent}" if checked else "{fg}"
    big = (f'<path d="M{x0:.1f} {base}l{w/2:.1f}-{h:.1f}l{w/2:.1f} {h:.1f}M{x0 + w*0.2:.1f} {base - h*0.38:.1f}'
           f'h{w*0.6:.1f}" stroke="{colour}"/>')
    small = '<path d="M6 40l5-13 5 13M8 35h6" stroke="{soft}"/>'
    return small + big


def svg(body, colours):
    inner = body.format(**colours)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">\n'
            f'<g fill="none" stroke="{colours["fg"]}" stroke-width="2.6" stroke-linecap="round" '
            f'stroke-linejoin="round">{inner}\n</g>\n</svg>\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    names = []
    for suffix, colours in PALETTE.items():
        for name, body in DRAWINGS.items():
            fname = f"{name}_{suffix}"
            with open(os.path.join(OUT, fname + ".svg"), "w", encoding="utf-8") as f:
                f.write(svg(body, colours))
            names.append(fname)
        for letter in "sml":
            for state in ("enable", "checked"):
                fname = f"fontsize_{letter}_{state}_{suffix}"
                with open(os.path.join(OUT, fname + ".svg"), "w", encoding="utf-8") as f:
                    f.write(svg(font_size_drawing(letter, state == "checked"), colours))
                names.append(fname)
    names.sort()
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">',
             '  <!-- Themed ribbon icons: 64 x 64 PNG pictures rendered from the SVG drawings beside them. -->',
             '  <qresource prefix="/images">']
    for n in names:
        lines.append(f'    <file alias="{n}.png">theme/icons/{n}.png</file>')
    lines += ['  </qresource>', '</RCC>', '']
    with open(os.path.join(ROOT, "resources", "theme-icons.qrc"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
