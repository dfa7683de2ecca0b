#pragma once

#include <QObject>
#include <QString>

#include <memory>

// The command channel of the network camera (and of the calibration's
// projector command list): one TCP connection per command line. A line is
// written once the connection is made within the connect wait of its reply
// type; nothing blocks the event loop meanwhile. Each connection keeps its
// own answer: it is handed on, with the reply type it was sent with and the
// number send() gave the request, when a line end arrives or when the peer
// closes; then the connection is released. A connection that is never made
// is released after its connect wait; one that never completes its answer
// (no line end, no close, before the answer wait ends, or broken off) is
// released unanswered: a piece of an answer is never handed on as a whole
// one. Every request ends in exactly one of answered() and unanswered(), so
// that a caller waiting for one request knows when to stop waiting.
class CameraCommandLink : public QObject
{
    Q_OBJECT
public:
    struct Timing
    {
        int connectWaitScale = 1; // connect waits are 1000 / 400 ms times this
        int answerWaitMs = 5000;  // a connection without a whole answer is released after this
    };

    explicit CameraCommandLink(QObject *parent = nullptr);
    ~CameraCommandLink() override;

    void setTiming(const Timing &timing) { mTiming = timing; }
    const Timing &timing() const { return mTiming; }

    // Sends one command line to host:port; the answer is reported with
    // replyType (see NetworkCamera::ReplyType) and the request's number,
    // which this returns (never 0; numbers grow with every request).
    quint64 send(const QString &host, const QString &text, quint16 port, int replyType);

    // Connections not yet released.
    int openConnections() const;

signals:
    // The line went out on a connection made in time.
    void written(int replyType, QString text, quint64 request);
    // The answer of one connection (without its line end), as Latin-1 text
    // up to the first NUL.
    void answered(int replyType, QString answer, quint64 request);
    // The connection was not made within its wait; nothing was written.
    void notConnected(int replyType, QString text, quint64 request);
    // The request ended without a whole answer (not connected, closed with
    // nothing received, or timed out or broken off before a line end).
    void unanswered(int replyType, QString text, quint64 request);

private:
    struct Pending;
    void finish(Pending *p, bool deliver);

    Timing mTiming;
    quint64 mLastRequest = 0;
    std::vector<std::unique_ptr<Pending>> mPending;
};
