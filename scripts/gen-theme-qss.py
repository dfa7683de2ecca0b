#!/usr/bin/env python3
"""Completes the three application style sheets.

The dark and light sheets (resources/qss/style_black.qss, style_white.qss) keep
their hand-written head (window frame, dialogs, title bar, buttons, menus,
tool box, trees, console, scroll bars); this script rewrites everything from
the MARKER line on: the ribbon, tool bars, docks, status bar, tabs, check
boxes and the on/off switch, sliders, progress bars, group boxes, combo and
spin boxes and text areas, from one template and one palette per theme.
The base sheet (resources/qss/style.qss) is the light head recoloured with
the base palette (its console too: light, like the rest of the base style),
plus the same template. Run it after editing either.
"""
import os
import re
from string import Template

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
QSS = os.path.join(ROOT, "resources", "qss")
PICS = os.path.join(ROOT, "resources", "theme", "qss")
MARKER = "/* === Generated from here on by scripts/gen-theme-qss.py; edit the script, not this part. === */"

PALETTES = {
    "black": dict(bg="#222222", panel="#2B2B2B", input="#1B1B1B", border="#3A3A3A", strong="#4A4A4A",
                  text="#FFFFFF", dim="#A0A0A0", disabled="#767676", accent="#2F8FEA", hover="rgba(255, 255, 255, 28)",
                  pressed="rgba(255, 255, 255, 50)", checked="rgba(47, 143, 234, 60)", header="#2E2E2E",
                  ribbon="#2B2B2B", pane="#262626", handle="#FFFFFF", arrow="bb", sfx="bb", tb="dark",
                  bar="#1F5FA6", offtrack="#333333", offedge="#8A8A8A", offknob="#B4B4B4", failed="#B3261E", chred="#FF6B6B", chgreen="#4EF271", chblue="#5AA2FF"),
    "white": dict(bg="#F2F2F2", panel="#FFFFFF", input="#FFFFFF", border="#D0D0D0", strong="#BDBDBD",
                  text="#222222", dim="#707070", disabled="#858585", accent="#1E7BD8", hover="rgba(0, 0, 0, 20)",
                  pressed="rgba(0, 0, 0, 40)", checked="#EAF3FC", header="#E8E8E8",
                  ribbon="#FFFFFF", pane="#FAFAFA", handle="#FFFFFF", arrow="wb", sfx="wb", tb="light",
                  bar="#9DC7F1", offtrack="#FFFFFF", offedge="#8A8A8A", offknob="#707070", failed="#F4B8B4", chred="#C62828", chgreen="#1B7A34", chblue="#1565C0"),
    "base": dict(bg="#E6E6E6", panel="#F5F5F5", input="#FFFFFF", border="#B8B8B8", strong="#A0A0A0",
                 text="#000000", dim="#505050", disabled="#808080", accent="#3465A4", hover="rgba(0, 0, 0, 18)",
                 pressed="rgba(0, 0, 0, 36)", checked="#D6E2F2", header="#DADADA",
                 ribbon="#F0F0F0", pane="#F0F0F0", handle="#FFFFFF", arrow="wb", sfx="base", tb="light",
                 bar="#A9C2E3", offtrack="#FFFFFF", offedge="#7A7A7A", offknob="#505050", failed="#EBA6A1", chred="#B71C1C", chgreen="#146C2E", chblue="#0D5BB5"),
}

# Colours of the light head and what they become in the base sheet.
LIGHT_TO_BASE = {
    "#F2F2F2": "#E6E6E6", "#FFFFFF": "#F5F5F5", "#222222": "#000000", "#D0D0D0": "#B8B8B8",
    "#1E7BD8": "#3465A4", "#26B0C8": "#5A86C0", "#EAF3FC": "#D6E2F2", "#E6E6E6": "#DADADA",
    "#DADADA": "#CFCFCF", "#C4C4C4": "#A8A8A8", "#858585": "#808080", "#707070": "#505050",
}

TEMPLATE = Template(r"""
/* --- Captions of the colour channels, in their colours, readable on the theme */

QLabel[channel="red"] {
    color: $chred;
}
QLabel[channel="green"] {
    color: $chgreen;
}
QLabel[channel="blue"] {
    color: $chblue;
}
/* --- Buttons that stay down (a view chosen among others) ------------------- */

QPushButton:checked {
    background-color: $checked;
    border-color: $accent;
}

/* --- Main window, tool bars, docks and status bar ------------------------ */

QMainWindow::separator {
    background: $border;
    width: 3px;
    height: 3px;
}
QMainWindow::separator:hover {
    background: $accent;
}
QToolBar {
    background: $ribbon;
    border: none;
    spacing: 2px;
    padding: 0px;
}
QDockWidget {
    color: $text;
    titlebar-close-icon: url(:/widgets/titlebar/close-$tb.svg);
    titlebar-normal-icon: url(:/widgets/titlebar/restore-$tb.svg);
}
QDockWidget::title {
    background: $header;
    color: $text;
    text-align: left;
    padding: 6px 8px;
    border-bottom: 1px solid $border;
}
QDockWidget::close-button, QDockWidget::float-button {
    background: transparent;
    border: none;
    border-radius: 2px;
    padding: 1px;
    icon-size: 14px;
}
QDockWidget::close-button:hover, QDockWidget::float-button:hover {
    background: $hover;
}
QStatusBar {
    background: $panel;
    color: $dim;
    border-top: 1px solid $border;
}
QStatusBar::item {
    border: none;
}
QStatusBar QLabel {
    color: $dim;
}
QSplitter::handle {
    background: $border;
}
QSplitter::handle:horizontal {
    width: 2px;
}
QSplitter::handle:vertical {
    height: 2px;
}

/* --- Ribbon --------------------------------------------------------------- */

QToolBar[TTToolbar=true] {
    background: $ribbon;
    border-bottom: 1px solid $border;
}
QWidget#TTBody {
    background: $ribbon;
}
QTabBar[TTTab=true] {
    background: transparent;
}
QTabBar[TTTab=true]::tab {
    background: transparent;
    color: $dim;
    border: none;
    border-bottom: 3px solid transparent;
    padding: 7px 18px 5px 18px;
    margin: 0px 2px 0px 0px;
}
QTabBar[TTTab=true]::tab:hover {
    color: $text;
    background: $hover;
}
QTabBar[TTTab=true]::tab:selected {
    color: $text;
    border-bottom: 3px solid $accent;
}
QTabBar[TTTab=true]::tab:disabled {
    color: $disabled;
}
QStackedWidget[TTPane=true], QWidget[TTPage=true] {
    background: $pane;
}
QStackedWidget[TTPane=true] {
    border-top: 1px solid $border;
}
QFrame[TTGroup=true] {
    background: transparent;
    border: none;
}
QLabel[TTGroupName=true] {
    color: $dim;
    background: transparent;
}
QFrame[TTSeparator=true] {
    background: $border;
    border: none;
}
QLabel[TTInternal_First=true] {
    background: transparent;
    min-width: 4px;
    max-width: 4px;
}
QToolButton[TTInternal=true] {
    color: $text;
    background: transparent;
    border: 1px solid transparent;
    border-radius: 4px;
    padding: 3px 6px 2px 6px;
}
QToolButton[TTInternal=true]:hover {
    background: $hover;
}
QToolButton[TTInternal=true]:pressed {
    background: $pressed;
}
QToolButton[TTInternal=true]:checked {
    background: $checked;
    border-color: $accent;
}
QToolButton[TTInternal=true]:disabled {
    color: $disabled;
}
QWidget[TTCorner=true] {
    background: transparent;
}
QWidget[TTCorner=true] QToolButton {
    color: $dim;
    background: transparent;
    border: none;
    border-radius: 3px;
    padding: 3px 6px;
}
QWidget[TTCorner=true] QToolButton:hover {
    color: $text;
    background: $hover;
}
QWidget[TTCorner=true] QToolButton:pressed, QWidget[TTCorner=true] QToolButton:open {
    background: $pressed;
}
QToolButton#btnLanguage::menu-indicator, QToolButton#btnFontSize::menu-indicator {
    image: none;
    width: 0px;
}

/* --- Tool buttons and tabs of the forms ------------------------------------ */

QToolButton {
    color: $text;
    background: transparent;
    border: 1px solid transparent;
    border-radius: 3px;
    padding: 3px;
}
QToolButton:hover {
    background: $hover;
}
QToolButton:pressed {
    background: $pressed;
}
QToolButton:checked {
    background: $checked;
}
QToolButton:disabled {
    color: $disabled;
}
QTabWidget::pane {
    background: $panel;
    border: 1px solid $border;
    top: -1px;
}
QTabBar::tab {
    background: $header;
    color: $dim;
    border: 1px solid $border;
    border-bottom: none;
    border-top-left-radius: 3px;
    border-top-right-radius: 3px;
    padding: 5px 12px;
    margin-right: 2px;
}
QTabBar::tab:selected {
    background: $panel;
    color: $text;
}
QTabBar::tab:hover {
    color: $text;
}
QTabBar::tab:disabled {
    color: $disabled;
}

/* --- Check boxes, radio buttons and the on/off switch ---------------------- */

QCheckBox, QRadioButton {
    background: transparent;
    color: $text;
    spacing: 6px;
}
QCheckBox:disabled, QRadioButton:disabled {
    color: $disabled;
}
QCheckBox::indicator, QRadioButton::indicator {
    width: 14px;
    height: 14px;
    background: $input;
    border: 1px solid $strong;
}
QCheckBox::indicator {
    border-radius: 3px;
}
QRadioButton::indicator {
    border-radius: 8px;
}
QCheckBox::indicator:hover, QRadioButton::indicator:hover {
    border-color: $accent;
}
QCheckBox::indicator:checked {
    background: $accent;
    border-color: $accent;
    image: url(:/theme/qss/check.svg);
}
QCheckBox::indicator:indeterminate {
    background: $accent;
    border-color: $accent;
    image: url(:/theme/qss/partial.svg);
}
QRadioButton::indicator:checked {
    border-color: $accent;
    background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
                                stop:0 $accent, stop:0.45 $accent, stop:0.55 $input, stop:1 $input);
}
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled {
    background: $panel;
    border-color: $border;
}
QCheckBox[accessibleName="checkbox_switch"]::indicator {
    width: 36px;
    height: 20px;
    border: none;
    border-radius: 0px;
    background: transparent;
    image: url(:/theme/qss/switch_off_$sfx.svg);
}
QCheckBox[accessibleName="checkbox_switch"]::indicator:checked {
    image: url(:/theme/qss/switch_on_$sfx.svg);
}
QCheckBox[accessibleName="checkbox_switch"]::indicator:disabled {
    image: url(:/theme/qss/switch_disabled_$sfx.svg);
}

/* --- Sliders and progress bars ---------------------------------------------- */

QSlider {
    background: transparent;
}
QSlider::groove:horizontal {
    height: 4px;
    background: $strong;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: $accent;
    border-radius: 2px;
}
QSlider::groove:vertical {
    width: 4px;
    background: $strong;
    border-radius: 2px;
}
QSlider::add-page:vertical {
    background: $accent;
    border-radius: 2px;
}
QSlider::handle:horizontal, QSlider::handle:vertical {
    background: $handle;
    border: 2px solid $accent;
    width: 10px;
    height: 10px;
    border-radius: 7px;
}
QSlider::handle:horizontal {
    margin: -6px 0px;
}
QSlider::handle:vertical {
    margin: 0px -6px;
}
QSlider::handle:hover {
    border-color: $text;
}
QSlider::sub-page:horizontal:disabled, QSlider::add-page:vertical:disabled {
    background: $disabled;
}
QSlider::handle:disabled {
    border-color: $disabled;
}
/* Colour-gradient sliders: their groove shows the gradient, nothing covers it. */
QSlider[accessibleName="sliderColor"]::sub-page:horizontal {
    background: transparent;
}
QProgressBar {
    background: $input;
    color: $text;
    border: 1px solid $border;
    border-radius: 3px;
    text-align: center;
    min-height: 14px;
}
/* The text written over a bar (a percentage, the status table's light
   hours) stands out from the filled and the empty part alike. */
QProgressBar::chunk {
    background: $bar;
    border-radius: 2px;
}
/* A step that failed (a row of the read and write dialogs) fills its bar in
   the failure colour, under its failure text. */
QProgressBar[failed="true"]::chunk {
    background: $failed;
}

/* --- Group boxes, combo and spin boxes, text areas -------------------------- */

QGroupBox {
    background: transparent;
    color: $text;
    border: 1px solid $border;
    border-radius: 4px;
    margin-top: 14px;
    padding-top: 6px;
}
QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0px 4px;
    color: $text;
}
QLineEdit:disabled, QSpinBox:disabled, QDoubleSpinBox:disabled, QComboBox:disabled {
    color: $disabled;
    background: $panel;
    border-color: $border;
}
QLineEdit[readOnly="true"] {
    background: $panel;
}
QComboBox::drop-down {
    border: none;
    width: 20px;
}
QComboBox::down-arrow {
    image: url(:/theme/qss/down_$sfx.svg);
    width: 12px;
    height: 12px;
}
QComboBox::down-arrow:disabled {
    image: url(:/theme/qss/down_disabled_$sfx.svg);
}
QComboBox QAbstractItemView {
    background: $panel;
    color: $text;
    border: 1px solid $border;
    selection-background-color: $accent;
    selection-color: #FFFFFF;
    outline: 0px;
}
QSpinBox, QDoubleSpinBox {
    padding-right: 18px;
}
/* The field inside a spin box: the box's own border and padding surround
   it already; the line-edit rule's would narrow it below its value. */
QAbstractSpinBox QLineEdit {
    border: none;
    padding: 0px;
    background: transparent;
}
QSpinBox::up-button, QDoubleSpinBox::up-button, QSpinBox::down-button, QDoubleSpinBox::down-button {
    background: transparent;
    border: none;
    width: 16px;
}
QSpinBox::up-button:hover, QDoubleSpinBox::up-button:hover,
QSpinBox::down-button:hover, QDoubleSpinBox::down-button:hover {
    background: $hover;
}
QSpinBox::up-arrow, QDoubleSpinBox::up-arrow {
    image: url(:/theme/qss/up_$sfx.svg);
    width: 10px;
    height: 10px;
}
QSpinBox::down-arrow, QDoubleSpinBox::down-arrow {
    image: url(:/theme/qss/down_$sfx.svg);
    width: 10px;
    height: 10px;
}
QTextEdit, QPlainTextEdit, QTextBrowser {
    background: $input;
    color: $text;
    border: 1px solid $border;
    border-radius: 3px;
}
QTableView {
    gridline-color: $border;
}
/* Rows a view shows without letting the user change them (the others
   table) stay readable. */
QAbstractItemView:disabled {
    color: $dim;
}
QTableCornerButton::section {
    background: $header;
    border: none;
}
QHeaderView {
    background: $header;
}
QAbstractScrollArea::corner {
    background: transparent;
}

/* --- Views ------------------------------------------------------------------ */

/* Frames that only keep room in a view (the picture view's bar of its hidden
   button, the lens view's rows above and below the lens cross) draw no box. */
LensMainWidget QFrame#frame_MainTop, LensMainWidget QFrame#frame_MainBottom,
PictureMainWidget QFrame#frame_Bottom {
    border: none;
    background: transparent;
}
/* The layout editor's remove button keeps its fixed 20 x 20: no padding
   that would make it taller than its row. */
LayoutEditorProjWidget QPushButton#pushButton_Remove {
    padding: 0px;
    min-height: 0px;
    min-width: 0px;
}
""")

SWITCH = Template("""<svg xmlns="http://www.w3.org/2000/svg" width="36" height="20" viewBox="0 0 36 20">
  <rect x="1" y="2" width="34" height="16" rx="8" fill="$track" stroke="$edge"/>
  <circle cx="$knobx" cy="10" r="6" fill="$knob"/>
</svg>
""")


def write_pictures():
    os.makedirs(PICS, exist_ok=True)
    with open(os.path.join(PICS, "check.svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 14 14">\n'
                '  <polyline points="3,7.2 6,10 11,4" fill="none" stroke="#FFFFFF" stroke-width="2" '
                'stroke-linecap="round" stroke-linejoin="round"/>\n</svg>\n')
    with open(os.path.join(PICS, "partial.svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 14 14">\n'
                '  <line x1="3.5" y1="7" x2="10.5" y2="7" stroke="#FFFFFF" stroke-width="2" '
                'stroke-linecap="round"/>\n</svg>\n')
    for p in PALETTES.values():
        sfx = p["sfx"]
        for name, points, colour in (("up", "4,10 8,5.5 12,10", p["dim"]), ("down", "4,6 8,10.5 12,6", p["dim"]),
                                     ("down_disabled", "4,6 8,10.5 12,6", p["disabled"])):
            with open(os.path.join(PICS, f"{name}_{sfx}.svg"), "w") as f:
                f.write('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">\n'
                        f'  <polyline points="{points}" fill="none" stroke="{colour}" stroke-width="1.8" '
                        'stroke-linecap="round" stroke-linejoin="round"/>\n</svg>\n')
        states = {
            "on": dict(track=p["accent"], edge=p["accent"], knob="#FFFFFF", knobx=26),
            # The off track stands out from the page as clearly as the on one.
            "off": dict(track=p["offtrack"], edge=p["offedge"], knob=p["offknob"], knobx=10),
            "disabled": dict(track=p["panel"], edge=p["border"], knob=p["disabled"], knobx=10),
        }
        for state, values in states.items():
            with open(os.path.join(PICS, f"switch_{state}_{sfx}.svg"), "w") as f:
                f.write(SWITCH.substitute(values))


def head_of(path):
    with open(path, encoding="latin-1") as f:
        text = f.read()
    i = text.find(MARKER)
    return (text if i < 0 else text[:i]).rstrip() + "\n"


def main():
    write_pictures()
    for name, palette in (("style_black", "black"), ("style_white", "white")):
        path = os.path.join(QSS, name + ".qss")
        head = head_of(path)
        with open(path, "w", encoding="latin-1") as f:
            f.write(head + "\n" + MARKER + "\n" + TEMPLATE.substitute(PALETTES[palette]))
    light_head = head_of(os.path.join(QSS, "style_white.qss"))
    base_head = re.sub(r"#[0-9A-Fa-f]{6}", lambda m: LIGHT_TO_BASE.get(m.group(0).upper(), m.group(0)), light_head)
    base_head = base_head.replace("/* Light theme", "/* Base style", 1)
    with open(os.path.join(QSS, "style.qss"), "w", encoding="latin-1") as f:
        f.write(base_head + "\n" + MARKER + "\n" + TEMPLATE.substitute(PALETTES["base"]))


if __name__ == "__main__":
    main()
