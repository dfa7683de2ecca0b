#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QTcpSocket;
class QTimer;

// One "op status ?" exchange with a projector, without blocking: connect
// (connectMs), write, wait for the first data (writeMs + readMs in all), read
// what arrived, close. finished() carries the reply split at "=" (empty when
// nothing came).
class StatusExchange : public QObject
{
    Q_OBJECT
public:
    StatusExchange(const QString &ip, int port, const QString &text, QObject *parent = nullptr);
    void start();
    void abort();

    int connectMs = 1000;
    int writeMs = 1000;
    int readMs = 1000;

    // The status number of a reply split at "=", or -1 when it holds none:
    // a second part that is not a whole number is no projector.
    static int statusFromParts(const QStringList &parts);

signals:
    void finished(QStringList parts);

private:
    void finish(const QStringList &parts);

    QString mIp;
    int mPort;
    QString mText;
    QTcpSocket *mSocket = nullptr;
    QTimer *mTimer = nullptr;
    bool mDone = false;
};
