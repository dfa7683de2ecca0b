/*
 * Runs one request and reply over a TCP socket, driven by signals. The connection, the first data,
 * an error or the single timer moves it on, and each ending goes through finish(). mDone is never
 * reset, so an object serves one exchange and emits finished() at most once.
 */
#include "link/StatusExchange.h"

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
        // Restarting the timer replaces the connect limit with the one for the answer, 2000 ms by
        // default.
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
        // An error while still connected does not end the exchange; data or the timer does.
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
        // Disconnected first, so that abort() raises no further calls here.
        mSocket->disconnect(this);
        mSocket->abort();
    }
    emit finished(parts);
}

// "A=5" followed by CR gives 5; "A=" or "A" gives -1.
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
