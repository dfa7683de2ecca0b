#pragma once

#include "edgeblend/EdgeBlendHost.h"

#include <QObject>

class MainWindow;

// What the edge-blend panel, page and items ask of the main window, answered
// by the window. One object per window (a child of it), found with of().
class MainWindowEdgeBlendHost : public QObject, public EdgeBlendHost
{
    Q_OBJECT
public:
    static MainWindowEdgeBlendHost *of(MainWindow *window);

    const PanelContext &panelContext() const override;
    QStringList currentGroupIPs() const override;
    QString currentGroup() const override;
    int themeIndex() const override;
    QWidget *dialogParent() override;

private:
    explicit MainWindowEdgeBlendHost(MainWindow *window);
    MainWindow *mWindow;
};
