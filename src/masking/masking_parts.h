#pragma once

// The masking parts that the pages and the main window reach through one
// include: the transfer client and the warp alignment view.

#include "masking/MaskingCommand.h"
#include "maskwarp/MaskingAlignWarpWidget.h"
