#pragma once

// Stand-ins for the task panels of the settings docks, until those panels exist.

#include "customwarp/CustomWarpWidget.h"
#include "mainwindow/placeholders/stubtrace.h"
#include "task/PictureWidget.h"
