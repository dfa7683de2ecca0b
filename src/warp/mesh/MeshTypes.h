#pragma once

// Types shared by the mesh warp classes, the custom warp editor and its panel.

// Kind of screen a mesh warp is built for. The values are stored in files and
// carried in signals: 0 flat (straight lines between control nodes), 1 curved
// (natural cubic curves through the control nodes). Every value other than 1
// is treated as flat.
enum class ScreenType : int { Flat = 0, Curved = 1 };

// Editing modes; the values are the indexes of the panel's combo boxes and
// travel as plain int.
enum SymmetricMode { SymmetricNone = 0, SymmetricHorizontal = 1, SymmetricVertical = 2 };
enum SnapMode { SnapNone = 0, SnapHorizontal = 1, SnapVertical = 2 };
enum SpreadMode {
    SpreadNone = 0,
    SpreadAll = 1,
    SpreadLeft = 2,
    SpreadRight = 3,
    SpreadTop = 4,
    SpreadBottom = 5
};

// A point as the warp tables hand it around: two 32-bit floats, x then y.
struct MeshPointF
{
    float x = 0.0f;
    float y = 0.0f;
};
