#pragma once

#include "panelcycle/PanelContext.h"

#include "lens/LensCommands.h"

#include <QPointer>
#include <QSignalMapper>
#include <QString>
#include <QWidget>

#include <functional>

class QPushButton;

namespace Ui {
class LensMainWidget;
}

// The lens control view: a cross of shift buttons around a centre button,
// zoom and focus buttons, a large nudge arrow beyond each of them, a nudge
// stop and the lens-lock switch. Held step buttons repeat and speed up in
// three levels; the view sends those moves itself through the main window's
// single-command sender. Nudges on models with a nudge mode, the stop, the
// lens lock and "Center Lens" are handed to the lens task panel.
class LensMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LensMainWidget(const PanelContext &context, int theme = 0, QWidget *parent = nullptr);
    ~LensMainWidget() override;

    // Where handed-over controls go (the main window's slotLensMainChanged).
    void setForwarder(std::function<void(QWidget *)> forward) { mForward = std::move(forward); }
    // How one command goes out (the main window's single-command sender).
    void setSender(std::function<void(const QString &ip, const QString &cmd)> send) { mSend = std::move(send); }

    void reconnectControls();
    void mapControls();
    void checkUIServable();
    void updateGUI();
    void applyLensLock();
    // Enables the nudge buttons: 0 none, 1 all, 2 by the model's commands.
    void setNudgeButtonsEnabled(int mode);
    void updateNudgeButtons();
    void applyTheme();
    QString lensButtonStyle() const;

    QString currentIP() const { return mProjIP; }
    bool nudgeCmdSupported() const { return mIsNudgeCmdSupport; }
    int speedLevel() const { return mLevels.level(); }
    QWidget *lastLensWidget() const { return mLastLensWidget; }

public slots:
    void slotLensMainChanged(QWidget *w);
    void slotTriggerMainUpdateGUI();
    void slotIP_Selected(QString ip);
    void slotUIServable_checked(int status);
    void slotChangeTheme(int theme);

private slots:
    void slotPushButtonNudgePressed();
    void slotPushButtonNudgeReleased();
    void slotPushButtonPressed();
    void slotPushButtonReleased();
    void on_pushbuttonCenterLens_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateNudgeSupport();
    QString keyOfFunction(const QString &function) const;
    QString keyOfObject(const QString &objectName) const;
    bool hasKey(const QString &function) const { return !keyOfFunction(function).isEmpty(); }
    void sendLensCmd(const QString &objectName);
    void sendNudgeStep(const QString &function);
    void connectLensButtons();
    void setupLensButtons();
    void setButtonTips();
    void placeLensButtons();
    QList<QPushButton *> stepButtons() const;
    QList<QPushButton *> nudgeButtons() const;

    Ui::LensMainWidget *ui;
    PanelContext mContext;
    QSignalMapper mSignalMapper;
    LensCommands::SpeedLevels mLevels{false};
    QString mProjIP;
    int mTheme = 0;
    QPointer<QWidget> mLastLensWidget;
    bool mIsNudgeCmdSupport = false;
    bool mMapped = false;
    std::function<void(QWidget *)> mForward;
    std::function<void(const QString &, const QString &)> mSend;
};
