/*
 * Keeps one QLockFile in a file-wide pointer that acquire() creates and the other calls reuse;
 * before the first acquire(), release() does nothing and reacquire() and held() return false.
 */
#include "app/InstanceLock.h"

#include <QLockFile>

#include <memory>

namespace InstanceLock {

namespace {
std::unique_ptr<QLockFile> gLock;
} // namespace

bool acquire(const QString &path, int timeoutMs)
{
    gLock = std::make_unique<QLockFile>(path);
    return gLock->tryLock(timeoutMs);
}

void release()
{
    if (gLock && gLock->isLocked())
        gLock->unlock();
}

bool reacquire(int timeoutMs)
{
    return gLock && (gLock->isLocked() || gLock->tryLock(timeoutMs));
}

bool held()
{
    return gLock && gLock->isLocked();
}

} // namespace InstanceLock
