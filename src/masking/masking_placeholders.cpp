/*
 * Defines the shared masking globals: flags off, rectangle null.
 */
#include "masking_placeholders.h"

bool maskAlignWarpOn = false;
bool maskSingleModeOn = false;
QRect selectedBitmapRect;
