#pragma once

#include <QString>

// The single-instance guard: a lock file in the temporary folder, held for
// the program's life. A restart gives it up first, so that the new instance
// can take it.
namespace InstanceLock {

// Takes the lock at `path`, trying for up to `timeoutMs`; false when another
// instance holds it.
bool acquire(const QString &path, int timeoutMs);
// Gives the lock up (nothing when it is not held).
void release();
// Takes the lock again after a release; false when it is gone meanwhile.
bool reacquire(int timeoutMs);
bool held();

} // namespace InstanceLock
