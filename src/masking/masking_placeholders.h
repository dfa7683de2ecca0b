#pragma once

// Stand-ins for the masking panel, pages and records, until they exist.

#include "mainwindow/placeholders/stubtrace.h"
#include "masking/MaskingTypes.h"
#include "maskscene/MaskMemento.h"
#include "maskscene/MaskOutline.h"

#include <QMouseEvent>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QSize>

// State shared by the masking pages, the masking panel and the mask scene.
extern bool maskAlignWarpOn;
extern bool maskSingleModeOn;
extern QRect selectedBitmapRect;

class MaskView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
public slots:
    void slotFineTuneXEditChanged(int v) { traceObject(this, "slotFineTuneXEditChanged", QString::number(v)); }
    void slotFineTuneYEditChanged(int v) { traceObject(this, "slotFineTuneYEditChanged", QString::number(v)); }
    void setBitmapWidth(int v) { traceObject(this, "setBitmapWidth", QString::number(v)); }
    void setBitmapHeight(int v) { traceObject(this, "setBitmapHeight", QString::number(v)); }
};

class MaskingWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
    bool needWrite() const { return mNeedWrite; }
public slots:
    void slotSetNeedWrite(bool v) { mNeedWrite = v; trace("slotSetNeedWrite", v ? QStringLiteral("true") : QStringLiteral("false")); }
    void slotFineTuneSelect(QPoint, Masking::MarkerMoveRange) { trace("slotFineTuneSelect"); }
    void slotFineTuneDeSelect() { trace("slotFineTuneDeSelect"); }
    void slotFineTunePosChanged(QPoint) { trace("slotFineTunePosChanged"); }
    void slotBitmapSelected() { trace("slotBitmapSelected"); }
    void slotBitmapDeSelected() { trace("slotBitmapDeSelected"); }
    void slotRefresh() { trace("slotRefresh"); }
    void slotEnableMaskControls(bool) { trace("slotEnableMaskControls"); }
    void slotFineTuneBitmapSelect() { trace("slotFineTuneBitmapSelect"); }
    void slotBitmapPosChanged(int x, int y) { trace("slotBitmapPosChanged", QStringLiteral("%1,%2").arg(x).arg(y)); }
    void slotBitmapSizeChanged(int w, int h) { trace("slotBitmapSizeChanged", QStringLiteral("%1,%2").arg(w).arg(h)); }
signals:
    void sigChangeEdgeColor(Masking::EdgeType side, Masking::ColorEnum colorIndex);
    void sigChangeEdgeEnabled(Masking::EdgeType side, bool enabled);
    void sigChangeEdgeLocked(Masking::EdgeType side, bool enabled);
    void sigChangeActiveOn(bool enabled);
    void sigChangeInvertOn(bool enabled);
    void sigChangeLineType(Masking::EdgeType side, Masking::LineType lineType);
    void sigResetLine(Masking::EdgeType side);
    void sigChangeBitmapLocked(bool locked);
    void sigChangeBitmapActive(bool enabled);
    void sigChangeBitmapInvert(bool enabled);
    void sigImportBitmap(QString importFile);
    void sigRemoveBitmap();
    void sigLoadProject(QString projectFile);
    void sigSaveJsonStrToBDK();
    void sigChangeMaskPreview(bool enabled);
    void sigUploadMaskedImage(Masking::MaskingSlot slot, QString slotObjName);
    void sigDeleteMaskedImage(Masking::MaskingSlot slot);
    void sigDownloadMaskProject(Masking::MaskingSlot slot, QString slotObjName);
    void sigExportMaskedImage(QString fileName);
    void sigResetMasking();
    void sigMaskingSlotChanged(Masking::MaskingSlot slot, QString sIP, QString slotObjName);
    void sigFineTuneXEditChanged(int x);
    void sigFineTuneYEditChanged(int y);
    void sigBitmapFullSize();
    void sigBitmapCenter();
    void sigBitmapXEditChanged(int x);
    void sigBitmapYEditChanged(int y);
    void sigBitmapWEditChanged(int x);
    void sigBitmapHEditChanged(int y);
    void sigSaveProject(QString projectFile);
    void sigViewNodeEnabled(bool enabled);
    void sigVerifyWriteMasks();

private:
    bool mNeedWrite = false;
};

// Shared by the multi- and single-projector masking pages.
class MaskPagePlaceholder : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
    MaskView *getCurMaskView() const { return mCurMaskView; }
    void setCurMaskView(MaskView *view) { mCurMaskView = view; }
    void triggerMouseEvent(QMouseEvent *) { trace("triggerMouseEvent"); }
public slots:
    void slotUpdateEdgeColor(Masking::EdgeType, Masking::ColorEnum) { trace("slotUpdateEdgeColor"); }
    void slotUpdateEdgeEnabled(Masking::EdgeType, bool) { trace("slotUpdateEdgeEnabled"); }
    void slotUpdateEdgeLocked(Masking::EdgeType, bool) { trace("slotUpdateEdgeLocked"); }
    void slotUpdateActiveOn(bool) { trace("slotUpdateActiveOn"); }
    void slotUpdateInvertOn(bool) { trace("slotUpdateInvertOn"); }
    void slotUpdateLineType(Masking::EdgeType, Masking::LineType) { trace("slotUpdateLineType"); }
    void slotResetLine(Masking::EdgeType) { trace("slotResetLine"); }
    void slotUpdateBitmapLocked(bool) { trace("slotUpdateBitmapLocked"); }
    void slotBitmapActiveOn(bool) { trace("slotBitmapActiveOn"); }
    void slotBitmapInvertOn(bool) { trace("slotBitmapInvertOn"); }
    void slotImportBitmap(QString) { trace("slotImportBitmap"); }
    void slotRemoveBitmap() { trace("slotRemoveBitmap"); }
    void slotLoadProjectFile(QString) { trace("slotLoadProjectFile"); }
    void slotSaveJsonStrToBDK() { trace("slotSaveJsonStrToBDK"); }
    void slotUpdateMaskPreview(bool) { trace("slotUpdateMaskPreview"); }
    void slotUploadMaskedImage(Masking::MaskingSlot, QString) { trace("slotUploadMaskedImage"); }
    void slotDeleteMaskedImage(Masking::MaskingSlot) { trace("slotDeleteMaskedImage"); }
    void slotDownloadMaskProject(Masking::MaskingSlot, QString) { trace("slotDownloadMaskProject"); }
    void slotExportMaskedImage(QString) { trace("slotExportMaskedImage"); }
    void slotResetMasking() { trace("slotResetMasking"); }
    void slotMaskingSlotChanged(Masking::MaskingSlot, QString, QString) { trace("slotMaskingSlotChanged"); }
    void slotFineTuneXEditChanged(int v) { trace("slotFineTuneXEditChanged", QString::number(v)); }
    void slotFineTuneYEditChanged(int v) { trace("slotFineTuneYEditChanged", QString::number(v)); }
    void slotSaveProjectFile(QString file) { trace("slotSaveProjectFile", file); }
    void slotMultiEditPoint_triggered(bool) { trace("slotMultiEditPoint_triggered"); }
    void slotSingleEditPoint_triggered(bool) { trace("slotSingleEditPoint_triggered"); }
signals:
    void sigFineTuneSelect(QPoint pos, Masking::MarkerMoveRange markerMoveRange);
    void sigFineTuneDeSelect();
    void sigFineTunePosChanged(QPoint pos);
    void sigBitmapSelected();
    void sigBitmapDeSelected();
    void sigRefreshMaskEdit();
    void sigEnableMaskControls(bool enabled);
    void sigSetNeedWrite(bool write);
    void sigFineTuneBitmapSelect(QRect &r);
    void sigBitmapPosChanged(QPoint pos);
    void sigBitmapSizeChanged(QSize sz);
    void sigRenewMaskControls();
    void sigUpdateNodeToProjector();
    void sigFullScreen(bool enabled);
    void sigChangeViewWarp(QString projIP, bool enabled);
    void sigChangeAlignWarp(bool enabled);
    void sigRenewAlignWarp();
    void sigChangeViewMode();
    void sigEditPoints_triggered(bool checked);

private:
    MaskView *mCurMaskView = nullptr;
};

class MaskLayoutWidget : public MaskPagePlaceholder
{
    Q_OBJECT
public:
    using MaskPagePlaceholder::MaskPagePlaceholder;
    void removeProjector(const QString &name, const QString &ip) { trace("removeProjector", name + QLatin1Char(',') + ip); }
    void removeProjectors(const QStringList &names, const QStringList &ips)
    {
        trace("removeProjectors", names.join(QLatin1Char('|')) + QLatin1Char(',') + ips.join(QLatin1Char('|')));
    }
    void changeProjectorIP(const QString &oldIP, const QString &newIP)
    {
        trace("changeProjectorIP", oldIP + QLatin1Char(',') + newIP);
    }
    void renameProjector(const QString &ip, const QString &name) { trace("renameProjector", ip + QLatin1Char(',') + name); }
signals:
    void sigMaskViewClicked(QString sIP);
};

class MaskSingleWidget : public MaskPagePlaceholder
{
    Q_OBJECT
public:
    using MaskPagePlaceholder::MaskPagePlaceholder;
};

class MaskingAlignWarpWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
    void setEditHistory(EditHistory *history) { mHistory = history; }
    EditHistory *editHistory() const { return mHistory; }
    void triggerMouseEvent(QMouseEvent *) { trace("triggerMouseEvent"); }
public slots:
    void slotFineTuneXEditChanged(int v) { trace("slotFineTuneXEditChanged", QString::number(v)); }
    void slotFineTuneYEditChanged(int v) { trace("slotFineTuneYEditChanged", QString::number(v)); }
    void setBitmapWidth(int v) { trace("setBitmapWidth", QString::number(v)); }
    void setBitmapHeight(int v) { trace("setBitmapHeight", QString::number(v)); }
signals:
    void sigFullScreen(bool enabled);
    void sigChangeViewWarp(bool enabled);
    void sigChangeAlignWarp(bool enabled);
    void sigRefreshAlignToWarp();
    void sigRefreshMaskControls();
    void sigFineTunePosChanged(QPoint pos);
    void sigUpdateNodeToProjector();
    void sigPreviewImage(bool enabled);
    void sigFineTuneSelect(QPoint pos, Masking::MarkerMoveRange markerMoveRange);
    void sigFineTuneDeSelect();

private:
    EditHistory *mHistory = nullptr;
};
