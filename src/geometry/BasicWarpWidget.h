#pragma once

#include "panelcycle/TaskPanel.h"
#include "warp/BasicWarpValues.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Ui {
class BasicWarpWidget;
}

class BasicWarpPreviewSink;
class GeometryHost;
class QCheckBox;
class QSlider;
class QSpinBox;

// The basic geometry panel of the selected projector: keystone, four
// corners, rotation, pincushion/barrel, arc, wall corner and blanking. Each
// control change goes to the projector as one "LEADING KEY = VALUE" line
// through the shared command cycle; reads query the controls of the active
// warp and of blanking; replies land in the catalogue and the values in the
// project. The panel keeps the warp values the basic warp models read, and
// asks its previews (BasicWarpPreviews) to rebuild a model whenever one of
// them changes.
class BasicWarpWidget : public TaskPanel, public BasicWarpValues
{
    Q_OBJECT
public:
    enum CmdMode { CmdModeNone = 0, CmdModeRead = 1, CmdModeWrite = 2 };

    BasicWarpWidget(const PanelContext &context, GeometryHost *geometry, QWidget *parent = nullptr);
    ~BasicWarpWidget() override;
    // Where the rebuild requests go: the previews drawn from the panel's
    // values, made as its child or held by the caller for the panel's life
    // (none: nothing is drawn).
    void setPreviews(BasicWarpPreviewSink *previews);

    // The projector the panel works on, and what slotIP_Selected took for it.
    QString selectedIP() const { return mIP; }
    QString cmdLeading() const { return mCmdLeading; }
    QSize panelSize() const { return mPanelSize; }
    QString activeWarp() const { return mActiveWarp; }
    // CmdModeNone when no batch of the panel is in flight or held back,
    // else the kind of the latest batch.
    int cmdMode() const;

    // Maps the controls (once per process run) and reads the projector.
    void refresh();
    void connectPanelControls();
    void updateReverseCheckBoxes();
    void requestNewData();
    // The controls of the active warp's group boxes, then those of blanking.
    QList<QWidget *> activeWarpControls() const;
    void updateGUI() override;

    void setActiveWarp(const QString &activeWarp);
    void updateWarpPages();
    void processResetButtons(const QString &objectName);
    // "op KEY = VALUE" of a control for ip; a null string when ip has no command for it.
    QString buildSetCommand(const QString &ip, const QString &objectName, int value);

    // On-screen resets of a group: controls to 0, one rebuild at the end.
    void on_pushbuttonKeystoneReset();
    void on_pushbuttonCornerReset();
    void on_pushbuttonBlankingReset();
    void on_pushbuttonWallCornerReset();

    // Enable rules of dependent controls.
    void updateKeystoneRotationEnabled();
    void updatePincushionEnabled();
    void updateWallCornerMode();
    void updateCornerResetEnabled();
    void updateBlankingResetEnabled();

public slots:
    // Takes a projector: address, command leading, port and panel size together.
    void slotIP_Selected(QString ip);
    void slotSelectedIP_Changed(QString ip);
    void slotCntrlPnl_Changed(QWidget *widget) override;
    void slotChangeTheme(int theme);
    void on_pushButton_Read_clicked();

signals:
    void sigBuildKeystone();
    void sigBuildCorner();
    void sigBuildRotation();
    void sigBuildPinBarel();
    void sigBuildArc();
    void sigBlankingChanged();
    void sigSetWarpPanel(QString ip);
    void sigCmdResultCompleted();

protected:
    void onBatchCompleted(const PanelBatch &batch) override;
    void onBatchFailed(const PanelBatch &batch, int error, const QString &message) override;
    QString updateInfoLine() const override;
    bool fillsGains() const override { return false; }
    QString comboValue(const QComboBox *box) const override;
    QString commandLeading() const override;
    void retranslateForm() override;
    void refreshAfterLanguageChange() override;

private:
    enum LinkKind { Blocked, Restoring, Plain };
    void makeLinks();
    void linkRow(const QString &suffix, int *member, const QString &reverseBox, LinkKind kind,
                 void (BasicWarpWidget::*signal)());
    void makeForwarders();
    bool hasCommand(const QString &objectName);
    QString keyOfFunction(const QString &function) const;
    int spinValue(const QString &name) const;
    void setEnabledPair(const QString &suffix, bool on);
    void setSliderZero(const QString &name);
    void setZero(const QString &name);
    PanelCommandCycle::SendResult sendLines(int kind, const QStringList &lines, const QString &slot,
                                            QWidget *lastControl, const QStringList &controls);
    void learnResetValues(const PanelBatch &batch);

    Ui::BasicWarpWidget *ui;
    GeometryHost *mGeometry;
    BasicWarpPreviewSink *mPreviews = nullptr;
    QString mActiveWarp;
    QString mCmdLeading = QStringLiteral("op ");
    QSize mPanelSize;
    bool mResetting = false;
    int mLastMode = CmdModeNone;
    QString mLastBatchIP; // address of the latest batch sent or held
    QStringList mZeroed;  // controls the reset being built has set to zero
    QList<quint64> mRefusedBatches; // control batches the projector answered with "nack"
};
