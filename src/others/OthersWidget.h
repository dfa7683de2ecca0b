#pragma once

#include "panelcycle/TaskPanel.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace Ui {
class OthersWidget;
}

class CMsgBox;
class CToolBox;
class OthersLogo;
class QLineEdit;
class QPushButton;

// The "others" task panel: display, set-up, picture-in-picture, 3-D and
// service settings of the selected projector with its read-outs, its
// network settings, the custom logo and a free command line, on the pages
// of one tool box. Each page change hands the page's captions and values to
// the main window's central views.
class OthersWidget : public TaskPanel
{
    Q_OBJECT
public:
    // Tool-box pages.
    enum Page {
        PageDisplayOption = 0,
        PageProjSetup,
        PagePIP,
        Page3D,
        PageService,
        PageNetwork,
        PageLogo,
        PageCmd
    };

    // Time after a network apply until the projectors are searched again,
    // and how long the wait box stays.
    static constexpr int RediscoveryDelayMs = 10000;
    static constexpr int ApplyWaitMs = 15000;
    // Watchdog of a typed command.
    static constexpr int TypedCommandTimeoutMs = 40000;

    explicit OthersWidget(const PanelContext &context, QWidget *parent = nullptr);
    ~OthersWidget() override;

    // The logo work the main window made; the panel forwards to it.
    void setLogo(OthersLogo *logo);
    OthersLogo *logo() const { return mLogo; }
    CToolBox *toolBox() const;

    void reconnectControls() override;
    // Reads every value the panel shows (one batch).
    void requestNewData();
    // The captions and values a page hands on: the header starts with
    // "IP Address", the data holds one value per further header entry.
    void pageLists(int page, QStringList *header, QStringList *data) const;

    // The network field an apply button stands for ("" for the others).
    static QString fieldOfApplyButton(const QString &buttonName);

public slots:
    void slotIP_Selected(QString ip);
    void slotCntrlPnl_Changed(QWidget *widget) override;
    void slotTableViewCmd_doubleClicked(QString sOpCmd);
    void slotLineeditNetwork_textChanged(QString arg1);
    void slotLineeditNetwork_editingFinished();
    void slotEnableButton(QString objName, bool enabled);
    void slotChangeTheme(int theme);
    void slotMainOpenLogo_clicked();
    void slotMainWriteLogo_clicked();
    void slotMainClearLogo_clicked();

    void on_toolBox_currentChanged(int index);
    void on_pushButton_SendCmd_clicked();
    void on_pushButton_AdvCmd_clicked();
    void on_pushButton_Read_clicked();
    void on_pushButton_OpenLogo_clicked();
    void on_pushButton_WriteLogo_clicked();
    void on_pushButton_ClearLogo_clicked();

signals:
    void sigPageChanged(QStringList header, QStringList data);
    // The texts of the current page again, after a language change.
    void sigPageTextsChanged(QStringList header, QStringList data);
    void sigCustomLogo_selected(QString path);
    void sigEnableButton(QString objName, bool enabled);
    // What the panel asks of the program around it: the status refresh of
    // all projectors (a setting that changes what they report was sent), a
    // new search (a network setting was applied), the command console.
    void sigRefreshStatus();
    void sigSearchProjectors();
    void sigOpenCommandConsole();

protected:
    void onBatchCompleted(const PanelBatch &batch) override;
    void retranslateForm() override;
    void updateGuiTail() override;
    QString updateInfoLine() const override;
    QString comboValue(const QComboBox *box) const override;

private:
    void connectOwnControls();
    // Pages 0 to 6 follow the projector state; the command page stays usable.
    int updateEnabledByStatus();
    QStringList applyCommands(const QString &buttonName) const;
    void showApplyWait();
    // Runs a message box of the panel; the standard button that closed it.
    int runBox(const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons);
    bool askYesNo(const QString &title, const QString &text);
    QString savedTextOf(const QLineEdit *edit) const;
    QPushButton *applyButtonOf(const QLineEdit *edit) const;
    QString validationError(const QLineEdit *edit) const;
    void refreshLineEdits();
    void refreshReadOuts();

    Ui::OthersWidget *ui;
    OthersLogo *mLogo = nullptr; // a child of the panel
    QTimer mReadEnableTimer;
    QString mSavedIpAddress;
    QString mSavedSubnetMask;
    QString mSavedGateway;
    QString mSavedDNS;
    bool mAskingNetwork = false;
};
