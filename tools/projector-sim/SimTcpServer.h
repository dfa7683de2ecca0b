#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;
class SimProjector;

// Ways the command server can misbehave, so that tests can show how the
// program copes with a faulty projector.
struct SimMisbehaviour
{
    bool silent = false;   // never answer
    int dropFirst = 0;     // ignore the first N command lines of each connection
    int delayMs = 0;       // answer N ms late
    bool split = false;    // write each reply in two parts, splitDelayMs apart
    int splitDelayMs = 100;
    bool merge = false;    // hold each reply back and write it together with the next one
    int closeAfter = -1;   // close the connection after N replies (0: at the first command)
    int answerLimit = -1;  // answer only the first N commands of each connection, then stay silent
    QStringList silentKeys; // never answer a command on one of these keys (any letter case)
    QHash<QString, int> slowKeys; // answer a command on this key (in lower case) N ms late
};

// The TCP command server of one simulated projector: reads command lines
// (ended by LF, a CR before it dropped), hands them to the projector and
// writes its reply followed by CR LF. Every received line is reported on
// standard output as `rx ADDRESS:PORT "escaped bytes"`.
class SimTcpServer : public QObject
{
    Q_OBJECT
public:
    SimTcpServer(SimProjector *projector, const SimMisbehaviour &mis, QObject *parent = nullptr);

    bool listen(QString *error);
    // Listens on the projector's current address instead (same port).
    bool relisten(QString *error);
    quint16 port() const { return mServer.serverPort(); }
    QString endpoint() const;

    static QString escapeBytes(const QByteArray &bytes);
    // The key a command line names ("op brightness = 5" -> "brightness").
    static QString commandKey(const QString &line);

private:
    struct Conn {
        QByteArray rx;
        int lines = 0;
        int replies = 0;
        int answered = 0;
        QByteArray held; // merge mode: reply waiting for the next one
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *s);
    void sendReply(QTcpSocket *s, const QByteArray &reply);
    // A set command the projector was told not to carry out: reported, and
    // `reply` is its refusal ("" for one never answered).
    bool refusedSet(const QString &line, QByteArray *reply) const;

    SimProjector *mProjector;
    SimMisbehaviour mMis;
    QTcpServer mServer;
    QHash<QTcpSocket *, Conn> mConns;
    QHash<QString, QPointer<QTcpSocket>> mDeferred; // tag -> connection whose reply waits
};
