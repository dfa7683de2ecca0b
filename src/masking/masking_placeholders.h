#pragma once

// Stand-ins for the mask transfer client and the warp-alignment view, until
// they exist. Each records its calls (in its own list and in StubTrace) and
// does nothing else; the transfer client's state can be set by tests.

#include "mainwindow/placeholders/stubtrace.h"
#include "masking/MaskingTypes.h"
#include "maskscene/MaskingViewWidget.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QSharedPointer>
#include <QSize>
#include <QStringList>
#include <QVector4D>

class EditHistory;
class MaskCrossPoint;
class MaskEdge;
class MaskingHost;
class QProgressBar;

// The mask transfer of one projector: a queue of procedures that runs one at
// a time on the GUI event loop (uploads and downloads of memory slots, slot
// changes, previews, the node long command and node colours).
class MaskingCommand : public QObject
{
    Q_OBJECT
public:
    explicit MaskingCommand(MaskingHost *host, QObject *parent = nullptr) : QObject(parent), mHost(host) {}

    void setProgressWidgets(QObject *dialog, QProgressBar *bar)
    {
        mDialog = dialog;
        mBar = bar;
        record(QStringLiteral("setProgressWidgets"));
    }
    bool isCmdInProc() const { return mBusy; }
    void setProjectorIP(const QString &ip)
    {
        mIP = ip;
        record(QStringLiteral("setProjectorIP(%1)").arg(ip));
    }
    QString projectorIP() const { return mIP; }
    QString getServiceIP() const { return mServiceIP; }
    void clearServiceIP()
    {
        mServiceIP.clear();
        record(QStringLiteral("clearServiceIP"));
    }
    void exploreServiceIP() { record(QStringLiteral("exploreServiceIP")); }
    void setSlot(int slot, const QString &name) { record(QStringLiteral("setSlot(%1,%2)").arg(slot).arg(name)); }
    void uploadSlot(int slot, const QString &name) { record(QStringLiteral("uploadSlot(%1,%2)").arg(slot).arg(name)); }
    void downloadSlot(int slot, const QString &name)
    {
        record(QStringLiteral("downloadSlot(%1,%2)").arg(slot).arg(name));
    }
    void deleteMaskedImage(int slot) { record(QStringLiteral("deleteMaskedImage(%1)").arg(slot)); }
    void previewImage() { record(QStringLiteral("previewImage")); }
    void setNodeColor(const QList<NodeColorStruct> &colors)
    {
        mNodeColors = colors;
        record(QStringLiteral("setNodeColor(%1)").arg(colors.size()));
    }
    void clearNodes() { record(QStringLiteral("clearNodes")); }
    void addDelayedLongCmd(const QString &command) { record(QStringLiteral("addDelayedLongCmd(%1)").arg(command)); }

    // For tests: what was asked, the transfer's state.
    QStringList calls() const { return mCalls; }
    void clearCalls() { mCalls.clear(); }
    QList<NodeColorStruct> nodeColors() const { return mNodeColors; }
    void setBusy(bool busy) { mBusy = busy; }
    void setServiceIP(const QString &ip) { mServiceIP = ip; }
    QObject *progressDialog() const { return mDialog; }

signals:
    // A downloaded masking project, copied to the slot's temporary file.
    void sigLoadProject(QString projectFile);
    void sigMaskSlotChangeFinish(int slot);
    void sigEscLongCommandForNodes();
    // After a download, following sigLoadProject.
    void sigSaveJsonStrToBDK();
    // The upload of a slot has ended: written says whether the projector now
    // holds the slot's image and project.
    void sigUploadSlotFinished(int slot, bool written);

private:
    void record(const QString &call)
    {
        mCalls << call;
        StubTrace::record(QStringLiteral("MaskingCommand::") + call);
    }

    MaskingHost *mHost = nullptr;
    QObject *mDialog = nullptr;
    QProgressBar *mBar = nullptr;
    QString mIP;
    QString mServiceIP;
    bool mBusy = false;
    QStringList mCalls;
    QList<NodeColorStruct> mNodeColors;
};

// The view that aligns the projector's warp grid over the mask being edited.
class MaskingAlignWarpWidget : public MaskingViewWidget
{
    Q_OBJECT
public:
    explicit MaskingAlignWarpWidget(MaskingHost *host, QWidget *parent = nullptr)
        : MaskingViewWidget(parent), mHost(host)
    {
    }

    void setEditHistory(EditHistory *history) { mHistory = history; }
    EditHistory *editHistory() const { return mHistory; }
    // The masked image drawn under the grid while it is valid.
    void setMaskImage(const QSharedPointer<QImage> &image) { mImage = image; }
    QSharedPointer<QImage> maskImage() const { return mImage; }

    void setUndoEnabled(bool on) { trace("setUndoEnabled", on); }
    void setRedoEnabled(bool on) { trace("setRedoEnabled", on); }
    void resetEditState() { trace("resetEditState"); }
    void setMaskImageValid(bool valid) { trace("setMaskImageValid", valid); }
    void setMaskEdges(const QList<MaskEdge *> &edges) { trace("setMaskEdges", QString::number(edges.size())); }
    void setCrossPoints(const QList<MaskCrossPoint *> &points)
    {
        trace("setCrossPoints", QString::number(points.size()));
    }
    void renewMaskControls() { trace("renewMaskControls"); }
    void refreshMaskControls() { trace("refreshMaskControls"); }
    void fineTuneAction() { trace("fineTuneAction"); }
    void setWarpParm(ScreenType, QSize dimension, QSize grid, QList<QVector4D> &) override
    {
        trace("setWarpParm", QStringLiteral("%1x%2,%3x%4")
                                  .arg(dimension.width()).arg(dimension.height()).arg(grid.width()).arg(grid.height()));
    }
    void setDefWarpParm() override { trace("setDefWarpParm"); }
    void triggerMouseEvent(QMouseEvent *) override { trace("triggerMouseEvent"); }

    QStringList calls() const { return mCalls; }
    void clearCalls() { mCalls.clear(); }

public slots:
    void slotFineTuneXEditChanged(int v) { trace("slotFineTuneXEditChanged", QString::number(v)); }
    void slotFineTuneYEditChanged(int v) { trace("slotFineTuneYEditChanged", QString::number(v)); }
    void setBitmapWidth(int v) { trace("setBitmapWidth", QString::number(v)); }
    void setBitmapHeight(int v) { trace("setBitmapHeight", QString::number(v)); }
    void slotUIServable_checked(int status) { trace("slotUIServable_checked", QString::number(status)); }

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
    void trace(const char *method, bool on) { trace(method, on ? QStringLiteral("true") : QStringLiteral("false")); }
    void trace(const char *method, const QString &arg = QString())
    {
        mCalls << QLatin1String(method) + (arg.isNull() ? QString() : QLatin1Char('(') + arg + QLatin1Char(')'));
        traceObject(this, method, arg);
    }

    MaskingHost *mHost = nullptr;
    EditHistory *mHistory = nullptr;
    QSharedPointer<QImage> mImage;
    QStringList mCalls;
};
