/*
 * Defines the masking view flags and a 3 x 3 grid.
 */
#include "masking/MaskingState.h"

bool maskSingleViewActive = false;
bool maskAlignWarpOn = false;
QSize maskWarpGrid(3, 3);
