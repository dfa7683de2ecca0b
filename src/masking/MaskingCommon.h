#pragma once

// The masking settings of one mask: what the masking control panel shows and
// edits, what every mask view keeps a copy of, and what the mask scene reads
// (line and bitmap switches, per-side colour, line type, enabled and locked).

#include "masking/MaskingTypes.h"

struct MaskingCommon
{
    // Per side, indexed by Masking::EdgeType.
    int edgeColor[4] = {Masking::Yellow, Masking::Red, Masking::Orange, Masking::Green};
    bool edgeEnabled[4] = {true, true, true, true};
    bool edgeLocked[4] = {false, false, false, false};
    int edgeLineType[4] = {Masking::Linear, Masking::Linear, Masking::Linear, Masking::Linear};

    bool lineActive = true;
    bool lineInvert = false;
    bool bitmapActive = true;
    bool bitmapInvert = false;
    bool bitmapLocked = false;

    int fineTuneX = 0;
    int fineTuneY = 0;
    int bitmapX = 0;
    int bitmapY = 0;
    int bitmapW = 0;
    int bitmapH = 0;

    bool maskPreviewOn = false;
    bool viewNodeOn = false;
};

// The one record shared by the masking panel, the pages and new mask views.
MaskingCommon &maskingCommon();
