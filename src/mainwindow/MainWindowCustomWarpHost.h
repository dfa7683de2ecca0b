#pragma once

#include "geometry/CustomWarpViewHost.h"

#include <QObject>

class MainWindow;

// What the custom-warp views and their editors ask of the main window,
// answered by the window: theme, catalogue lookups of a projector, the log,
// the status bar and the geometry page. One object per window (a child of
// it), found with of().
class MainWindowCustomWarpHost : public QObject, public CustomWarpViewHost
{
    Q_OBJECT
public:
    static MainWindowCustomWarpHost *of(MainWindow *window);

    int currentTheme() const override;
    QObject *themeNotifier() override;
    QString getCmdLeadingByIP(const QString &ip) override;
    int getTcpPortByIP(const QString &ip) override;
    QString getIChip(const QString &ip) override;
    QSize getEffectiveResolution(const QString &ip) override;
    int getDctType(const QString &ip, int width, int height) override;
    int getDctVersion(const QString &ip) override;
    QString getCMDitemByColumnKeyByIP(const QString &ip, int column, const QString &key, int keyColumn) override;
    void displayLogMessage(const QString &text) override;
    QString functionOfObject(const QString &objectName) const override;
    QString cmdName2opByIP(const QString &function, const QString &ip) override;
    int getSmoothPictureValue(const QString &ip) override;
    QString getModelNameByIP(const QString &ip) override;
    void displayStatusMessage(const QString &text) override;
    QWidget *dialogParent() override;

    bool hasFunction(const QString &ip, const QString &objectName) override;
    QString catalogueValue(const QString &ip, const QString &function) override;
    GeoWidget *geometryPage() override;
    QString cmdName2queryByIP(const QString &function, const QString &ip) override;
    QString getCmdValueByObjectName(const QString &ip, const QString &objectName) override;
    QStringList connectedIPs() override;
    QString currentGroup() override;
    bool maskWarpOverlay() override;
    BasicWarpWidget *basicWarpPanel() override;

private:
    explicit MainWindowCustomWarpHost(MainWindow *window);
    MainWindow *mWindow;
};
