#include "MainWindowCalibrationHost.h"

#include "mainwindow/mainwindow.h"
#include "projectors/ProjectorTreeWidget.h"

#include <QFileInfo>
#include <QSettings>

MainWindowCalibrationHost::MainWindowCalibrationHost(MainWindow *window) : QObject(window), mWindow(window)
{
    setObjectName(QStringLiteral("calibrationHost"));
}

MainWindowCalibrationHost *MainWindowCalibrationHost::of(MainWindow *window)
{
    if (auto *host = window->findChild<MainWindowCalibrationHost *>(QStringLiteral("calibrationHost"),
                                                                    Qt::FindDirectChildrenOnly))
        return host;
    return new MainWindowCalibrationHost(window);
}

void MainWindowCalibrationHost::displayLogMessage(const QString &line)
{
    mWindow->displayLogMessage(line);
}

QString MainWindowCalibrationHost::currentGroupName() const
{
    return mWindow->_currGroup;
}

// The list the projector tree reads and writes, so that the calibration's
// groups are the ones the tree shows.
QString MainWindowCalibrationHost::projectorListPath() const
{
    return mWindow->projectorTree() ? mWindow->projectorTree()->projectorFile() : QString();
}

bool MainWindowCalibrationHost::hasCaptionTable() const
{
    return !mWindow->objectName2FuncName.isEmpty();
}

QWidget *MainWindowCalibrationHost::mainWidget()
{
    return mWindow;
}

namespace {

// A [Default] value of the settings file in use, list values joined again.
QString settingText(const MainWindow *window, const QString &key, const QString &fallback)
{
    QString path = window->_sIniFile;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        path = MainWindow::configIniPath();
    QSettings settings(path, QSettings::IniFormat);
    const QVariant value = settings.value(QStringLiteral("Default/") + key, fallback);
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
