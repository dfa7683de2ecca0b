#pragma once

// Starting programs for the updates: the program itself again after an
// update of its plug-in files, and a downloaded setup program. Both start
// without a shell, from an argument list. Tests put their own starter and
// quitter in.

#include <QString>
#include <QStringList>

#include <functional>

namespace ProgramStart {

using Starter = std::function<bool(const QString &program, const QStringList &arguments, const QString &workingDir)>;
using Quitter = std::function<void()>;
// An empty function puts the real one back.
void setStarter(const Starter &starter);
void setQuitter(const Quitter &quitter);

// Starts `program` as a detached process; true when it started.
bool startDetached(const QString &program, const QStringList &arguments, const QString &workingDir);
// Ends the application's event loop.
void quit();

// Gives up the single-instance lock, starts this program again with its
// arguments but the first, and quits. When it cannot start, the lock is
// taken back, nothing quits and false comes back.
bool restartProgram();

} // namespace ProgramStart
