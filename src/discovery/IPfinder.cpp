#include "discovery/IPfinder.h"

#include <QEventLoop>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

StatusExchange::StatusExchange(const QString &ip, int port, const QString &text, QObject *parent)
    : QObject(parent), mIp(ip), mPort(port), mText(text)
{
}

void StatusExchange::start()
{
    mSocket = new QTcpSocket(this);
    mTimer = new QTimer(this);
    mTimer->setSingleShot(true);
    connect(mTimer, &QTimer::timeout, this, [this] {
        // Not connected in time, or connected but silent: no answer.
        finish({});
    });
    connect(mSocket, &QTcpSocket::connected, this, [this] {
        mSocket->write(mText.toLatin1());
        mTimer->start(writeMs + readMs);
    });
    connect(mSocket, &QTcpSocket::readyRead, this, [this] {
        QByteArray data = mSocket->readAll();
        const int nul = data.indexOf('\0');
        if (nul >= 0)
            data.truncate(nul);
        finish(QString::fromUtf8(data).split(QLatin1Char('='), Qt::KeepEmptyParts, Qt::CaseSensitive));
    });
    connect(mSocket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (mSocket->state() != QAbstractSocket::ConnectedState)
            finish({});
    });
    mTimer->start(connectMs);
    mSocket->connectToHost(mIp, quint16(mPort));
}

void StatusExchange::abort()
{
    finish({});
}

void StatusExchange::finish(const QStringList &parts)
{
    if (mDone)
        return;
    mDone = true;
    if (mTimer)
        mTimer->stop();
    if (mSocket) {
        mSocket->disconnect(this);
        mSocket->abort();
    }
    emit finished(parts);
}

int StatusExchange::statusFromParts(const QStringList &parts)
{
    if (parts.size() < 2)
        return -1;
    QString v = parts.at(1).trimmed();
    v.remove(QLatin1Char('\r'));
    v.remove(QLatin1Char('\n'));
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? n : -1;
}

IPfinder::IPfinder(QObject *parent) : QObject(parent) {}

bool IPfinder::start(const QStringList &ips)
{
    QList<QPair<QString, int>> t;
    for (const QString &ip : ips)
        t.append({ip, port});
    return startRun(t);
}

bool IPfinder::start(const QMap<QString, int> &ipPorts)
{
    QList<QPair<QString, int>> t;
    for (auto it = ipPorts.cbegin(); it != ipPorts.cend(); ++it)
        t.append({it.key(), it.value()});
    return startRun(t);
}

bool IPfinder::startRun(const QList<QPair<QString, int>> &targets)
{
    if (mRunning)
        return false;
    mTargets = targets;
    mIndex = 0;
    mFound.clear();
    mCancelled = false;
    mRunning = true;
    QTimer::singleShot(0, this, &IPfinder::probeNext);
    return true;
}

void IPfinder::cancel()
{
    if (!mRunning)
        return;
    mCancelled = true;
    if (mCurrent)
        mCurrent->abort();
}

void IPfinder::probeNext()
{
    if (mCancelled || mIndex >= mTargets.size()) {
        mRunning = false;
        emit sigFindCompleted();
        emit sigRunFinished(mFound, mCancelled);
        return;
    }
    const auto target = mTargets.at(mIndex);
    auto *ex = new StatusExchange(target.first, target.second, QStringLiteral("op status ?\r\n"), this);
    ex->connectMs = connectMs;
    ex->writeMs = writeMs;
    ex->readMs = readMs;
    mCurrent = ex;
    connect(ex, &StatusExchange::finished, this, [this, ex, target](const QStringList &parts) {
        ex->deleteLater();
        if (mCancelled) {
            probeNext();
            return;
        }
        const int status = StatusExchange::statusFromParts(parts);
        const int percent = mIndex * 100 / mTargets.size();
        if (status >= 0 && mFound.size() < foundLimit)
            mFound << target.first;
        emit sigFoundIP(target.first, status, percent);
        ++mIndex;
        probeNext();
    }, Qt::QueuedConnection);
    ex->start();
}

QStringList IPfinder::findIPs(const QStringList &ips)
{
    QEventLoop loop;
    QStringList result;
    auto c = connect(this, &IPfinder::sigRunFinished, &loop, [&](const QStringList &f) {
        result = f;
        loop.quit();
    });
    if (start(ips))
        loop.exec();
    disconnect(c);
    return result;
}

QStringList IPfinder::findIPs(const QMap<QString, int> &ipPorts)
{
    QEventLoop loop;
    QStringList result;
    auto c = connect(this, &IPfinder::sigRunFinished, &loop, [&](const QStringList &f) {
        result = f;
        loop.quit();
    });
    if (start(ipPorts))
        loop.exec();
    disconnect(c);
    return result;
}

int IPfinder::queryStatus(const QString &ip)
{
    return queryStatus(ip, port);
}

int IPfinder::queryStatus(const QString &ip, int p)
{
    return StatusExchange::statusFromParts(sendQuery(this, ip, p, QStringLiteral("op status ?\r\n")));
}

QStringList IPfinder::sendQuery(QObject *parent, const QString &ip, int p, const QString &text)
{
    auto *ex = new StatusExchange(ip, p, text, parent ? parent : this);
    ex->connectMs = connectMs;
    ex->writeMs = writeMs;
    ex->readMs = readMs;
    QEventLoop loop;
    QStringList result;
    bool done = false;
    connect(ex, &StatusExchange::finished, &loop, [&](const QStringList &parts) {
        result = parts;
        done = true;
        loop.quit();
    });
    ex->start();
    if (!done)
        loop.exec();
    ex->deleteLater();
    return result;
}
