#pragma once

// What the two masking pages share: the relays of their views' signals to the
// masking panel and the main window, the slots through which the panel
// drives the current view ("Edit points": the view of the selected address),
// copy and paste of a view, the read and write of all views' masks one after
// the other, and the Ctrl+wheel cell size.
//
// The grid page (MaskLayoutWidget) shows one view per projector of the
// current group; the single page (MaskSingleWidget) one view that follows the
// selected projector. The panel drives both pages: edge, line and bitmap
// changes reach the current view of the active page only (the one the panel
// shows, also while the alignment view is in front of it); file, project and
// transfer operations only act on the visible page.

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include "masking/MaskingTypes.h"
#include "masking/ProjectorLayout.h"

class MaskView;
class MaskingHost;
class QMouseEvent;

class MaskPage : public QWidget
{
    Q_OBJECT
public:
    explicit MaskPage(MaskingHost *host, QWidget *parent = nullptr);
    ~MaskPage() override;

    // The view the panel's operations reach; null when there is none.
    virtual MaskView *getCurMaskView();
    QString getCurMaskViewIP();
    // The current view as it is, without the single page's re-pointing.
    MaskView *currentView() const { return mCurMaskView; }
    // The page the main window shows for masking (the single page while
    // single view is on, else the grid page): the panel edits its current view.
    bool isActive() const;
    // The panel shows the current view's settings (active page only).
    void showCurrentInPanel();
    const QList<MaskView *> &maskViews() const { return mMaskViews; }
    MaskView *findMaskViewByIP(const QString &ip) const;
    QString selectedIP() const { return mSelectedIP; }
    QSize itemSize() const { return mItemSize; }
    const ProjectorLayout &projectorLayout() const { return mProjectorLayout; }
    int theme() const { return mTheme; }

    void updateGUI();
    void bitmapFullSize();
    void bitmapCenter();
    // Reads or writes the current memory slot of every view, one after the
    // other: each transfer starts when the one before has ended, or after
    // waitSlices x waitSliceMs at most. Returns at once; groupTransferEnded
    // tells when the last one has ended and the summary was said.
    void downloadMasks();
    void uploadMasks();
    // The same write for these projectors' views only; a projector the
    // page has no view of is named in the summary as not written.
    void uploadMasksOf(const QStringList &ips);
    void setTransferWait(int waitSliceMs, int waitSlices);
    // Views whose stored mask changed meanwhile (edited on the other page)
    // take it from the project.
    void syncViewsFromProject();
    bool groupTransferRunning() const { return mGroupTransfer; }

    void setUndoEnabled(bool on);
    void setRedoEnabled(bool on);
    int getProjectorStatusCode(const QString &ip);

signals:
    void sigFineTuneSelect(QPoint pos, Masking::MarkerMoveRange markerMoveRange);
    void sigFineTuneDeSelect();
    void sigFineTunePosChanged(QPoint pos);
    void sigBitmapPosChanged(QPoint pos);
    void sigBitmapSizeChanged(QSize sz);
    void sigBitmapSelected();
    void sigBitmapDeSelected();
    void sigRedrawSceneObjects();
    void sigFullScreen(bool enabled);
    void sigFineTuneBitmapSelect(QRect &r);
    void sigRefreshMaskEdit();
    void sigRenewMaskControls();
    void sigEnableMaskControls(bool enabled);
    void sigUpdateNodeToProjector();
    void sigChangeViewWarp(QString projIP, bool enabled);
    void sigChangeAlignWarp(bool enabled);
    void sigRenewAlignWarp();
    void sigMaskViewClicked(QString sIP);
    void sigChangeViewMode();
    void sigEditPoints_triggered(bool checked);
    void sigSetNeedWrite(bool write);
    // The same, naming the projector whose view reported it.
    void sigMaskNeedsWrite(QString ip, bool write);
    // A group write or read has ended.
    void groupTransferEnded();

public slots:
    virtual void slotMaskViewClicked(int row, int col);
    void slotLayoutFull(int row, int col, bool enabled);
    void slotCopyView(QJsonObject &rootObj);
    void slotPasteView();
    void slotUpdateEdgeColor(Masking::EdgeType side, Masking::ColorEnum colorIndex);
    void slotUpdateEdgeEnabled(Masking::EdgeType side, bool enabled);
    void slotUpdateEdgeLocked(Masking::EdgeType side, bool locked);
    void slotUpdateActiveOn(bool enabled);
    void slotUpdateInvertOn(bool enabled);
    void slotUpdateLineType(Masking::EdgeType side, Masking::LineType lineType);
    void slotResetLine(Masking::EdgeType side);
    void slotUpdateBitmapLocked(bool locked);
    void slotBitmapActiveOn(bool enabled);
    void slotBitmapInvertOn(bool enabled);
    void slotImportBitmap(QString fileName);
    void slotRemoveBitmap();
    // False when the page is hidden, has no current view or the file was not written.
    bool slotSaveProjectFile(QString projectFile);
    void slotSaveJsonStrToBDK();
    void slotUpdateMaskPreview(bool enabled);
    void slotLoadProjectFile(QString projectFile);
    void slotUploadMaskedImage(Masking::MaskingSlot slot, QString slotObjName);
    void slotDeleteMaskedImage(Masking::MaskingSlot slot);
    void slotDownloadMaskProject(Masking::MaskingSlot slot, QString slotObjName);
    void slotExportMaskedImage(QString fileName);
    void slotResetMasking();
    void slotMaskingSlotChanged(Masking::MaskingSlot slot, QString projIP, QString sObjName);
    void triggerMouseEvent(QMouseEvent *event);
    void slotUpdateCommonByView();
    void slotFineTuneXEditChanged(int x);
    void slotFineTuneYEditChanged(int y);
    virtual void slotOpenProject_clicked() = 0;
    void slotUIServable_checked(int status);
    void slotIP_Selected(QString ip);
    virtual void slotChangeTheme(int theme) = 0;

protected:
    // "MaskLayoutWidget" or "MaskSingleWidget", for the log.
    virtual const char *pageName() const = 0;
    virtual bool singlePage() const = 0;
    // The current view while the page is active, else null.
    MaskView *editedView() const;
    // A new view for a projector: named, bound, wired, themed, with its own
    // history and the memory slot the project keeps for it.
    MaskView *createMaskView(const QString &objectName, const QString &ip);
    void connectMaskView(MaskView *view);
    void updateCommonByView(MaskView *view);
    // Makes the view current (the one the panel edits while the page is active).
    void setCurrent(MaskView *view);
    MaskView *findMaskViewAt(int row, int col);
    // The first view whose address is the selected one.
    MaskView *selectedView() const;
    void restoreMaskingSlots();
    // Ctrl+wheel: the cell size grows or shrinks by 64 x 42 within 320 x 210
    // and 1280 x 840; true when it changed.
    bool stepItemSize(int angle);
    virtual void applyItemSize() {}
    virtual class QGridLayout *grid() const = 0;
    virtual class QScrollArea *scroll() const = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

    MaskingHost *mHost = nullptr;
    MaskView *mCurMaskView = nullptr;
    QSize mItemSize = QSize(640, 420);
    QList<MaskView *> mMaskViews;
    ProjectorLayout mProjectorLayout;
    QJsonObject mCopiedViewJson;
    QString mSelectedIP;
    int mTheme = 0;

private:
    // The end of a write or a read: said at once, or, within a group write
    // or read, gathered and said at its end.
    void writeEnded(MaskView *view, int slot, bool done, const QString &why);
    void readEnded(MaskView *view, int slot, bool done, const QString &why);
    // A group write's or read's summary.
    void sayGroupEnd(bool upload);
    // A success in a box that closes by itself; a refusal in one the user closes.
    void notice(const QString &text);
    void problem(const QString &text);
    QWidget *boxParent();
    void transferAll(bool upload, const QStringList &only = QStringList(), bool onlyThese = false);
    // Starts the next view's transfer of the group walk, or ends the walk.
    void transferNext();
    // Goes on with the walk once the view's transfer has ended (or its
    // time is up), looking every wait slice.
    void waitForTransfer(const QPointer<MaskView> &view, int slicesLeft);

    int mWaitSliceMs = 500;
    int mWaitSlices = 20;
    bool mGroupTransfer = false;
    bool mGroupUpload = false; // the group transfer running is a write
    // What a group write or read did, by projector address.
    QStringList mGroupDone;
    QStringList mGroupOff; // memory "Off": switched off (write), nothing read (read)
    QStringList mGroupFailed; // a line per projector, with the reason
    QList<QPointer<MaskView>> mGroupQueue; // views of the walk not yet started
};
