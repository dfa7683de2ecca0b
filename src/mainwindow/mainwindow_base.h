#pragma once

// The main window's base class: the widget kit's frameless window.
#include "widgets/CFramelessWindow.h"

using MainWindowBase = CFramelessWindow;
