/*
 * Keeps the recorded steps in one process-wide list, created on first use; entries() returns a
 * copy.
 */
#include "StepTrace.h"

namespace StepTrace {
namespace {
QStringList &store()
{
    static QStringList list;
    return list;
}
} // namespace

void record(const QString &entry)
{
    store().append(entry);
}

QStringList entries()
{
    return store();
}

void clear()
{
    store().clear();
}
} // namespace StepTrace
