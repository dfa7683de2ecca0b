#pragma once

#include "task/SelectedProjectorHost.h"

#include <QObject>

class MainWindow;

// The main window's senders, lookups and status for the panels that work on
// its selected projector. One object per window (a child of it), found with of().
class MainWindowSelectedHost : public QObject, public SelectedProjectorHost
{
    Q_OBJECT
public:
    static MainWindowSelectedHost *of(MainWindow *window);

    QString functionOfObject(const QString &objectName) const override;
    bool hasCaptionTable() const override;
    QString selectedIP() const override;
    bool hasConnectedProjector() const override;
    QString cmdName2opCurrentIP(const QString &function) override;
    int configuredTcpPort() const override;
    void sendMyTcpCmd(const QString &ip, const QString &cmd, int port) override;
    void sendMyTcpCmds(const QTime &start, const QString &ip, const QStringList &cmds, int port) override;
    void updateComboBoxForCurrent(const char *context, QComboBox *box, const QString &key) override;
    int queryStatusBlocking(const QString &ip, int port) override;
    void refreshStatus() override;
    void displayLogMessage(const QString &line) override;
    void showStatusBar(const QString &name, const QStringList &items) override;

private:
    explicit MainWindowSelectedHost(MainWindow *window);
    MainWindow *mWindow;
};
