#!/usr/bin/env python3
"""Draws the custom warp panel's button pictures (read, write, open, save, save as)
and the geometry views' tool bar pictures (keyboard help, full screen on and off)
as 24 x 24 SVG files and the resource file that lists their PNG renderings.

  scripts/gen-customwarp-icons.py      writes resources/customwarp/*.svg and resources/customwarp.qrc
  build/bin/beamdesk-svg-render 24 resources/customwarp/*.svg

Suffix "_bb" sits on the dark theme, "_wb" on the light one; the pictures without
suffix serve the third theme. "pressed", "hover" and "disabled" are the button states.
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "resources", "customwarp")

COLOURS = {
    "bb": "#E6E6E6", "wb": "#3A3A3A", "plain": "#0CC9E2",
    "pressed": "#F8991D", "hover": "#12B4E0",
    "disabled_bb": "#595959", "disabled_wb": "#CCCCCC", "disabled": "#666666",
}

DRAWINGS = {
    # As download and upload buttons commonly show it, the tray is the user's
    # side: an arrow down into it (read from the projector) and up out of it
    # (write to the projector).
    "read": '<rect x="4" y="13" width="16" height="7" rx="1.5"/><path d="M12 3v11M8 10l4 4 4-4"/>',
    "write": '<rect x="4" y="13" width="16" height="7" rx="1.5"/><path d="M12 15V4M8 8l4-4 4 4"/>',
    "openfile": '<path d="M3 7h6l2 2h9v10H3z"/><path d="M3 19l3-7h16l-3 7"/>',
    "savefile": '<path d="M4 4h13l3 3v13H4z"/><path d="M8 4v5h8V4"/><rect x="7" y="13" width="10" height="7"/>',
    "saveasfile": '<path d="M4 4h13l3 3v5"/><path d="M4 4v16h8"/><path d="M8 4v5h8V4"/><path d="M14 21l1-4 5-5 3 3-5 5z"/>',
    # A keyboard (the shortcut help), corners pointing out (full screen) and in (back).
    "hit": '<rect x="2" y="6" width="20" height="12" rx="2"/><path d="M6 10h1M10 10h1M14 10h1M18 10h0M7 14h10"/>',
    "fullsize": '<path d="M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5"/>',
    "fullsize_false": '<path d="M9 4v5H4M20 9h-5V4M15 20v-5h5M4 15h5v5"/>',
}

# (file name without .png, drawing, colour)
FILES = []
for name in ("read", "write"):
    FILES += [(name + "1_bb", name, "bb"), (name + "1_wb", name, "wb"), (name + "1_pressed", name, "pressed"),
              (name + "1_disabled_bb", name, "disabled_bb"), (name + "1_disabled_wb", name, "disabled_wb"),
              (name, name, "plain"), (name + "_hover", name, "hover"), (name + "_disabled", name, "disabled")]
for name in ("openfile", "savefile", "saveasfile"):
    for theme in ("bb", "wb"):
        FILES += [("%s_1_enable_%s" % (name, theme), name, theme),
                  ("%s_1_hover_%s" % (name, theme), name, "pressed"),
                  ("%s_1_disabled_%s" % (name, theme), name, "disabled_" + theme)]
    FILES += [(name + "_PNG", name, "plain")]
# The geometry views' tool bar; the third theme's names are the ones its style uses.
FILES += [("hit_bb", "hit", "bb"), ("hit_wb", "hit", "wb"), ("81_white", "hit", "plain"),
          ("fullsize1_bb", "fullsize", "bb"), ("fullsize1_wb", "fullsize", "wb"), ("fullsize", "fullsize", "plain"),
          ("fullsize1_false_bb", "fullsize_false", "bb"), ("fullsize1_false_wb", "fullsize_false", "wb"),
          ("fullsiz_falsee", "fullsize_false", "plain")]


def main():
    os.makedirs(OUT, exist_ok=True)
    entries = []
    for base, drawing, colour in FILES:
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">\n'
               '  <g fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round">%s</g>\n'
               '</svg>\n') % (COLOURS[colour], DRAWINGS[drawing])
        with open(os.path.join(OUT, base + ".svg"), "w") as f:
            f.write(svg)
        # The third theme's file pictures are named "*.PNG" in the style sheets.
        alias = base[:-4] + ".PNG" if base.endswith("_PNG") else base + ".png"
        entries.append('    <file alias="%s">customwarp/%s.png</file>' % (alias, base))
    with open(os.path.join(ROOT, "resources", "customwarp.qrc"), "w") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n'
                '  <!-- Custom warp panel buttons: 24 x 24 PNG pictures rendered from the SVG drawings beside them. -->\n'
                '  <qresource prefix="/images">\n' + "\n".join(entries) + '\n  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
