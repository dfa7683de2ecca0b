#!/usr/bin/env python3
"""Draws the scheduler panel's pictures as SVG files and the resource file that
lists their PNG renderings.

  scripts/gen-scheduler-icons.py      writes resources/scheduler/*.svg and resources/scheduler.qrc
  build/bin/beamdesk-svg-render 32 resources/scheduler/scheduler_o*.svg resources/scheduler/CheckboxIndicator*.svg
  build/bin/beamdesk-svg-render 26 resources/scheduler/scheduler_add*.svg

The on/off switch "scheduler_on1"/"scheduler_off1" serves the dark and the light
theme, "scheduler_on"/"scheduler_off" the third one. The add button and the
check picture of enabled tasks come in "_bb" (dark theme), "_wb" (light theme)
and plain (third theme) versions.
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "resources", "scheduler")


def switch(on, track_on, track_off, knob):
    track = track_on if on else track_off
    cx = 22 if on else 10
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            '  <rect x="2" y="8" width="28" height="16" rx="8" fill="%s"/>\n'
            '  <circle cx="%d" cy="16" r="6" fill="%s"/>\n'
            '</svg>\n') % (track, cx, knob)


def add(colour):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="26" height="26" viewBox="0 0 26 26">\n'
            '  <g fill="none" stroke="%s" stroke-width="2" stroke-linecap="round">\n'
            '    <circle cx="13" cy="13" r="10.5"/>\n'
            '    <path d="M13 8v10M8 13h10"/>\n'
            '  </g>\n'
            '</svg>\n') % colour


def check(colour):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            '  <rect x="3" y="3" width="26" height="26" rx="4" fill="none" stroke="%s" stroke-width="2.5"/>\n'
            '  <path d="M9 16.5l5 5 9-11" fill="none" stroke="%s" stroke-width="3" '
            'stroke-linecap="round" stroke-linejoin="round"/>\n'
            '</svg>\n') % (colour, colour)


FILES = {
    "scheduler_on1": switch(True, "#0CC9E2", "#7A7A7A", "#FFFFFF"),
    "scheduler_off1": switch(False, "#0CC9E2", "#7A7A7A", "#FFFFFF"),
    "scheduler_on": switch(True, "#12B4E0", "#6A6C73", "#F2F2F2"),
    "scheduler_off": switch(False, "#12B4E0", "#6A6C73", "#F2F2F2"),
    "scheduler_add": add("#0CC9E2"),
    "scheduler_add_hover": add("#F8991D"),
    "scheduler_add1_bb": add("#E6E6E6"),
    "scheduler_add1_wb": add("#3A3A3A"),
    "CheckboxIndicator1_bb_32x32": check("#0CC9E2"),
    "CheckboxIndicator1_wb_32x32": check("#0A9DB1"),
    "CheckboxIndicator1_32x32": check("#12B4E0"),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    entries = []
    for base in sorted(FILES):
        with open(os.path.join(OUT, base + ".svg"), "w") as f:
            f.write(FILES[base])
        entries.append('    <file alias="%s.png">scheduler/%s.png</file>' % (base, base))
    with open(os.path.join(ROOT, "resources", "scheduler.qrc"), "w") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n'
                '  <!-- Scheduler panel pictures: PNG renderings of the SVG drawings beside them. -->\n'
                '  <qresource prefix="/images">\n' + "\n".join(entries) + '\n  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
