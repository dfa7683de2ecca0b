#pragma once
// A project folder made read-only for a test: by a read-only bind mount of
// it in a mount namespace of the test's own when it runs as root
// (permissions do not stop root), by its permissions otherwise. The mount
// namespace is made in main(), while the process has a single thread.
#include <QDir>
#include <QFile>
#include <QString>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ReadOnlyFolder {

// The process has a mount namespace of its own.
inline bool &ownMounts()
{
    static bool own = false;
    return own;
}

// A mount namespace of the process's own, where it can have one: its
// read-only mounts are seen by nothing else. Call before threads start.
inline void takeOwnMounts()
{
    if (::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0
        && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
        ownMounts() = true;
}

// Makes the folder (and the files in it) read-only; false when this machine
// gives the test no way to.
inline bool makeReadOnly(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (ownMounts())
        return ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0
               && ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    if (::geteuid() == 0)
        return false;
    for (const QString &f : QDir(folder).entryList(QDir::Files))
        ::chmod(QFile::encodeName(folder + QLatin1Char('/') + f).constData(), 0444);
    return ::chmod(path.constData(), 0555) == 0;
}

inline void makeWritable(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (ownMounts()) {
        ::umount(path.constData());
        return;
    }
    ::chmod(path.constData(), 0755);
    for (const QString &f : QDir(folder).entryList(QDir::Files))
        ::chmod(QFile::encodeName(folder + QLatin1Char('/') + f).constData(), 0644);
}

} // namespace ReadOnlyFolder
