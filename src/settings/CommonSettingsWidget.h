#pragma once

#include "panelcycle/TaskPanel.h"

#include <QPixmap>

namespace Ui {
class CommonSettingsWidget;
}

class CToolBox;

// Fits the dock to a settings panel above the task panels: its value
// lists and power buttons show whole (the dock widens), and its rows are
// shown whole at any height of the window (the dock is as tall as they are).
void fitPanelToDock(QWidget *panel);

// The "Common Settings" panel for the projector chosen in the tree: power on
// and off, input, image blanking, test pattern with a small preview picture,
// and resync. The signal controls (input, blanking, test pattern) are usable
// only while the projector is imaging; the main window tells the panel when
// the projector's state is known and when to read and refill.
class CommonSettingsWidget : public TaskPanel
{
    Q_OBJECT
public:
    explicit CommonSettingsWidget(const PanelContext &context, QWidget *parent = nullptr);
    ~CommonSettingsWidget() override;

    void reconnectControls() override;
    void requestNewData();
    // True while a batch of the panel is out.
    bool isBusy() const;
    void setSignalControlsEnabled(bool on);
    int updateEnabledByStatus();

    // The untranslated pattern name of a test-pattern item: the catalogue's
    // label at the item's list position, or the panel's own item name.
    QString patternName(int index) const;
    QPixmap previewPixmap() const { return mPreviewPixmap; }
    CToolBox *toolBox() const;

public slots:
    void slotCntrlPnl_Changed(QWidget *widget) override;
    void slotChangeTheme(int theme);
    void on_pushbuttonPowerOn_clicked();
    void on_pushbuttonPowerOff_clicked();
    void on_comboboxTestPattern_highlighted(int index);
    void on_comboboxTestPattern_activated(int index);

signals:
    void sigPowerButtonClicked(QString sip, bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslateForm() override;
    void refreshAfterLanguageChange() override;
    // Above every task panel, it shows the projector's values even hidden.
    bool refreshesWhenHidden() const override { return true; }
    void onBatchCompleted(const PanelBatch &batch) override;
    void updateGuiTail() override;
    QString updateInfoLine() const override;
    bool fillsGains() const override { return false; }
    QString comboValue(const QComboBox *box) const override;

private:
    void showPreview(int index, bool large);
    void putBackFixedItems();

    Ui::CommonSettingsWidget *ui;
    QPixmap mPreviewPixmap;
    int mTheme = 0;
};
