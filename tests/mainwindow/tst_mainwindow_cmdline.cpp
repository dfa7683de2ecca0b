// A settings file named on the command line: its [Default] values are used,
// while every write goes to the configuration folder's "Config.ini" and the
// named file stays byte for byte as it was.
#include "common/globals.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QTemporaryDir *gDir = nullptr;

QString namedIni()
{
    return gDir->filePath(QStringLiteral("site.ini"));
}

QByteArray checksum(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT
private slots:
    void namedFileIsReadAndNeverWritten();
};

void tst_MainWindow::namedFileIsReadAndNeverWritten()
{
    const QByteArray before = checksum(namedIni());
    QVERIFY(!before.isEmpty());
    // The configuration folder's own file says otherwise.
    {
        QFile f(configDir + QStringLiteral("/Config.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Default]\nStatusPoll=20\nKeepLog=9\n");
    }
    {
        MainWindow w;
        QCOMPARE(w.settings().iniFile(), namedIni());
        QCOMPARE(w.settings().statusPollMinutes(), 3);
        QCOMPARE(w.settings().tcpPort(), 23);
        QCOMPARE(w.settings().language(), QStringLiteral("de_DE"));
        QCOMPARE(w.settings().keepLogDays(), 7); // not in the named file: the reader's default
        emit w.sigSaveTheme(2);
        w.setCurrentProject(QStringLiteral("/p/x/x.bdk"));
        QVERIFY(w.close());
    }
    QCOMPARE(checksum(namedIni()), before);
    QSettings ini(configDir + QStringLiteral("/Config.ini"), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Default/Theme")).toInt(), 2);
    QCOMPARE(ini.value(QStringLiteral("Default/LastProject")).toString(), QStringLiteral("/p/x/x.bdk"));
    QCOMPARE(ini.value(QStringLiteral("Default/StatusPoll")).toInt(), 20);
    QVERIFY(ini.contains(QStringLiteral("Dock/MainWindow.windowState")));
}

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    gDir = &dir;
    {
        QFile f(namedIni());
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        f.write("[Default]\nStatusPoll=3\nTcpPort=23\nLanguage=de_DE\nTheme=1\n");
    }
    // The application sees exactly one argument: the named settings file.
    QByteArray program(argv[0]);
    QByteArray file = namedIni().toLocal8Bit();
    int appArgc = 2;
    char *appArgv[] = {program.data(), file.data(), nullptr};
    QApplication app(appArgc, appArgv);
    appDir = dir.filePath(QStringLiteral("app"));
    dataDir = dir.filePath(QStringLiteral("data"));
    logDir = dataDir + QStringLiteral("/Log");
    configDir = dir.filePath(QStringLiteral("config"));
    for (const QString &d : {appDir, dataDir, logDir, configDir})
        QDir().mkpath(d);
    tst_MainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_cmdline.moc"
