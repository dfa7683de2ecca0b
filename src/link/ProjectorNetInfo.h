#pragma once

#include "common/ProjectorNetInfo.h"
