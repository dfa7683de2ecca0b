#!/usr/bin/env python3
"""Writes the shipped plug-in folder data/pluginPJ/ from the caption table.

Every function that a control of the caption table (src/catalogue/
captiontable_data.cpp) stands for gets a row in each model's catalogue, so the
catalogues and the panels cannot drift apart. Run it after editing the caption
table or the model descriptions below:

    python3 scripts/gen-pluginpj.py

Only the Python 3 standard library is used; the model pictures come from
scripts/model_picture.py.
"""

import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model_picture  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, "src", "catalogue", "captiontable_data.cpp")
OUT = os.path.join(ROOT, "data", "pluginPJ")

HEADER = "Category,Function Name,OP Command,Value,Access,Minimum,Maximum,Labels"


def read_caption_table():
    text = open(TABLE, encoding="ascii").read()
    body = text.split('R"CAPTIONS(', 1)[1].split(')CAPTIONS"', 1)[0]
    rows = []
    for line in body.split("\n"):
        if not line.strip():
            continue
        name, _, caption = line.partition(",")
        rows.append((name.strip(), " ".join(caption.split())))
    return rows


def functions_of(rows):
    """Function name -> (category, control kind) in table order, first use wins."""
    functions = {}
    category = None
    for name, caption in rows:
        if name.startswith("Proj_Cate_"):
            category = name[len("Proj_Cate_"):]
            continue
        if "Category_" in name:
            continue
        if not caption.startswith("("):
            continue
        function = caption.strip("()")
        if function not in functions:
            functions[function] = (category, kind_of(name))
    return functions


def kind_of(name):
    for prefix, kind in (("doublespinbox", "number"), ("spinbox", "number"), ("slider", "number"),
                         ("combobox", "list"), ("checkBox", "list"), ("lineedit", "text"),
                         ("timeedit", "time"), ("dateedit", "date"), ("label_", "colour"),
                         ("_text", "info"), ("text", "info")):
        if name.startswith(prefix):
            return kind
    return "action"  # push buttons, tool buttons and the "private" rows


OFF_ON = ["Off", "On"]

# Value lists shared by all models unless a model overrides them.
LISTS = {
    "Auto Source": OFF_ON, "Shutter": ["Open", "Closed"],
    "Color Space": ["Auto", "RGB", "YUV"], "HDMI Range": ["Auto", "Full", "Limited"],
    "HDMI Format": ["Auto", "Video", "PC"], "Color Gamut": ["Native", "Rec.709", "DCI-P3", "Rec.2020"],
    "PIP Option": ["Off", "PIP", "PBP"],
    "PIP Position": ["Top Left", "Top Right", "Bottom Left", "Bottom Right"],
    "Gamma": ["1.8", "2.0", "2.2", "2.4", "2.6", "Film", "Graphics"],
    "Dynamic Black": OFF_ON, "Light Off Timer": ["Off", "5 s", "10 s", "30 s"], "Freeze": OFF_ON,
    "HDR": ["Off", "Auto"], "HDR Mode": ["Bright", "Standard", "Film", "Detail"],
    "Color Mode": ["ColorMax", "Manual Color Matching", "Color Temperature", "Gains and Lifts"],
    "Color Max": ["Off", "User 1", "User 2"],
    "Auto Test Pattern": OFF_ON, "Smooth Picture": OFF_ON, "Default Color Gamut": ["Native", "Rec.709"],
    "Lens Type": ["Standard", "Short Throw", "Long Throw", "UST-lens"],
    "Test Pattern": ["Off", "Grid", "White", "Black", "Red", "Green", "Blue", "Color Bar", "Checkerboard"],
    "Lens Lock": OFF_ON,
    "3D Format": ["Off", "Auto", "Frame Sequential", "Top/Bottom", "Side-by-Side", "Frame Packing"],
    "3D Eye Swap": ["Normal", "Swap"], "3D DLP Link": OFF_ON,
    "3D DarkTime": ["0.5 ms", "1.0 ms", "1.5 ms", "2.0 ms"], "3D SyncReference": ["Internal", "External"],
    "Language": ["English", "Deutsch", "Français", "Español", "日本語", "中文"],
    "Auto PowerOff": ["Off", "10 min", "20 min", "30 min", "60 min"],
    "Auto PowerOn": OFF_ON, "Background": ["Black", "Blue", "Logo", "None"],
    "Startup Logo": ["Default", "Neutral", "Custom"], "Screen Format": ["16:10", "16:9", "4:3"],
    "Trigger": ["Off", "On", "Auto 3D"], "Trigger 2": ["Off", "On", "Auto 3D"],
    "Remote Sensor": ["Front", "Rear", "Front + Rear", "HDBaseT"],
    "OSD MenuPosition": ["Center", "Top Left", "Top Right", "Bottom Left", "Bottom Right"],
    "OSD MenuTransparency": ["0%", "25%", "50%", "75%"], "OSD TimeOut": ["5 s", "10 s", "30 s", "Always"],
    "OSD MessageBox": OFF_ON, "OSD Rotation": ["0", "90", "180", "270"],
    "Projection Mode": ["Front", "Rear", "Ceiling Front", "Ceiling Rear"],
    "Cooling Condition": ["Auto", "Table", "Ceiling", "Portrait"], "Altitude": OFF_ON,
    "Light Power": ["Normal", "Eco", "Constant", "Custom"], "Constant Brightness": OFF_ON,
    "Network StandbyPower": ["Eco", "Active"], "Network Mode": ["Normal", "Service"],
    "Network DHCP": OFF_ON, "Network AMX": OFF_ON,
    # Index 2: blending by the blend gain and bias files ("User Mapping").
    "EdgeBlend": ["Off", "On", "User Mapping"], "EdgeBlend AlignPattern": OFF_ON,
    # The projector's place in a 3 x 3 array (position layout of the blend widths).
    "EdgeBlend Select": ["Top-Left", "Up", "Top-Right", "Left", "Center", "Right", "Bottom-Left", "Down",
                         "Bottom-Right"],
    "Uniformity Mode": OFF_ON,
    "Warp Wall Corner Mode": ["Off", "Horizontal", "Vertical"],
    # The projector's value of each active warp is its index. A projector on
    # the "472" warp chip shows its custom warp as 6 (ACTIVE_WARP_472 below).
    "Active Warp": ["Keystone", "Corner Adjustment", "Pincushion", "Arc", "Rotation", "Custom Warp",
                    "Wall Corner", "Free Form (OSD)"],
    "Custom Warp": ["Off", "Memory 1", "Memory 2", "Memory 3"],
    "Custom Masking": ["Off", "Memory 1", "Memory 2", "Memory 3"], "DBF": OFF_ON,
    "Pic Mute Config": ["Black", "Blue", "Logo"], "Schedule Enable": OFF_ON,
}


def number_range(function):
    """Default (minimum, maximum, value) of a numeric function."""
    rules = [
        (r"^(Brightness|Contrast|Saturation|Hue)$", (-50, 50, 0)),
        (r"^Sharpness$", (0, 31, 15)),
        (r"^Noise Reduction$", (0, 10, 0)),
        (r"^Brilliant Color$", (1, 10, 10)),
        (r"^InputBalance", (-50, 50, 0)),
        (r"^HSG .*(Gain)$", (0, 200, 100)),
        (r"^HSG ", (-99, 99, 0)),
        # Gains in thousandths (1.000), coordinates as the two digits after "0.".
        (r"^Color MCGD .G|^Color TCGD \d .G", (0, 1999, 1000)),
        (r"^Color [MT]CGD", (0, 99, 33)),
        (r"^3D SyncDelay$", (0, 200, 0)),
        (r"^Remote Sensor Code$", (1, 99, 1)),
        (r"^Custom PowerLevel$", (30, 100, 100)),
        # Side blend widths in panel pixels, up to 35 % of the panel across
        # the side: the widest blend the calibration wizard offers (672 of
        # 1920, 420 of 1200) fits every panel. A 3840 x 2160 panel has
        # functions of its own; a 1080-high panel is narrower (model ranges).
        (r"^EdgeBlend WhiteLevel(Left|Right) 4K$", (0, 1344, 0)),
        (r"^EdgeBlend WhiteLevel(Top|Bottom) 4K$", (0, 756, 0)),
        # The position layout's widths across the array.
        (r"^EdgeBlend WhiteLevelHori$", (0, 1200, 0)),
        (r"^EdgeBlend WhiteLevelVert$", (0, 800, 0)),
        (r"^EdgeBlend WhiteLevel(Left|Right)$", (0, 672, 0)),
        (r"^EdgeBlend WhiteLevel(Top|Bottom)$", (0, 420, 0)),
        (r"^EdgeBlend BlackLevel", (0, 255, 0)),
        (r"^EdgeBlend .* Start$", (0, 1000, 0)),
        (r"^Uniformity Location", (0, 100, 50)),
        (r"^Uniformity .* Gain$", (0, 200, 100)),
        (r"^Warp Keystone Rotation$", (-10, 10, 0)),
        (r"^Warp Keystone", (-40, 40, 0)),
        (r"^Warp Rotation$", (-10, 10, 0)),
        (r"^Warp PinBarrel Ratio$", (0, 100, 50)),
        (r"^Warp PinBarrel", (-100, 100, 0)),
        (r"^Warp .* Corner[HV]$", (0, 500, 0)),
        (r"^Warp Wall Corner", (-100, 100, 0)),
        (r"^Blanking ", (0, 500, 0)),
        (r"^Warp Arc ", (-100, 100, 0)),
        (r"^Clock Time Zone$", (-12, 14, 0)),
    ]
    for pattern, rng in rules:
        if re.search(pattern, function):
            return rng
    raise SystemExit("no range for numeric function %r" % function)


def dotted(function, category):
    return ".".join(re.findall(r"[a-z0-9]+", function.lower()))


def camel(function, category):
    return category[:3].lower() + "." + "".join(w[:1].upper() + w[1:] for w in re.findall(r"[A-Za-z0-9]+", function))


def underscored(function, category):
    return "_".join(re.findall(r"[a-z0-9]+", function.lower()))


# Keys every projector shares: "op model ?" is answered by all of them, the
# discovery stores the firmware version under "SW.VERSION".
FIXED_KEYS = {"Model Name": "model", "Software Version": "SW.VERSION", "Projector Status": "status",
              "Serial Number": "serial", "Power On": "power.on", "Power Off": "power.off",
              # The blend-file dialogue recognises these replies by their keys.
              "DBF Receive": "dbf.rcv", "DBF Send": "dbf.send", "DBF Write": "dbf.write", "BLB Receive": "blb.rcv"}

# Hue, saturation and gain of every colour share one range: the colour reset
# of this family sets all three to the mid of the red hue range, which is then
# neutral for each of them.
EQUAL_HSG_RANGES = {"HSG %s %s" % (colour, part): (0, 100, 50)
                    for colour in ("Red", "Green", "Blue", "Cyan", "Magenta", "Yellow")
                    for part in ("Hue", "Saturation", "Gain")}

INPUTS_4K = ["HDMI 1", "HDMI 2", "DisplayPort", "HDBaseT", "12G-SDI"]

MODELS = [
    {
        "name": "QT-4K750", "family": "K1", "key": dotted, "mac": "00:1B:44:11:3A:B7",
        "serial": "QT750K1000123", "aliases": ["QT-4K750", "QT-4K750B", "QT-4K700"],
        "photo": "QT-Series.png", "colour": (40, 90, 160),
        "properties": {"I Chip": "DDP4422", "DCT Version": "2[0x02]", "TI ASIC": "7451", "Leading": "*",
                       "Native Resolution Width": "3840", "Native Resolution Height": "2160"},
        "values": {"Signal Format": "3840x2160@60Hz", "H Refresh Rate": "135.0 kHz",
                   "V Refresh Rate": "60.00 Hz", "Pixel Clock MHz": "594.0", "Smooth Picture": "1 [On]",
                   "Active Source": "HDMI 1"},
        "lists": {"Input Select": INPUTS_4K, "PIP Input": INPUTS_4K,
                  "Aspect Ratio": ["4:3", "16:9", "16:10", "Native", "Auto"],
                  "PictureMode": ["Presentation", "Bright", "Cinema", "sRGB", "DICOM SIM.", "User"],
                  "ColorTemperature": ["Warm", "Standard", "Cool", "Cold", "Native"],
                  "EDID": ["1.4", "2.0", "2.0 HDR"]},
        "ranges": {"Custom PowerLevel": (30, 100, 100)},
        # Continuous nudge moves with a stop, ten named memories.
        "lens": {"nudge": True, "memories": (1, 10), "names": 10, "load_timeout": "40000"},
    },
    {
        "name": "QX-W9000", "family": "MKII", "key": camel, "mac": "00:1B:44:22:4C:01",
        "serial": "QXW9M2000456", "aliases": ["QX-W9000", "QX-W8500"],
        "photo": "QX-Series.png", "colour": (150, 60, 40),
        "properties": {"I Chip": "DDP4720", "DCT Version": "1[0x01]", "TI ASIC": "7450", "Leading": "&",
                       "Native Resolution Width": "1920", "Native Resolution Height": "1200"},
        "values": {"Signal Format": "1920x1200@60Hz", "H Refresh Rate": "74.0 kHz",
                   "V Refresh Rate": "59.95 Hz", "Pixel Clock MHz": "154.0", "Smooth Picture": "0 [Off]",
                   "Active Source": "HDMI 2"},
        "lists": {"Input Select": ["HDMI 1", "HDMI 2", "DVI-D", "HDBaseT"],
                  "PIP Input": ["HDMI 1", "HDMI 2", "DVI-D", "HDBaseT"],
                  "Aspect Ratio": ["Auto", "4:3", "16:09", "16:10"],
                  "PictureMode": ["Bright", "Presentation", "Movie", "Game", "User"],
                  "ColorTemperature": ["5400K", "6500K", "7500K", "9300K"],
                  "EDID": ["1.4", "2.0"]},
        "ranges": dict({"Brightness": (0, 100, 50), "Contrast": (0, 100, 50), "Custom PowerLevel": (20, 100, 100),
                        "Warp KeystoneH": (-30, 30, 0),
                        "Warp KeystoneV": (-30, 30, 0)}, **EQUAL_HSG_RANGES),
        # Nudges as large steps, five named memories, a shorter move time-out.
        "lens": {"nudge": False, "memories": (1, 5), "names": 5, "load_timeout": "20000"},
    },
    {
        "name": "QL-1080", "family": "Standard", "key": underscored, "mac": "00:1B:44:33:5D:9E",
        "serial": "QL1080S000789", "aliases": ["QL-1080", "QL-1080S"],
        "photo": "QL-Series.png", "colour": (60, 130, 70),
        "properties": {"I Chip": "DDP3021", "DCT Version": "0", "TI ASIC": "", "Leading": "op",
                       "Native Resolution Width": "1920", "Native Resolution Height": "1080"},
        "values": {"Signal Format": "1920x1080@60Hz", "H Refresh Rate": "67.5 kHz",
                   "V Refresh Rate": "60.00 Hz", "Pixel Clock MHz": "148.5", "Smooth Picture": "0",
                   "Active Source": "VGA"},
        "lists": {"Input Select": ["HDMI 1", "HDMI 2", "VGA"], "PIP Input": ["HDMI 1", "HDMI 2", "VGA"],
                  "Aspect Ratio": ["4:3", "16:9", "Native"],
                  "PictureMode": ["Standard", "Bright", "Movie"],
                  "ColorTemperature": ["Warm", "Standard", "Cool"],
                  # An empty label: value 1 is not offered.
                  "Gamma": ["1.8", "", "2.2", "2.4"],
                  # This family answers in minutes; the list counts five-minute steps.
                  "Auto PowerOff": ["Off"] + ["%d min" % (5 * i) for i in range(1, 13)],
                  "EDID": ["1.4"]},
        "ranges": {"Brightness": (0, 100, 50), "Contrast": (0, 100, 50), "Sharpness": (0, 15, 8),
                   "Custom PowerLevel": (50, 100, 100),
                   "EdgeBlend WhiteLevelTop": (0, 378, 0), "EdgeBlend WhiteLevelBottom": (0, 378, 0)},
        "comments": True,
        # Memories counted from 0, without names.
        "lens": {"nudge": False, "memories": (0, 3), "names": 0, "load_timeout": ""},
    },
    {
        # The family the camera calibration serves (its model number carries
        # the "QW-" mark): a 1920 x 1200 panel on the "472" warp chip, plain
        # "op " lines. "5300" in the name makes the warp-file play wait for it.
        "name": "QW-5300", "family": "Standard", "key": dotted, "mac": "00:1B:44:55:6E:0F",
        "serial": "QW5300S000314", "aliases": ["QW-5300", "QW-5300L"],
        "photo": "QW-Series.png", "colour": (110, 80, 150),
        "properties": {"I Chip": "DDP4720", "DCT Version": "1[0x01]", "TI ASIC": "7450", "Leading": "op",
                       "Native Resolution Width": "1920", "Native Resolution Height": "1200"},
        "values": {"Signal Format": "1920x1200@60Hz", "H Refresh Rate": "74.0 kHz",
                   "V Refresh Rate": "59.95 Hz", "Pixel Clock MHz": "154.0", "Smooth Picture": "0 [Off]",
                   "Active Source": "HDMI 1"},
        "lists": {"Input Select": ["HDMI 1", "HDMI 2", "DisplayPort", "HDBaseT"],
                  "PIP Input": ["HDMI 1", "HDMI 2", "DisplayPort", "HDBaseT"],
                  "Aspect Ratio": ["Auto", "4:3", "16:9", "16:10"],
                  "PictureMode": ["Presentation", "Bright", "Cinema", "User"],
                  "ColorTemperature": ["5400K", "6500K", "7500K", "9300K", "Native"],
                  "EDID": ["1.4", "2.0"]},
        "ranges": {"Custom PowerLevel": (20, 100, 100)},
        "lens": {"nudge": False, "memories": (1, 5), "names": 5, "load_timeout": "20000"},
    },
]

# Catalogues for tests only (tests/geometry/data/pluginPJ/): models whose
# names the geometry panels test for, a plain family and the leading "op ".
# "drop" lists functions the model lacks.
TEST_OUT = os.path.join(ROOT, "tests", "geometry", "data", "pluginPJ")


def test_model(name, drop=(), chip="DDP3021", leading="op", width="1920", height="1200", smooth="0"):
    return {
        "name": name, "family": "Standard", "key": dotted, "mac": "00:1B:44:44:00:01",
        "serial": "TST" + re.sub(r"[^A-Z0-9]", "", name.upper())[:8], "aliases": [name],
        "photo": "", "colour": (90, 90, 90),
        "properties": {"I Chip": chip, "DCT Version": "0", "TI ASIC": "", "Leading": leading,
                       "Native Resolution Width": width, "Native Resolution Height": height},
        "values": {"Signal Format": "1920x1200@60Hz", "Smooth Picture": smooth},
        "lists": {"EDID": ["1.4"]}, "ranges": {"Custom PowerLevel": (30, 100, 100)},
        "drop": set(drop),
    }


RESETS = ("Warp Keystone Reset", "4 Corner Reset", "Warp Reset", "Warp PinBarrel Reset",
          "Warp Rotation Reset", "Warp Arc Reset", "Blanking Reset")
TEST_MODELS = [
    test_model("RM1400 Test"),
    test_model("Astrion Q-UHD Test"),
    test_model("Astrion 2900 Test"),
    test_model("RM1100 Test"),
    # Without any reset function: the resets fall back to per-value zeros
    # and to the fixed lists.
    test_model("Geo Plain", drop=RESETS),
    # Without keystone and pincushion keys at all.
    test_model("Geo Bare", drop=RESETS + ("Warp KeystoneH", "Warp KeystoneV", "Warp Keystone Rotation",
                                          "Warp PinBarrelKeystoneH", "Warp PinBarrelTop",
                                          "Warp TopLeft CornerH")),
    test_model("Talvora Laser 5K"),
    test_model("Astrion Kestrel 7300 UX"),
    test_model("Astrion Laser Q4"),
    test_model("Geo Chip472", chip="DDP4720"),
    test_model("Geo Star", leading="*"),
    test_model("Geo Amp", leading="&"),
    # A 3840-wide panel in the general layout; smooth picture on keeps its
    # full width in use.
    test_model("Geo Wide", width="3840", height="2160", smooth="1 [On]"),
]

INFO_VALUES = {
    "Motor Ver.": "M1.02", "F336 Ver.": "F2.10", "Light Time Hours": "120", "Lamp1 Hours": "120",
    "Lamp2 Hours": "0", "Filter Hours": "40", "Total Hours": "300", "Error Code": "0",
    "TI": "28", "TC": "41", "Water Pump": "0", "Software Version": "1.0.4",
}


# The active warps of a projector on the "472" warp chip: the program sends 6
# for its custom warp (and the logo and calibration sequences set 6 to use its
# warp memory), so 6 is what that projector reports for it.
ACTIVE_WARP_472 = ["Keystone", "Corner Adjustment", "Pincushion", "Arc", "Rotation", "Wall Corner",
                   "Custom Warp", "Free Form (OSD)"]


def list_for(model, function):
    if function.startswith("EDID Mode"):
        return model["lists"]["EDID"]
    if function == "Active Warp" and "472" in model["properties"]["I Chip"]:
        return ACTIVE_WARP_472
    return model["lists"].get(function) or LISTS.get(function) or OFF_ON


def row_for(model, function, category, kind):
    key = FIXED_KEYS.get(function) or model["key"](function, category)
    if kind == "number":
        lo, hi, value = model["ranges"].get(function, number_range(function))
        if function == "Custom PowerLevel":
            lo, hi, value = model["ranges"]["Custom PowerLevel"]
        return [category, function, key, str(value), "=?", str(lo), str(hi)]
    if kind == "list":
        labels = list_for(model, function)
        value = model["values"].get(function, "0")
        return [category, function, key, value, "=?", "0", str(len(labels) - 1)] + labels
    if kind == "info":
        if function == "Model Name":
            value = model["name"]
        elif function == "Serial Number":
            value = model["serial"]
        elif function == "Network MAC":
            value = model["mac"]
        elif re.match(r"^(FAN\d+)$", function):
            value = "1200"
        elif re.match(r"^Temp\d$", function):
            value = "35"
        else:
            value = model["values"].get(function, INFO_VALUES.get(function, ""))
        return [category, function, key, value, "?", "", ""]
    if kind == "text":
        values = {"Network IP Address": "192.168.0.100", "Network SubnetMask": "255.255.255.0",
                  "Network Gateway": "192.168.0.1", "Network DNS": "192.168.0.1"}
        return [category, function, key, values.get(function, ""), "=?", "", ""]
    if kind == "time":
        return [category, function, key, "08:00", "=?", "", ""]
    if kind == "date":
        return [category, function, key, "2026-01-01", "=?", "", ""]
    if kind == "colour":
        return [category, function, key, "#00FF00", "=?", "", ""]
    return [category, function, key, "", "=", "", ""]


WIDTHS_4K = ["EdgeBlend WhiteLevel%s 4K" % side for side in ("Top", "Bottom", "Left", "Right")]


def width_4k_rows(model):
    """A 3840-wide panel sends its side blend widths by functions of their own."""
    if model["properties"]["Native Resolution Width"] != "3840":
        return []
    return [row_for(model, f, "EdgeBlend", "number") for f in WIDTHS_4K]


def extra_rows(model):
    props = [["Property", "Model Family", "", model["family"], "", "", ""]]
    for name, value in model["properties"].items():
        props.append(["Property", name, "", value, "", "", ""])
    status = ["Status", "Projector Status", "status", "0", "?", "0", "4",
              "Standby", "Warming Up", "Power On", "Cooling Down", "Error"]
    light = [["Status", "Light Source", model["key"]("Light Source", "Status"), "0", "?",
              "0", "1", "Laser", "Lamp"],
             ["Status", "Light Source Life", model["key"]("Light Source Life", "Status"), "20000", "?", "", ""]]
    rows = width_4k_rows(model) + props + [status] + light
    if model.get("comments"):
        rows.append(["~Service", "Debug Dump", "debug_dump", "", "=", "", ""])
        rows.append(["Lens", "xxxLens Calibrate", "lens_calibrate", "", "=", "", ""])
        rows.append(["Service", "~Fan Test", "fan_test", "", "=", "", ""])
    return rows


def apply_lens(model, rows):
    """The lens memory range on the memory rows, and the lens rows no control
    stands for: nudge mode and stop, memory names, the lens move time-out."""
    lens = model["lens"]
    lo, hi = lens["memories"]
    for row in rows:
        if row[1] in ("Lens MemoryLoad", "Lens MemorySave", "Lens MemoryClear"):
            row[5], row[6] = str(lo), str(hi)
    extra = []
    if lens["nudge"]:
        extra.append(["Lens", "Lens Nudge Mode", model["key"]("Lens Nudge Mode", "Lens"), "1", "=?", "0", "10"])
        extra.append(["Lens", "Lens Stop", model["key"]("Lens Stop", "Lens"), "", "=", "", ""])
    for n in range(1, lens["names"] + 1):
        extra.append(["Lens", "Lens Memory%d" % n, "lens.mem.%d" % n, "", "=?", "", ""])
    if lens["load_timeout"]:
        extra.append(["Lens", "Lens Load Timeout", "", lens["load_timeout"], "", "", ""])
    return rows + extra


def write_csv(path, header, rows):
    for row in rows:
        for field in row:
            if "," in field or '"' in field or "\n" in field:
                raise SystemExit("%s: field %r cannot be written unquoted" % (path, field))
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(header + "\r\n")
        for row in rows:
            f.write(",".join(row) + "\r\n")


CONSOLE_ROWS = [
    ["Power", "Power On", "power.on", "", "=", "", ""],
    ["Power", "Power Off", "power.off", "", "=", "", ""],
    ["Status", "Model Name", "model", "", "?", "", ""],
    ["Status", "Projector Status", "status", "", "?", "0", "4", "Standby", "Warming Up", "Power On",
     "Cooling Down", "Error"],
    ["Status", "Serial Number", "serial", "", "?", "", ""],
    ["Status", "Software Version", "SW.VERSION", "", "?", "", ""],
    ["Input", "Input Select", "input.select", "0", "=?", "0", "2", "HDMI 1", "HDMI 2", "\"Other, see model\""],
    ["Input", "HDMI Range", "hdmi.range", "0", "=?", "0", "2", "Auto", "\"Full (0-255)\"",
     "\"Limited (16-235)\""],
    ["Picture", "Brightness", "brightness", "0", "=?", "-50", "50"],
    ["Picture", "Contrast", "contrast", "0", "=?", "-50", "50"],
    ["Shutter", "Shutter", "shutter", "0", "=?", "0", "1", "Open", "Closed"],
    ["Test", "Test Pattern", "test.pattern", "0", "=?", "0", "2", "Off", "Grid", "\"White \"\"full\"\"\""],
]


def main():
    functions = functions_of(read_caption_table())
    os.makedirs(OUT, exist_ok=True)
    for name in os.listdir(OUT):
        if name.endswith((".csv", ".png", ".json")):
            os.remove(os.path.join(OUT, name))

    for model in MODELS:
        rows = [row_for(model, f, cat, kind) for f, (cat, kind) in functions.items()]
        rows += extra_rows(model)
        rows = apply_lens(model, rows)
        keys = {}
        for row in rows:
            if row[0].startswith("~") or row[1].startswith(("~", "xxx")) or not row[2]:
                continue
            if keys.setdefault(row[2].lower(), row[1]) != row[1]:
                raise SystemExit("%s: key %s used by %s and %s" % (model["name"], row[2], keys[row[2].lower()], row[1]))
        write_csv(os.path.join(OUT, model["name"] + ".csv"), HEADER, rows)
        # The console page shows the series picture, the command console
        # dialog the one named after the catalogue file's model.
        model_picture.write(os.path.join(OUT, model["photo"]), 320, 180, model["colour"])
        model_picture.write(os.path.join(OUT, model["name"] + ".png"), 320, 180, model["colour"])

    # The console reads its file's first line as a row; the tilde keeps the
    # header out of the table. Quoted fields are written as they are.
    with open(os.path.join(OUT, "default.csv"), "w", encoding="utf-8", newline="") as f:
        f.write("~Category,Function Name,OP Command,Value,Access,Minimum,Maximum,Labels\r\n")
        for row in CONSOLE_ROWS:
            f.write(",".join(row) + "\r\n")
    model_picture.write(os.path.join(OUT, "default.png"), 320, 180, (120, 124, 130))

    os.makedirs(TEST_OUT, exist_ok=True)
    for name in os.listdir(TEST_OUT):
        if name.endswith((".csv", ".json")):
            os.remove(os.path.join(TEST_OUT, name))
    for model in TEST_MODELS:
        rows = [row_for(model, f, cat, kind) for f, (cat, kind) in functions.items() if f not in model["drop"]]
        rows += extra_rows(model)
        write_csv(os.path.join(TEST_OUT, model["name"] + ".csv"), HEADER, rows)
    with open(os.path.join(TEST_OUT, "modelref.json"), "w", encoding="utf-8") as f:
        json.dump({"models": [{m["name"] + ".csv": m["aliases"]} for m in TEST_MODELS]}, f, indent=2,
                  ensure_ascii=False)
        f.write("\n")

    models = [{m["name"] + ".csv": m["aliases"]} for m in MODELS]
    with open(os.path.join(OUT, "modelref.json"), "w", encoding="utf-8") as f:
        json.dump({"models": models}, f, indent=2, ensure_ascii=False)
        f.write("\n")
    photos = [{m["photo"]: m["aliases"]} for m in MODELS]
    with open(os.path.join(OUT, "photoref.json"), "w", encoding="utf-8") as f:
        json.dump({"photos": photos}, f, indent=2, ensure_ascii=False)
        f.write("\n")
    print("%d functions, %d models written to %s" % (len(functions), len(MODELS), OUT))


if __name__ == "__main__":
    sys.exit(main())
