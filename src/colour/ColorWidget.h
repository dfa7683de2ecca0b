#pragma once

#include "panelcycle/TaskPanel.h"

#include <QList>
#include <QTimer>

namespace Ui {
class ColorWidget;
}

class CToolBox;

// The colour task panel: colour space, HDMI range and format, colour gamut
// and colour mode of the selected projector, with one page per colour mode
// (ColorMax user groups, manual colour matching, colour temperature, gains
// and lifts). It also sends the colour-matching view's changes, and tells
// the view when to refresh and whether the projector can be served.
class ColorWidget : public TaskPanel
{
    Q_OBJECT
public:
    explicit ColorWidget(const PanelContext &context, QWidget *parent = nullptr);
    ~ColorWidget() override;

    // Reads the panel's values: the colour-mode controls, then the current
    // page and the ColorMax groups; all sliders and combo boxes on a model
    // without colour modes. Shows the wait box until the reads end.
    void requestNewData();
    void updateColorModePage();
    void updateUserModeGroups();
    void requestColorMaxData();
    QList<QWidget *> currentPageWidgets() const;
    QList<QWidget *> requestWidgets() const;
    // The value groups, in command order.
    QList<QWidget *> mcgdWidgets() const;
    QList<QWidget *> tcgd1Widgets() const;
    QList<QWidget *> tcgd2Widgets() const;

    void showWaitBox(const QString &title, const QString &text);
    void onStatusValue(QString name, QString value);
    CToolBox *toolBox() const;

public slots:
    void slotCntrlPnl_Changed(QWidget *widget) override;
    // Sends the values of several controls as one batch of the given kind.
    void slotWidgets_Changed(QList<QWidget *> listWidget, CmdProcType cmdType);
    // A control of the colour-matching view changed.
    void slotColorMainChanged(QWidget *wgt);
    void slotChangeTheme(int theme);

    void on_pushButton_Read_clicked();
    void on_pushButtonGetMCGD_clicked();
    void on_pushButtonSendMCGD_clicked();
    void on_pushButtonGetTCGD1_clicked();
    void on_pushButtonSendTCGD1_clicked();
    void on_pushButtonGetTCGD2_clicked();
    void on_pushButtonSendTCGD2_clicked();

protected:
    void onBatchCompleted(const PanelBatch &batch) override;
    void retranslateForm() override;
    void updateGuiTail() override;
    QString updateInfoLine() const override;

private:
    void finish(const QString &ip);
    // The reset question of a button; empty when it asks none.
    QString resetQuestion(const QString &objectName) const;
    bool confirmReset(const QString &question);
    QList<QWidget *> groupWidgets(const QString &group, const QString &letters) const;
    Ui::ColorWidget *ui;
    QTimer mReadEnableTimer;
};
