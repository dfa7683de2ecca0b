#pragma once

// Which masking surface the main window shows, and the warp overlay's state;
// read where mouse, key and fine-tune input is routed. One per window.

#include <QSize>

struct MaskingState
{
    // The single-view page is the active masking page.
    bool singleViewActive = false;
    // The warp-alignment view is in front (replacing the grid page).
    bool alignWarpOn = false;
    // The grid of the warp parameters given last (3 x 3 by default).
    QSize warpGrid{3, 3};
};
