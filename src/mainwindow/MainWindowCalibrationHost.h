#pragma once

#include "calibration/CalibrationHost.h"
#include "camera/CalibrationParts.h"

#include <QObject>

class MainWindow;

// What the calibration panel asks of the main window, answered by the
// window. One object per window (a child of it), found with of(); parts()
// are the program's own the panel is built with.
class MainWindowCalibrationHost : public QObject, public CalibrationHost
{
    Q_OBJECT
public:
    static MainWindowCalibrationHost *of(MainWindow *window);

    // The registry with its catalogue, the command link, the console log and
    // the status line of the window.
    CalibrationParts parts() const;

    QString projectorListPath() const override;
    QWidget *mainWidget() override;
    QString displayLayoutProgram() const override;
    QString displayOutputSetting() const override;

    void sendCommandAcknowledged(const QString &ip, const QString &line, std::function<void(bool)> done) override;
    QSize activeResolution(const QString &ip) const override;
    QString dataRoot() const override;
    QString localBroadcast() const override;

private:
    explicit MainWindowCalibrationHost(MainWindow *window);
    MainWindow *mWindow;
};
