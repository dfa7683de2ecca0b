/*
 * Answers the calibration's questions by reading the window at each call, so nothing but the
 * window pointer is kept here. of() makes the host on first use and finds it again by object name.
 * Display settings are read from the settings file in use, while a command goes out through
 * MyTcpSocket and its outcome comes back through a callback.
 */
#include "MainWindowCalibrationHost.h"
#include "registry/ProjectorRegistry.h"

#include "common/globals.h"
#include "mainwindow/mainwindow.h"
#include "link/ProjectorLink.h"
#include "discovery/ProjectorDiscovery.h"
#include "projectors/ProjectorTreeWidget.h"
#include "link/MyTcpSocket.h"
#include "link/ProjectorReply.h"
#include "consolelog/ConsoleLog.h"
#include "widgets/StatusBarLine.h"

#include <QSettings>

MainWindowCalibrationHost::MainWindowCalibrationHost(MainWindow *window) : QObject(window), mWindow(window)
{
    // of() searches for this exact name; if the two differed, each call would add another host to
    // the window.
    setObjectName(QStringLiteral("calibrationHost"));
}

MainWindowCalibrationHost *MainWindowCalibrationHost::of(MainWindow *window)
{
    if (auto *host = window->findChild<MainWindowCalibrationHost *>(QStringLiteral("calibrationHost"),
                                                                    Qt::FindDirectChildrenOnly))
        return host;
    return new MainWindowCalibrationHost(window);
}

CalibrationParts MainWindowCalibrationHost::parts() const { return mWindow->mPanelContext; }

// The list the projector tree reads and writes, so that the calibration's
// groups are the ones the tree shows.
QString MainWindowCalibrationHost::projectorListPath() const
{
    // Without a tree the path is empty, so callers must be ready for that.
    return mWindow->projectorTree() ? mWindow->projectorTree()->projectorFile() : QString();
}

QWidget *MainWindowCalibrationHost::mainWidget()
{
    return mWindow;
}

namespace {

// A [Default] value of the settings file in use, list values joined again.
QString settingText(const MainWindow *window, const QString &key, const QString &fallback)
{
    QSettings settings(window->settings().fileInUse(), QSettings::IniFormat);
    // The fallback stands in for a missing key only; a key present with an empty value gives empty
    // text.
    const QVariant value = settings.value(QStringLiteral("Default/") + key, fallback);
    // QSettings reads an unquoted INI value with commas as a list: 1,2,3 arrives as three strings
    // and is joined to 1,2,3 again. toString() on such a list would give an empty string.
    return value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
}

} // namespace

QString MainWindowCalibrationHost::displayLayoutProgram() const
{
    return settingText(mWindow, QStringLiteral("DisplayLayoutTool"), QStringLiteral("configureMosaic.exe"));
}

QString MainWindowCalibrationHost::displayOutputSetting() const
{
    return settingText(mWindow, QStringLiteral("DisplayOutputs"), QString());
}

void MainWindowCalibrationHost::sendCommandAcknowledged(const QString &ip, const QString &line,
                                                        std::function<void(bool)> done)
{
    // Past the same-projector guard: the caller waits for each answer.
    auto reported = std::make_shared<bool>(false);
    // Both handlers below hold a copy of this lambda, so the flag sits behind a shared pointer:
    // once an accepted reply has led to done(true), a later false from the end handler is dropped.
    // The flag is set before done runs, so a nested report is dropped too.
    const auto report = [reported, done](bool taken) {
        if (*reported)
            return;
        *reported = true;
        if (done)
            done(taken);
    };
    const QString awaited = ProjectorReplies::awaitedKey(line);
    MyTcpSocket *socket = MyTcpSocket::sendLine(
        mWindow, ip, mWindow->commandLink()->getTcpPortByIP(ip), line, MyTcpSocket::DefaultTimeoutMs,
        [report, awaited](const QString &, const QString &reply) {
            // A reply that does not match the awaited key is passed over without reporting; a
            // matching one that is refused gives done(false).
            const ReplyCheck check = ProjectorReplies::check(reply, awaited);
            if (check.matches)
                report(check.accepted());
        },
        // Ended without an answer to the line: not taken.
        [report](int, const QString &) { report(false); });
    QObject::connect(socket, &MyTcpSocket::sendLog, mWindow, &MainWindow::displayLogMessage);
}

QSize MainWindowCalibrationHost::activeResolution(const QString &ip) const
{
    return mWindow->getActiveResolution(ip);
}

QString MainWindowCalibrationHost::dataRoot() const
{
    return dataDir;
}

// The broadcast address of the interface the window chose for the projector
// network.
QString MainWindowCalibrationHost::localBroadcast() const
{
    const auto &table = mWindow->discovery()->localInfo().interfaceTable;
    // The table is keyed by local address; one that is not in it gives an empty string.
    const auto entry = table.constFind(mWindow->settings().localIP());
    return entry == table.constEnd() ? QString() : entry->broadcast;
}
