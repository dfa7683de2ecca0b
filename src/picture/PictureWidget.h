#pragma once

#include "panelcycle/TaskPanel.h"

#include <QJsonObject>
#include <QTimer>

#include <functional>

namespace Ui {
class PictureWidget;
}

class CToolBox;
class QSpinBox;

// The picture task panel: picture mode, brightness, contrast, saturation,
// hue, sharpness, colour temperature, gamma, noise reduction, dynamic black,
// aspect ratio, smooth picture, light-off timer, freeze, HDR, HDR PQ,
// brilliant colour and the input balance of the selected projector.
//
// On the projector families "K1" and "MKII" the picture-mode and HDR values
// disable controls and grey out list entries (PictureRules), and changes of
// picture mode, HDR, dynamic black and smooth picture are followed by
// re-reads. Brightness, contrast, saturation, hue and sharpness changes are
// also handed to the picture simulation.
class PictureWidget : public TaskPanel
{
    Q_OBJECT
public:
    explicit PictureWidget(const PanelContext &context, QWidget *parent = nullptr);
    ~PictureWidget() override;

    CToolBox *toolBox() const;

    // Reads every slider and combo box with a command key, with the wait box.
    void requestNewData();
    void requestNewData_ByPicMode(int mode);
    void requestNewData_ByHdrMode(int hdr);
    void updateGUI() override;

    // The picture-mode and HDR values stored for the projector; ok is false
    // when the projector has no such function or its value is no number.
    int currentPictureMode(bool *ok) const;
    int currentHdrMode(bool *ok) const;
    void applyPictureModeRules(int mode);
    void applyHdrModeRules(int hdr);
    void applyPictureModeLock();
    void setInputBalanceEnabled(bool enabled);
    void emitSimulationValue(QSpinBox *spin, bool enable);
    void showWaitBox(const QString &title, const QString &text);
    void onStatusValue(QString name, QString value);

    // The picture settings file: every combo box's index and slider's position
    // by object name, under "Picture".
    QJsonObject pictureSettings() const;
    // Writes the settings file to path; false (with nothing written) when the
    // file cannot be opened for writing.
    bool exportPictureSettings(const QString &path) const;

public slots:
    void slotCntrlPnl_Changed(QWidget *widget) override;
    void slotChangeTheme(int theme);
    void on_pushbuttonExportPicture_clicked();
    void on_pushbuttonImportPicture_clicked();
    void on_pushButton_Read_clicked();

signals:
    void sigBriChanged(int v);
    void sigConChanged(int v);
    void sigSatChanged(int v);
    void sigHueChanged(int v);
    void sigShaChanged(int v);
    void sigRefreshSP();

protected:
    void onBatchCompleted(const PanelBatch &batch) override;
    void onBatchFailed(const PanelBatch &batch, int error, const QString &message) override;
    void retranslateForm() override;
    QString updateInfoLine() const override;

private:
    bool isRuleFamily() const;
    int storedNumber(const QString &function, bool *ok) const;
    void disable(const QStringList &objectNames, bool inputBalance);
    // Reads the sliders and combo boxes that pass the filter.
    void readControls(const std::function<bool(QWidget *)> &counts);

    Ui::PictureWidget *ui;
    QTimer mReadEnableTimer;
};
