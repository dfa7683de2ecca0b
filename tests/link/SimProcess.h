#pragma once
// The simulator helper is shared by every test folder.
#include "../support/SimProcess.h"
