#pragma once

#include "EdgeBlendRules.h"

#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QWidget>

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
// item; a click on an item selects its projector.
class EdgeMainWidget : public QWidget
{
    Q_OBJECT
public:
    EdgeMainWidget(EdgeBlendHost *host, QWidget *parent = nullptr);
    ~EdgeMainWidget() override;

    // 1 multi view, 0 single view.
    int viewMode() const { return mViewMode; }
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
    // there is none.
    static QPixmap loadBlendGainUIDrawing(const QString &ip);
    static QPixmap loadBlendBiasUIDrawing(const QString &ip);
    static QImage splitTenBitImage(const QImage &source) { return EdgeBlend::splitTenBitImage(source); }

public slots:
    void slotBlendTop(int top, bool check);
    void slotBlendRight(int right, bool check);
    void slotBlendBottom(int bottom, bool check);
    void slotBlendLeft(int left, bool check);
    void slotStartTop(int top, bool check);
    void slotStartRight(int right, bool check);
    void slotStartBottom(int bottom, bool check);
    void slotStartLeft(int left, bool check);
    void slotLevelTop(int top);
    void slotLevelRight(int right);
    void slotLevelBottom(int bottom);
    void slotLevelLeft(int left);
    void slotLevelTopLeft(QPointF topLeft);
    void slotLevelTopRight(QPointF topRight);
    void slotLevelBottomLeft(QPointF bottomLeft);
    void slotLevelBottomRight(QPointF bottomRight);
    void slotGainRed(int red);
    void slotGainGreen(int green);
    void slotGainBlue(int blue);
    void slotLevelMode_changed(int levelMode);
    void slotAlignPattern_changed(bool enabled);
    void slotChangeDimensions(QSize dimensions);
    void slotUIServable_checked(QString sIP, int status, int ebMode, int DBFSetupMode, int curTaskPage);
    void slotEdgeBlendEnable_changed(bool enabled, int pjStatus, int ebMode, int DBFSetupMode, int curTaskPage);
    void slotChangeTheme(int theme);
    void slotIP_Selected(QString ip);
    void slotOpenProject_clicked();
    void slotTriggerMainUpdateGUI();
    void slotUpdateDbfGainGraphic(QString sIP);
    void slotUpdateDbfBiasGraphic(QString sIP);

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

    Ui::EdgeMainWidget *ui;
    EdgeBlendHost *mHost;
    EdgeMultiMain *mMulti = nullptr;
    EdgeMainItem *mSingle = nullptr;
    int mViewMode = 1;
    int mTheme = 0;
    QString mSelectedIP;
};
