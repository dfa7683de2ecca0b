#pragma once

#include "masking/MaskingHost.h"

#include <QObject>

class MainWindow;

// What the masking panel, pages and views ask of the main window, answered
// by the window. One object per window (a child of it), found with of().
class MainWindowMaskingHost : public QObject, public MaskingHost
{
    Q_OBJECT
public:
    static MainWindowMaskingHost *of(MainWindow *window);

    const PanelContext &panelContext() const override;
    QWidget *dialogParent() override;
    int themeIndex() const override;
    QSize editedMaskPanel() override;
    QString currentGroup() const override;
    bool singleMaskViewActive() const override;
    bool hasUnkeptMask(const QString &ip) override;
    void keepMask(const QString &ip, int slot) override;

private:
    explicit MainWindowMaskingHost(MainWindow *window);
    MainWindow *mWindow;
};
