#pragma once

// Stand-ins for the views still to come (none at the moment).

#include "mainwindow/placeholders/stubtrace.h"
#include "views/PictureMainWidget.h"
