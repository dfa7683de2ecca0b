#pragma once
#include "panelcycle/PanelContext.h"

// What the calibration and its command client work with (none null, the
// settings aside, which they do not read): the projectors' keys, ranges and
// models (the catalogue), the command sender (the configured port; one line
// to a projector), the console log ("$S..." steps, "#S..." errors, the
// connections' lines), the status line, and the registry (the group the
// layout view shows).
using CalibrationParts = PanelContext;
