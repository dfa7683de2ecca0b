#pragma once

#include "status/StatusTreeItem.h"

// A row of the schedule table, or its root holding the column titles: a value
// per column and the rows below it, which it owns. The same node as the
// status table's.
using SchedulerTreeItem = StatusTreeItem;
