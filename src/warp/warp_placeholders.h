#pragma once

// Stand-ins for warp types, until those exist.

class BasicWarpWidget;

enum class ScreenType { Flat, Curved };

