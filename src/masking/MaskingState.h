#pragma once

// Which masking surface the main window shows, and the warp overlay's state;
// read where mouse, key and fine-tune input is routed.

#include <QSize>

// The single-view page is the active masking page.
extern bool maskSingleViewActive;
// The warp-alignment view is in front (replacing the grid page).
extern bool maskAlignWarpOn;
// The grid of the warp parameters given last (3 x 3 by default).
extern QSize maskWarpGrid;
