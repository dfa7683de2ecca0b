#pragma once
// A local update server for one test: a self-signed certificate for
// 127.0.0.1 made with openssl, and tests/support/update_server.py serving a
// temporary folder over HTTPS. Files are put into the folder by the test;
// misbehaviours are set per path (see the script).

#include "ToolProcess.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

class UpdateServer
{
public:
    ~UpdateServer() { stop(); }

    // Makes the certificate and starts the server; false when either fails.
    bool start()
    {
        if (!mDir.isValid() || !QDir().mkpath(root()))
            return false;
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), keyFile(),
                       QStringLiteral("-out"), certificateFile()});
        if (!openssl.waitForFinished(ToolProcess::ReadyCeilingMs) || openssl.exitCode() != 0) {
            qWarning() << "openssl:" << openssl.readAllStandardError();
            return false;
        }
        mProcess.setProcessChannelMode(QProcess::SeparateChannels);
        mProcess.start(QStringLiteral("python3"),
                       {QStringLiteral(BEAMDESK_SOURCE_DIR "/tests/support/update_server.py"), QStringLiteral("--root"),
                        root(), QStringLiteral("--cert"), certificateFile(), QStringLiteral("--key"), keyFile()});
        // A loaded machine may take long to start python: the wait ends when
        // the port line comes or the server ends, the ceiling is a safety net.
        QElapsedTimer clock;
        clock.start();
        while (mPort == 0) {
            if (mProcess.state() == QProcess::NotRunning) {
                qWarning().noquote() << "update server ended before it was ready, exit code" << mProcess.exitCode()
                                     << (mProcess.exitStatus() == QProcess::CrashExit ? "(crashed)" : "")
                                     << mProcess.errorString() << "\n--- its standard error:\n"
                                     << mProcess.readAllStandardError();
                return false;
            }
            if (clock.elapsed() > ToolProcess::ReadyCeilingMs) {
                qWarning().noquote() << "update server printed no port line within"
                                     << ToolProcess::ReadyCeilingMs / 1000 << "s\n--- its standard error:\n"
                                     << mProcess.readAllStandardError();
                stop();
                return false;
            }
            mProcess.waitForReadyRead(1000);
            readLines();
        }
        return true;
    }

    void stop()
    {
        if (mProcess.state() != QProcess::NotRunning) {
            mProcess.kill();
            mProcess.waitForFinished(5000);
        }
    }

    QString root() const { return mDir.filePath(QStringLiteral("www")); }
    QString certificateFile() const { return mDir.filePath(QStringLiteral("cert.pem")); }
    QString keyFile() const { return mDir.filePath(QStringLiteral("key.pem")); }
    // The "UpdateServer" setting that reaches it.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(mPort); }
    QString url(const QString &path) const { return QStringLiteral("https://%1%2").arg(host(), path); }
    // Where the program looks for its package list.
    static QString listPath() { return QStringLiteral("/OTA_STAGING/KEM2/download/Beamdesk_PackageUpdate.json"); }

    // Puts a file at `path` (below the root) and returns its address.
    QString put(const QString &path, const QByteArray &bytes)
    {
        const QString file = root() + path;
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return url(path);
    }
    void putList(const QJsonObject &list) { put(listPath(), QJsonDocument(list).toJson()); }

    // Misbehaviour for a path, e.g. {"status": 404}; an empty object clears it.
    void setBehaviour(const QString &path, const QJsonObject &rule)
    {
        mBehaviour[path] = rule;
        QFile f(root() + QStringLiteral("/behaviour.json"));
        if (f.open(QIODevice::WriteOnly))
            f.write(QJsonDocument(mBehaviour).toJson());
    }

    void clearBehaviour()
    {
        mBehaviour = QJsonObject();
        QFile::remove(root() + QStringLiteral("/behaviour.json"));
    }

    // The paths requested so far.
    QStringList requests()
    {
        readLines();
        return mRequests;
    }
    void clearRequests()
    {
        readLines();
        mRequests.clear();
    }

    static QString sha256(const QByteArray &bytes)
    {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }

private:
    void readLines()
    {
        while (mProcess.canReadLine()) {
            const QString line = QString::fromUtf8(mProcess.readLine()).trimmed();
            if (line.startsWith(QLatin1String("port ")))
                mPort = line.mid(5).toInt();
            else if (line.startsWith(QLatin1String("GET ")))
                mRequests << line.mid(4);
        }
    }

    QTemporaryDir mDir;
    QProcess mProcess;
    int mPort = 0;
    QStringList mRequests;
    QJsonObject mBehaviour;
};
