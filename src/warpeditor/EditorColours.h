#pragma once

#include <QColor>

// The warp editors' colours until the user picks others in the custom warp
// panel (whose swatches show them from the start).
namespace EditorColours {
inline QColor node() { return QColor(255, 255, 255, 128); }
inline QColor nodeBorder() { return QColor(0xf6, 0xf5, 0xf5); }
inline QColor selectedNode() { return QColor(249, 2, 11); }
inline QColor selectedBorder() { return QColor(0xfe, 0x3e, 0xff); }
inline QColor line() { return QColor(0xf6, 0xf5, 0xf5); }
} // namespace EditorColours
