#pragma once
#include "panelcycle/PanelContext.h"

// What a custom warp editor, and each view that holds editors, works with
// (none null, except the registry for an editor alone, which does not ask
// it): the catalogue, the command sender (the port each projector is
// reached on), the console log, the status line, the settings (the theme in
// force) and the registry (the connected projectors and the group whose
// layout the views show).
using CustomWarpParts = PanelContext;
