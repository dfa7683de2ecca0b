/*
 * Starts detached programs and ends the event loop, through a replacement function when one is
 * installed, else through Qt. restartProgram() joins the two: it releases the single-instance
 * lock, starts the program and quits only once that start has succeeded.
 */
#include "update/ProgramStart.h"

#include "app/InstanceLock.h"
#include "log/QsLog.h"

#include <QCoreApplication>
#include <QProcess>

namespace ProgramStart {

namespace {
Starter gStarter;
Quitter gQuitter;
} // namespace

void setStarter(const Starter &starter)
{
    gStarter = starter;
}

void setQuitter(const Quitter &quitter)
{
    gQuitter = quitter;
}

bool startDetached(const QString &program, const QStringList &arguments, const QString &workingDir)
{
    if (gStarter)
        return gStarter(program, arguments, workingDir);
    return QProcess::startDetached(program, arguments, workingDir);
}

void quit()
{
    if (gQuitter)
        gQuitter();
    else
        QCoreApplication::quit();
}

bool restartProgram()
{
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // Noted before the release, so that a failed start takes back only a lock this process held.
    const bool held = InstanceLock::held();
    // Comes before the start, or the new process could find the lock still taken.
    InstanceLock::release();
    if (!startDetached(program, arguments, QString())) {
        LOG_ERROR() << "Cannot start" << program << "again";
        if (held && !InstanceLock::reacquire(100)) {
            LOG_ERROR() << "The single-instance lock could not be taken back";
        }
        return false;
    }
    LOG_INFO() << "Restarting" << program << arguments;
    quit();
    return true;
}

} // namespace ProgramStart
