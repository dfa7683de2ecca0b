#pragma once

// The plug-in folder's tag files: a downloaded file waits beside the live
// one as "$update$" + name and takes its place at the next start, keeping
// the replaced version as "$undo$" + name (or an empty "$undoempty$" + name
// when there was none); an undo turns these into "$undoupdate$" and
// "$toremove$" files that the next start applies. No widgets, no network.

#include <QString>
#include <QStringList>

#include <functional>

namespace PluginTags {

extern const char *const Update;      // "$update$"
extern const char *const Undo;        // "$undo$"
extern const char *const UndoEmpty;   // "$undoempty$"
extern const char *const UndoUpdate;  // "$undoupdate$"
extern const char *const ToRemove;    // "$toremove$"

// Names of the folder's files matching prefix + "*.*" (so a dot must follow
// the prefix somewhere), in listing order.
QStringList tagFiles(const QString &folder, const QString &prefix);

// Renames a file; QFile::rename unless a test puts a failing one in.
using RenameFn = std::function<bool(const QString &from, const QString &to)>;

// Applies the tag files at start-up: "$toremove$", then "$undoupdate$",
// then "$update$". A tag file that cannot be applied stays for the next
// start, and the live file it was to replace stays in place.
void completeUpdatePluginFiles(const QString &folder, const RenameFn &rename = {});

// What an undo would find.
struct UndoState
{
    QStringList undo;
    QStringList update;
    QStringList undoEmpty;
    bool nothingToUndo() const { return undo.isEmpty() && update.isEmpty() && undoEmpty.isEmpty(); }
};
UndoState undoState(const QString &folder);

// Deletes every download not applied yet ("$update$" files); true when all went.
bool removePendingUpdates(const QString &folder);

// Marks the applied update for undo at the next start: "$undo$" files become
// "$undoupdate$" files, "$undoempty$" markers "$toremove$" markers.
void markUndo(const QString &folder);

} // namespace PluginTags
