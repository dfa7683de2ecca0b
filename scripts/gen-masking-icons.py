#!/usr/bin/env python3
"""Draws the masking panel's button pictures that no other part provides and
the resource file that lists them.

  scripts/gen-masking-icons.py                 writes resources/masking/*.svg, the raster
                                               pictures and resources/masking.qrc
  build/bin/beamdesk-svg-render 24 resources/masking/*.svg

- edge switches: an eye (edge shown) and a crossed eye (edge hidden);
- lock buttons: a closed and an open padlock;
- bitmap tool bar: add (plus) and delete (bin); centre (a cross in a frame);
- file buttons: export (an arrow out of a page), and the pressed states of the
  open, save and save-as pictures of the custom warp panel;
- resets: the refresh arrow of the lens panel in the states it lacks and in
  the base theme's colours.
Suffix "_bb" sits on the dark theme, "_wb" on the light one; the pictures
without suffix serve the third theme. Only the Python standard library is needed.
"""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
OUT = os.path.join(ROOT, "resources", "masking")

COLOURS = {
    "bb": "#E6E6E6", "wb": "#3A3A3A", "plain": "#0CC9E2",
    "pressed": "#F8991D", "hover": "#12B4E0",
    "disabled_bb": "#595959", "disabled_wb": "#CCCCCC", "disabled": "#666666",
}

EYE = '<path d="M2 12s4-7 10-7 10 7 10 7-4 7-10 7S2 12 2 12z"/><circle cx="12" cy="12" r="3"/>'
DRAWINGS = {
    "edgeshow": EYE,
    "edgehide": EYE + '<path d="M4 4l16 16"/>',
    "lock": '<rect x="5" y="11" width="14" height="10" rx="1.5"/><path d="M8 11V7a4 4 0 0 1 8 0v4"/>',
    "unlock": '<rect x="5" y="11" width="14" height="10" rx="1.5"/><path d="M8 11V7a4 4 0 0 1 7.6-1.8"/>',
    "add": '<path d="M12 5v14M5 12h14"/>',
    "del": '<path d="M5 7h14M10 7V4h4v3M7 7l1 13h8l1-13M10 11v6M14 11v6"/>',
    "center": '<rect x="4" y="4" width="16" height="16" rx="1"/><path d="M12 8v8M8 12h8"/>',
    "export": '<path d="M13 3H5v18h14v-8"/><path d="M12 12l9-9M15 3h6v6"/>',
}
# The custom warp panel's file pictures, drawn the same way.
DRAWINGS.update({k: v for k, v in runpy.run_path(os.path.join(HERE, "gen-customwarp-icons.py"))["DRAWINGS"].items()
                 if k in ("openfile", "savefile", "saveasfile")})

STATES = (("enable", "{theme}"), ("hover", "hover"), ("pressed", "pressed"), ("disabled", "disabled_{theme}"))

# (alias, drawing, colour)
SVGS = []
for theme in ("bb", "wb"):
    for stem, drawing in (("masking_edgeshow", "edgeshow"), ("masking_edgehide", "edgehide"),
                          ("masking_add", "add"), ("masking_del", "del")):
        for state, colour in STATES:
            SVGS.append(("%s_%s_%s.png" % (stem, state, theme), drawing, colour.format(theme=theme)))
    for state, colour in STATES:
        SVGS.append(("Export_1_%s_%s.png" % (state, theme), "export", colour.format(theme=theme)))
    for name in ("openfile", "savefile", "saveasfile"):
        SVGS.append(("%s_1_pressed_%s.png" % (name, theme), name, "pressed"))
    SVGS.append(("lock_1_%s.png" % theme, "lock", theme))
    SVGS.append(("unlock_1_%s.png" % theme, "unlock", theme))
SVGS += [("0.png", "edgeshow", "plain"), ("0-1.png", "edgehide", "disabled"),
         ("scheduler_add.png", "add", "plain"), ("scheduler_add_hover.png", "add", "hover"),
         ("Export_enable.PNG", "export", "plain"), ("Export_hover.PNG", "export", "hover"),
         ("62.png", "center", "plain")]


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def main():
    os.makedirs(OUT, exist_ok=True)
    entries = []
    for alias, drawing, colour in SVGS:
        base = alias.replace(".", "_")[:-4]
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">\n'
               '  <g fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round">%s</g>\n'
               '</svg>\n') % (COLOURS[colour], DRAWINGS[drawing])
        with open(os.path.join(OUT, base + ".svg"), "w") as f:
            f.write(svg)
        entries.append('    <file alias="%s">masking/%s.png</file>' % (alias, base))

    # The refresh arrow, drawn as the lens panel draws its own.
    lens = runpy.run_path(os.path.join(HERE, "gen-lens-images.py"))
    shape = lens["refresh_symbol"]()
    rasters = [("refresh_1_hover_bb.png", "hover"), ("refresh_1_pressed_bb.png", "pressed"),
               ("refresh_1_hover_wb.png", "hover"), ("refresh_1_pressed_wb.png", "pressed"),
               ("refresh_status1.png", "plain"), ("resetHover.png", "hover"),
               ("refresh_status1.PNG", "plain"), ("resetHover.PNG", "hover")]
    cov = lens["mask"](48, 48, lens["in_pixels"](48, 48, shape), 4)
    for alias, colour in rasters:
        base = alias.replace(".", "_")[:-4]
        lens["write_png"](os.path.join(OUT, base + ".png"), 48, 48, lens["colourise"](cov, rgb(COLOURS[colour])))
        entries.append('    <file alias="%s">masking/%s.png</file>' % (alias, base))

    with open(os.path.join(ROOT, "resources", "masking.qrc"), "w") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n'
                '  <!-- Masking panel pictures: 24 x 24 PNG renderings of the SVG drawings beside them,\n'
                '       and 48 x 48 refresh arrows. -->\n'
                '  <qresource prefix="/images">\n' + "\n".join(entries) + '\n  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
