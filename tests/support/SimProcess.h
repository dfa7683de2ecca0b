#pragma once
// Runs build/bin/beamdesk-projector-sim for one test and reads what it prints
// ("ready ..." once it listens, "rx ..." for every command line received).
// Tests pick loopback addresses of their own (a random 127.x.y.z block), so
// that tests running side by side never meet.

#include "ToolProcess.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class SimProcess : public ToolProcess
{
public:
    // Ended before its folder of files goes.
    ~SimProcess() { stop(); }

    // Starts the simulator with `count` projectors from a random base
    // address; extra arguments follow. Returns false when it never got ready
    // (failure() says why).
    bool start(int count, const QStringList &extra, quint16 port = 7000)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            const quint32 base = (127u << 24) | ((10 + QRandomGenerator::global()->bounded(240)) << 16)
                                 | (QRandomGenerator::global()->bounded(250) << 8) | 2u;
            addresses.clear();
            for (int i = 0; i < count; ++i)
                addresses << QHostAddress(base + quint32(i)).toString();
            // The link tests were written against the built-in table.
            QStringList args{QStringLiteral("--model"), QStringLiteral("SIM-K1"), QStringLiteral("--no-discovery"),
                             QStringLiteral("--first-address"), addresses.first(), QStringLiteral("--count"),
                             QString::number(count), QStringLiteral("--port"), QString::number(port)};
            if (runWith(args + extra))
                return true;
            if (!mayRetry())
                return false;
        }
        return false;
    }

    // Starts it with explicit --projector entries (addresses chosen by the test).
    bool startProjectors(const QStringList &entries, const QStringList &extra)
    {
        addresses.clear();
        QStringList args{QStringLiteral("--model"), QStringLiteral("SIM-K1"), QStringLiteral("--no-discovery")};
        for (const QString &s : entries)
            args << QStringLiteral("--projector") << s;
        return runWith(args + extra);
    }

    // Starts it with exactly these arguments.
    bool startArgs(const QStringList &args)
    {
        addresses.clear();
        return runWith(args);
    }

    // Starts it with these arguments, without its TFTP server and with the
    // plugin folder the build puts beside the program.
    bool startNoTftp(const QStringList &args)
    {
        return startArgs(args + QStringList{QStringLiteral("--no-tftp"), QStringLiteral("--plugin-dir"),
                                            QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ")});
    }

    // The sum the simulator prints for a file written into a warp memory
    // ("written slot=N file=NAME bytes=B sum=S").
    static QString fileSum(const QByteArray &bytes)
    {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12));
    }

    static quint16 randomPort() { return quint16(20000 + QRandomGenerator::global()->bounded(30000)); }

    static QString randomBase()
    {
        return QStringLiteral("127.%1.%2.")
            .arg(10 + QRandomGenerator::global()->bounded(240))
            .arg(QRandomGenerator::global()->bounded(250));
    }

    // The exact bytes of every command line received by one address, in order.
    QList<QByteArray> received(const QString &address)
    {
        QList<QByteArray> result;
        static const QRegularExpression re(QStringLiteral("^rx ([0-9.]+):\\d+ \"(.*)\"$"));
        for (const QString &l : lines()) {
            const auto m = re.match(l);
            if (m.hasMatch() && m.captured(1) == address)
                result << unescape(m.captured(2));
        }
        return result;
    }

    // Command lines one address received, as printed (quoted and escaped).
    QStringList receivedText(const QString &address)
    {
        QStringList r;
        for (const QString &l : lines()) {
            if (l.startsWith(QStringLiteral("rx ") + address + QLatin1Char(':')))
                r << l.section(QLatin1Char(' '), 2);
        }
        return r;
    }

    // Power states the address went through ("state ADDR:PORT N").
    QList<int> states(const QString &address)
    {
        QList<int> result;
        for (const QString &l : lines()) {
            const QStringList p = l.split(QLatin1Char(' '));
            if (p.size() == 3 && p[0] == QLatin1String("state") && p[1].section(QLatin1Char(':'), 0, 0) == address)
                result << p[2].toInt();
        }
        return result;
    }

    static QByteArray unescape(const QString &s)
    {
        QByteArray b;
        for (int i = 0; i < s.size(); ++i) {
            const QChar c = s[i];
            if (c != QLatin1Char('\\') || i + 1 >= s.size()) {
                b += char(c.unicode());
                continue;
            }
            const QChar n = s[++i];
            if (n == QLatin1Char('r'))
                b += '\r';
            else if (n == QLatin1Char('n'))
                b += '\n';
            else if (n == QLatin1Char('x')) {
                b += char(s.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else
                b += char(n.unicode());
        }
        return b;
    }

    QStringList addresses;
    quint16 port = 7000;

private:
    bool runWith(QStringList args)
    {
        // The files it takes and serves by TFTP in a folder of this run
        // alone: by default every simulator on the machine keeps them in one
        // folder per projector address, and tests running side by side use
        // the same addresses (each in a network of its own), so one would
        // serve the file another had just written.
        if (!args.contains(QLatin1String("--tftp-dir")) && !args.contains(QLatin1String("--no-tftp"))) {
            if (!mFiles)
                mFiles = std::make_unique<QTemporaryDir>();
            if (!mFiles->isValid())
                return false;
            args << QStringLiteral("--tftp-dir") << mFiles->path();
        }
        const QString readyLine = run(QStringLiteral(BEAMDESK_BIN_DIR "/beamdesk-projector-sim"), args);
        if (readyLine.isEmpty())
            return false;
        const QString first = readyLine.section(QLatin1Char(' '), 1, 1);
        port = quint16(first.section(QLatin1Char(':'), 1).toUInt());
        if (addresses.isEmpty()) {
            for (const QString &ep : readyLine.mid(6).split(QLatin1Char(' ')))
                addresses << ep.section(QLatin1Char(':'), 0, 0);
        }
        return true;
    }

    std::unique_ptr<QTemporaryDir> mFiles;
};

// Keeps the event loop turning until cond() holds or ms have passed.
template <typename F>
bool waitUntil(F cond, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}
