#pragma once

// Shared pieces of the TFTP tests: a stock tftpd-hpa started on loopback, a
// recorder of the client's signals, file helpers.

#include "../support/ToolProcess.h"
#include "link/QTftp.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QTest>
#include <QUdpSocket>

namespace tftptest {

// Runs the event loop until the condition holds or the time is up. Unlike
// QTest::qWaitFor it never sleeps, so a server living on this thread answers
// at once.
template<typename Condition>
bool waitUntil(Condition condition, int timeoutMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer check;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    check.start(5);
    giveUp.start(timeoutMs);
    loop.exec();
    return condition();
}

// Collects the client's signals on the test's own thread (queued).
class Recorder : public QObject
{
    Q_OBJECT
public:
    explicit Recorder(QTftp *client)
    {
        connect(client, &QTftp::fileSent, this, [this](const QString &n) { sent << n; order << "sent"; });
        connect(client, &QTftp::fileReceived, this, [this](const QString &p) { received << p; order << "received"; });
        connect(client, &QTftp::error, this, [this](int c) { errors << c; order << "error"; });
        connect(client, &QTftp::progress, this, [this](int p) { progress << p; });
        connect(client, &QTftp::progressCalibration, this, [this](int p, const QString &h) {
            progressCalibration << p;
            calibrationHosts << h;
        });
        connect(client, &QTftp::fileSentCalibration, this, [this](const QString &n, const QString &h) {
            sentCalibration << (n + QLatin1Char('@') + h);
            order << "sentCalibration";
        });
    }
    int finals() const { return sent.size() + received.size() + errors.size(); }
    bool waitFinals(int n, int timeoutMs = 30000)
    {
        // fileSentCalibration follows fileSent as a queued signal of its own.
        return waitUntil([&] { return finals() >= n && sentCalibration.size() >= sent.size(); }, timeoutMs);
    }
    void clear()
    {
        sent.clear(); received.clear(); errors.clear(); progress.clear();
        progressCalibration.clear(); calibrationHosts.clear(); sentCalibration.clear(); order.clear();
    }

    QStringList sent, received, sentCalibration, calibrationHosts, order;
    QList<int> errors, progress, progressCalibration;
};

inline QByteArray patternData(int size, quint32 seed)
{
    QByteArray d(size, Qt::Uninitialized);
    QRandomGenerator gen(seed);
    for (int i = 0; i < size; ++i)
        d[i] = char(gen.generate() & 0xff);
    return d;
}

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline bool isMonotonic(const QList<int> &values)
{
    for (int i = 1; i < values.size(); ++i) {
        if (values[i] < values[i - 1])
            return false;
    }
    return true;
}

// A free UDP port on the address (another program may still take it later).
inline quint16 freeUdpPort(const QHostAddress &address)
{
    QUdpSocket s;
    s.bind(address, 0);
    return s.localPort();
}

// A loopback address of this test run alone, so that parallel runs meet nowhere.
inline QString uniqueLoopback(int salt)
{
    const qint64 pid = QCoreApplication::applicationPid();
    return QStringLiteral("127.%1.%2.%3").arg(100 + salt).arg((pid >> 8) & 0xff).arg(((pid & 0xff) % 250) + 2);
}

// Debian's stock tftpd-hpa, in the foreground, on one loopback address and
// port, serving (and accepting new files into) one folder.
class HpaServer
{
public:
    ~HpaServer() { stop(); }

    bool start(const QString &address, quint16 port, const QString &dir)
    {
        m_address = address;
        m_port = port;
        m_proc.setProcessChannelMode(QProcess::MergedChannels);
        m_proc.start(QStringLiteral("/usr/sbin/in.tftpd"),
                     {QStringLiteral("-L"), QStringLiteral("-a"),
                      address + QLatin1Char(':') + QString::number(port), QStringLiteral("-s"),
                      QStringLiteral("-c"), QStringLiteral("-p"), QStringLiteral("-u"), QStringLiteral("root"),
                      QStringLiteral("-U"), QStringLiteral("000"), dir});
        if (!m_proc.waitForStarted(ToolProcess::ReadyCeilingMs)) {
            qWarning().noquote() << "in.tftpd could not be started:" << m_proc.errorString();
            return false;
        }
        // Ready once the port is taken; a loaded machine may take long, the
        // ceiling is a safety net for a server that hangs.
        const bool bound = QTest::qWaitFor(
            [&] {
                if (m_proc.state() != QProcess::Running)
                    return true;
                QUdpSocket probe;
                return !probe.bind(QHostAddress(m_address), m_port);
            },
            ToolProcess::ReadyCeilingMs);
        if (bound && m_proc.state() == QProcess::Running)
            return true;
        m_ended = m_proc.state() != QProcess::Running;
        qWarning().noquote() << "in.tftpd on" << m_address << m_port
                             << (m_ended ? QStringLiteral("ended with exit code %1").arg(m_proc.exitCode())
                                         : QStringLiteral("did not take its port"))
                             << "\n--- it printed:\n" << output();
        stop();
        return false;
    }
    void stop()
    {
        if (m_proc.state() == QProcess::NotRunning)
            return;
        m_proc.terminate();
        if (!m_proc.waitForFinished(3000)) {
            m_proc.kill();
            m_proc.waitForFinished(3000);
        }
    }
    // On a free port of the address. A port found free may be taken by
    // another program before the server binds it; the server then exits and
    // the next free port is tried.
    bool startOnFreePort(const QString &address, const QString &dir)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            stop();
            m_ended = false;
            if (start(address, freeUdpPort(QHostAddress(address)), dir))
                return true;
            if (!m_ended)
                return false;
        }
        return false;
    }
    // Everything the server printed so far.
    QString output()
    {
        m_output += QString::fromLocal8Bit(m_proc.readAll());
        return m_output;
    }
    quint16 port() const { return m_port; }
    QString address() const { return m_address; }

private:
    QProcess m_proc;
    QString m_output;
    bool m_ended = false; // the last start failed because the server ended
    QString m_address;
    quint16 m_port = 0;
};

} // namespace tftptest
