/*
 * Opens a separate MyTcpSocket for each command, wires the caller's hooks to its signals and then
 * starts it.
 */
#include "customwarp/WarpCommandSender.h"

#include "link/MyTcpSocket.h"
#include "log/QsLog.h"

#include <QPointer>
#include <QTime>

void WarpCommandSender::send(QObject *owner, const QString &ip, const QString &cmd, int port, const Hooks &hooks)
{
    const QTime clock = QTime::currentTime();
    const int now = clock.isValid() ? clock.msecsSinceStartOfDay() : 0;
    const int diff = now - mLastTime;
    mLastTime = now;
    if (diff <= mGuardMs && ip == mLastIP) {
        QLOG_DEBUG() << __FILE__ << "@" << __LINE__ << "sendMyTcpCmd" << "TimeDiff Skiped:" << diff;
    }
    mLastIP = ip;

    auto *socket = new MyTcpSocket(owner);
    if (hooks.log)
        QObject::connect(socket, &MyTcpSocket::sendLog, owner, hooks.log);
    if (hooks.logFile)
        QObject::connect(socket, &MyTcpSocket::sigLogFile, owner, hooks.logFile);
    if (hooks.status)
        QObject::connect(socket, &MyTcpSocket::sendStatus, owner, hooks.status);
    QPointer<MyTcpSocket> guard(socket);
    // The reply function is copied because hooks is only a reference and may be gone by the time
    // the answer arrives.
    const auto reply = hooks.reply;
    // Connected even without a reply hook, since an answer must still stop the watchdog. The
    // QPointer turns null once the socket is deleted, so a late signal cannot touch it.
    QObject::connect(socket, &MyTcpSocket::sigCmdResult, owner, [guard, reply](const QString &sIP, const QString &text) {
        if (guard)
            guard->stopWatchDog();
        if (reply)
            reply(sIP, text);
    });
    if (hooks.ending)
        QObject::connect(socket, &MyTcpSocket::sigMySocketEnding, owner, hooks.ending);
    socket->cmdList = QStringList{cmd};
    socket->start(ip, port, mWatchdogMs);
}
