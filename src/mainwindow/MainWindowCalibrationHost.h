#pragma once

#include "calibration/CalibrationHost.h"

#include <QObject>

class MainWindow;

// What the calibration panel asks of the main window, answered by the
// window. One object per window (a child of it), found with of().
class MainWindowCalibrationHost : public QObject, public CalibrationHost
{
    Q_OBJECT
public:
    static MainWindowCalibrationHost *of(MainWindow *window);

    void displayLogMessage(const QString &line) override;
    QString currentGroupName() const override;
    QString projectorListPath() const override;
    QWidget *mainWidget() override;
    QString displayLayoutProgram() const override;
    QString displayOutputSetting() const override;

    int commandPort() const override;
    void displayStatusMessage(const QString &line) override;
    void sendCommand(const QString &ip, const QString &line) override;
    void sendCommandAcknowledged(const QString &ip, const QString &line, std::function<void(bool)> done) override;
    QSize activeResolution(const QString &ip) const override;
    QString dataRoot() const override;
    QString localBroadcast() const override;

private:
    explicit MainWindowCalibrationHost(MainWindow *window);
    MainWindow *mWindow;
};
