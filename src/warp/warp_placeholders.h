#pragma once

// Stand-ins for warp types, until those exist.

#include "warp/mesh/MeshTypes.h"

class BasicWarpWidget;

