/*
 * Puts plug-in files in place and takes them back by renaming them within one folder, where a name
 * prefix is the only record of what is pending. completeUpdatePluginFiles works in a fixed order:
 * marked files are removed, undone ones restored, then downloads applied, with an undo copy or an
 * empty marker left behind. markUndo turns those into the tags that the next
 * completeUpdatePluginFiles acts on, so an undo takes two steps. A rename that fails leaves its
 * tag file for a later run.
 */
#include "update/PluginFolderTags.h"

#include "log/QsLog.h"

#include <QDir>
#include <QFile>

namespace PluginTags {

const char *const Update = "$update$";
// No prefix may be the start of another, or tagFiles would mix them up. "$undo$" does not match
// "$undoupdate$a.dll", because the sixth character differs.
const char *const Undo = "$undo$";
const char *const UndoEmpty = "$undoempty$";
const char *const UndoUpdate = "$undoupdate$";
const char *const ToRemove = "$toremove$";

// Returns bare names with their prefix, not paths. The pattern needs a dot after the prefix:
// "$update$a.dll" is found, "$update$a" is not.
QStringList tagFiles(const QString &folder, const QString &prefix)
{
    return QDir(folder).entryList({prefix + QStringLiteral("*.*")}, QDir::Files, QDir::Unsorted);
}

namespace {

QString join(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name;
}

// Cuts by length without checking, so the name must start with the prefix: "$update$a.dll" loses 8
// characters and becomes "a.dll".
QString liveName(const QString &tagName, const char *prefix)
{
    return tagName.mid(int(qstrlen(prefix)));
}

// A name beside `path` that no file has, for moving a live file out of the way.
QString asideName(const QString &path)
{
    // QFile::rename does not overwrite, so a leftover "a.dll.aside" must be avoided; the next
    // tries are "a.dll.aside1" and "a.dll.aside2".
    QString aside = path + QStringLiteral(".aside");
    for (int i = 1; QFile::exists(aside); ++i)
        aside = path + QStringLiteral(".aside%1").arg(i);
    return aside;
}

void removeMarked(const QString &folder)
{
    const QStringList files = tagFiles(folder, QLatin1String(ToRemove));
    LOG_INFO() << "filesToRemove.size()" << files.size();
    for (const QString &tag : files) {
        const QString live = join(folder, liveName(tag, ToRemove));
        if (QFile::exists(live) && !QFile::remove(live)) {
            LOG_ERROR() << "Cannot remove" << live;
        }
        if (!QFile::remove(join(folder, tag))) {
            LOG_ERROR() << "Cannot remove" << join(folder, tag);
        }
    }
}

// "$undoupdate$" + X back to X. The live X is moved aside first and comes
// back when the rename fails, so that X never goes missing.
void restoreUndone(const QString &folder, const RenameFn &rename)
{
    const QStringList files = tagFiles(folder, QLatin1String(UndoUpdate));
    LOG_INFO() << "filesUndoUpdate.size()" << files.size();
    for (const QString &tag : files) {
        const QString live = join(folder, liveName(tag, UndoUpdate));
        // Stays empty when there is no live file, which tells the steps below that there is
        // nothing to delete or bring back.
        QString aside;
        if (QFile::exists(live)) {
            aside = asideName(live);
            if (!rename(live, aside)) {
                LOG_ERROR() << "Cannot move" << live << "aside; undo of it waits for the next start";
                continue;
            }
        }
        if (rename(join(folder, tag), live)) {
            if (!aside.isEmpty() && !QFile::remove(aside)) {
                LOG_ERROR() << "Cannot remove" << aside;
            }
            continue;
        }
        LOG_ERROR() << "Cannot rename" << join(folder, tag) << "to" << live << "; the live file stays";
        if (!aside.isEmpty() && !rename(aside, live)) {
            LOG_ERROR() << "Cannot put" << live << "back from" << aside;
        }
    }
}

// With a live "a.dll", that file becomes "$undo$a.dll" and "$update$a.dll" becomes "a.dll".
// Without one, an empty "$undoempty$a.dll" records that undoing means removal.
void applyUpdates(const QString &folder, const RenameFn &rename)
{
    const QStringList files = tagFiles(folder, QLatin1String(Update));
    LOG_INFO() << "Update tag files size = " << files.size();
    for (const QString &tag : files) {
        const QString name = liveName(tag, Update);
        const QString live = join(folder, name);
        const QString undo = join(folder, QLatin1String(Undo) + name);
        const QString undoEmpty = join(folder, QLatin1String(UndoEmpty) + name);
        // An older undo copy would block the rename below. Only the version before the latest
        // update is therefore kept.
        if (QFile::exists(undo)) {
            LOG_INFO() << "Remove file: " << undo;
            QFile::remove(undo);
        }
        // These record what this pass itself changed, so that a failure takes back just that and
        // leaves an earlier marker alone.
        bool movedToUndo = false;
        bool madeUndoEmpty = false;
        if (QFile::exists(live)) {
            LOG_INFO() << "Rename to file: " << live;
            movedToUndo = rename(live, undo);
            if (!movedToUndo) {
                LOG_ERROR() << "Cannot rename" << live << "to" << undo << "; the update of it waits for the next start";
                continue;
            }
            if (QFile::exists(undoEmpty))
                QFile::remove(undoEmpty);
        } else if (!QFile::exists(undoEmpty)) {
            // Opening for writing is enough to create the empty file; it is closed again at the
            // end of this block.
            QFile marker(undoEmpty);
            madeUndoEmpty = marker.open(QIODevice::WriteOnly);
        }
        if (rename(join(folder, tag), live)) {
            LOG_INFO() << "Rename to file: " << join(folder, tag);
            continue;
        }
        // The download stays for the next start; the live file comes back.
        LOG_ERROR() << "Cannot rename" << join(folder, tag) << "to" << live;
        if (movedToUndo && !rename(undo, live)) {
            LOG_ERROR() << "Cannot put" << live << "back from" << undo;
        }
        // A marker left for an update that did not happen would let a later markUndo ask for a
        // removal with no reason.
        if (madeUndoEmpty)
            QFile::remove(undoEmpty);
    }
}

} // namespace

// An empty renameFn means QFile::rename. A function passed in must return true only when the file
// has really moved, since the roll-backs depend on it.
void completeUpdatePluginFiles(const QString &folder, const RenameFn &renameFn)
{
    const RenameFn rename = renameFn ? renameFn : RenameFn([](const QString &from, const QString &to) {
        return QFile::rename(from, to);
    });
    LOG_INFO() << "completeUpdatePluginFiles: path = " << folder;
    // Removal comes first and applying last. In the other order, a removal or a restored old
    // version could wipe out an update of the same name that was just put in place.
    removeMarked(folder);
    restoreUndone(folder, rename);
    applyUpdates(folder, rename);
}

UndoState undoState(const QString &folder)
{
    UndoState state;
    state.undo = tagFiles(folder, QLatin1String(Undo));
    state.update = tagFiles(folder, QLatin1String(Update));
    state.undoEmpty = tagFiles(folder, QLatin1String(UndoEmpty));
    return state;
}

// Goes on after a failure to remove as many as possible. Returns true when nothing was pending;
// undo copies are not touched.
bool removePendingUpdates(const QString &folder)
{
    bool all = true;
    for (const QString &tag : tagFiles(folder, QLatin1String(Update))) {
        if (!QFile::remove(join(folder, tag))) {
            LOG_ERROR() << "Cannot remove" << join(folder, tag);
            all = false;
        }
    }
    return all;
}

// Changes tags only: "$undo$a.dll" becomes "$undoupdate$a.dll" and "$undoempty$b.dll" becomes
// "$toremove$b.dll". The live files change at the next completeUpdatePluginFiles.
void markUndo(const QString &folder)
{
    for (const QString &tag : tagFiles(folder, QLatin1String(Undo))) {
        const QString target = join(folder, QLatin1String(UndoUpdate) + liveName(tag, Undo));
        // Fails when the target name already exists, as QFile::rename does not overwrite; the undo
        // copy then keeps its old tag.
        if (!QFile::rename(join(folder, tag), target)) {
            LOG_ERROR() << "Cannot rename" << join(folder, tag) << "to" << target;
        }
    }
    const QStringList empties = tagFiles(folder, QLatin1String(UndoEmpty));
    if (!empties.isEmpty()) {
        LOG_INFO() << "filesUndoEmpty.size()" << empties.size();
    }
    for (const QString &tag : empties) {
        const QString from = join(folder, tag);
        const QString to = join(folder, QLatin1String(ToRemove) + liveName(tag, UndoEmpty));
        if (QFile::rename(from, to))
            LOG_INFO() << "Rename from " + from + " to " + to;
        else
            LOG_ERROR() << "Cannot rename" << from << "to" << to;
    }
}

} // namespace PluginTags
