#pragma once

#include "EdgeBlendRelay.h"
#include "EdgeBlendRules.h"

#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QWidget>

#include <functional>

namespace Ui {
class EdgeMainWidget;
}

class EdgeBlendHost;
class EdgeMainItem;
class EdgeMultiMain;
class QTreeWidgetItem;

// The edge-blend page: a single view with one preview of the selected
// projector, and a multi view with the previews of the current group. Every
// value of the panel reaches the multi view's selected item and the single
// item (EdgeBlendRelay); a click on an item selects its projector.
class EdgeMainWidget : public QWidget, public EdgeBlendRelay
{
    Q_OBJECT
public:
    EdgeMainWidget(EdgeBlendHost *host, QWidget *parent = nullptr);
    ~EdgeMainWidget() override;

    // 1 multi view, 0 single view.
    int viewMode() const { return mViewMode; }
    int theme() const { return mTheme; }
    EdgeMultiMain *multiView() const { return mMulti; }
    EdgeMainItem *singleItem() const { return mSingle; }
    QString selectedIP() const { return mSelectedIP; }

    void updateGUI();
    void clearProjectors();
    void loadLayout();
    void clearStatus();
    void refreshStatus(const QString &ip, const QString &key, const QString &value);
    void selectProjector(const QString &ip);
    void updateGUI_FromProject();
    void createProjectorItems(const QList<QTreeWidgetItem *> &items);

    // The blend gain and bias pictures recorded for a projector; null when
    // there is none (or no project is current).
    static QPixmap loadBlendGainUIDrawing(const QString &ip);
    static QPixmap loadBlendBiasUIDrawing(const QString &ip);
    static QImage splitTenBitImage(const QImage &source) { return EdgeBlend::splitTenBitImage(source); }
    // The current project's record of a projector's blend images.
    static void saveBlendGainUIDrawing(const QString &ip, const QPixmap &drawing);
    static void saveBlendGainXferFile(const QString &ip, const QString &dbfPath, const QString &transferImagePath);
    static void saveBlendBiasUIDrawing(const QString &ip, const QPixmap &drawing);
    static void saveBlendBiasXferFile(const QString &ip, const QString &biasPath);

    // Blend gain files: whether one fits the projector of ip (its class
    // against the panel), and its 10-bit and double-height pictures.
    bool checkResolutionMatched(const QString &path, const QString &ip = QString()) const;
    static bool saveDbfAsImage(const QString &dbfPath, const QString &imagePath);
    static bool saveDbfAsDoubleHeightImage(const QString &dbfPath, const QString &imagePath);
    // Takes a file over as the local one of its kind, records and shows it.
    bool openDbfGainFile(const QString &ip, const QString &path);
    bool openDbfBiasFile(const QString &ip, const QString &path);
    // Rebuilds the local file of a projector from the record.
    bool restoreGain(const QString &ip, const QString &target) const;
    bool restoreBias(const QString &ip, const QString &target) const;
    // How the page tells the user something (a modal box unless replaced).
    void setNotice(std::function<void(const QString &)> notice) { mNotice = std::move(notice); }
    // How the page asks before an upload (an OK / Cancel box unless
    // replaced; true for OK).
    void setConfirm(std::function<bool(const QString &title, const QString &text)> confirm)
    {
        mConfirm = std::move(confirm);
    }

public slots:
    // The panel size of projector `ip`: its multi-view preview, and the
    // single view, which shows the panel's projector.
    void slotChangeDimensions(const QString &ip, QSize dimensions);
    void slotUIServable_checked(QString sIP, int status, int ebMode, int DBFSetupMode, int curTaskPage);
    void slotEdgeBlendEnable_changed(bool enabled, int pjStatus, int ebMode, int DBFSetupMode, int curTaskPage);
    // The previews and the view buttons take the theme's look at once.
    void slotChangeTheme(int theme);
    void slotIP_Selected(QString ip);
    void slotOpenProject_clicked();
    void slotTriggerMainUpdateGUI();
    void slotUpdateDbfGainGraphic(QString sIP);
    void slotUpdateDbfBiasGraphic(QString sIP);
    void slotDbfDownloadFromProjector(EdgeBlend::DbfType type, QString fileName);
    void slotDbfDeleteInProjector(QString sIP, EdgeBlend::DbfType type);
    // Rebuilds the projector's file from the record and checks it; only a
    // file that can be sent is asked about ("Are you sure ...") and sent.
    void slotDbfUploadToProjector(QString sIP, EdgeBlend::DbfType type);
    void slotDbfGainOpenFile(QString sIP, QString fileName);
    void slotDbfBiasOpenFile(QString sIP, QString fileName);
    void slotDbfGainSaveFile(QString fileName);
    void slotDbfBiasSaveFile(QString fileName);
    void slotDBFGainReceived(QString sIP, QString dbfPath);
    void slotDBFGainEmpty(QString sIP);
    void slotDBFBiasReceived(QString sIP, QString blbPath);
    void slotDBFBiasEmpty(QString sIP);

signals:
    void sigEdgeItemSelected(QString ip);
    void sigViewMode_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_pushButton_Single_clicked();
    void on_pushButton_Multi_clicked();
    void slotViewMode_clicked();

private:
    void applyButtonLook(bool single);
    void notice(const QString &text);
    bool confirm(const QString &title, const QString &text);
    // Whether a transfer named for ip can go to the single item's projector.
    bool transferTargetFits(const QString &ip);
    void showGainPicture(const QString &ip, const QPixmap &picture);
    void showBiasPicture(const QString &ip, const QPixmap &picture);
    QVector<EdgeMainItem *> relayTargets() const override;

    Ui::EdgeMainWidget *ui;
    EdgeBlendHost *mHost;
    EdgeMultiMain *mMulti = nullptr;
    EdgeMainItem *mSingle = nullptr;
    int mViewMode = 1;
    int mTheme = 0;
    QString mSelectedIP;
    QString mDownloadFileName;
    std::function<void(const QString &)> mNotice;
    std::function<bool(const QString &, const QString &)> mConfirm;
};
