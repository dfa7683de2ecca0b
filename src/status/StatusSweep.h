#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QTcpSocket;
class QTimer;

// Asks a list of projectors for their state one after the other, each over a
// short connection of its own ("op status ?", 300 ms to connect and 300 ms for
// the first reply), without ever waiting inside the event loop: the window
// keeps painting and answering while a wall of projectors is asked.
// A new start() ends a sweep still running; the new one asks its whole list.
class StatusSweep : public QObject
{
    Q_OBJECT
public:
    // The reply split at "=" as the projector sent it; empty when there was
    // no connection or no reply in time.
    using Done = std::function<void(const QString &ip, const QStringList &parts, bool asked)>;
    // True when the address is to be asked at all (false reports it unasked).
    using Ask = std::function<bool(const QString &ip)>;
    using Port = std::function<int(const QString &ip)>;

    explicit StatusSweep(QObject *parent = nullptr);

    void start(const QStringList &ips, Ask ask, Port port, Done done);
    void stop();
    bool isRunning() const { return mNext >= 0; }

    static constexpr int kConnectMs = 300;
    static constexpr int kReplyMs = 300;
    // The times given to each projector (the defaults above).
    void setWaits(int connectMs, int replyMs)
    {
        mConnectMs = connectMs;
        mReplyMs = replyMs;
    }

private:
    void askNext();
    void finish(const QStringList &parts, bool asked);

    QStringList mIps;
    int mNext = -1;
    int mGeneration = 0;
    QString mCurrent;
    Ask mAsk;
    Port mPort;
    Done mDone;
    QPointer<QTcpSocket> mSocket;
    QTimer *mTimer = nullptr;
    int mConnectMs = kConnectMs;
    int mReplyMs = kReplyMs;
};
