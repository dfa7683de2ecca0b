/*
 * Gives callers a widget with the interface of a warp view, in which most calls are only turned
 * into a line of text. The private trace helpers build that line, append it to the widget's list
 * and pass the call on to traceObject. The edit history and the mask image are the exceptions:
 * they are stored and handed back without a trace. Nothing in the class emits its signals.
 */
#pragma once

// Stand-in for the warp-alignment view, until it exists. It records its calls
// (in its own list and in StubTrace) and does nothing else.

#include "mainwindow/placeholders/stubtrace.h"
#include "masking/MaskingCommand.h"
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

// The view that aligns the projector's warp grid over the mask being edited.
class MaskingAlignWarpWidget : public MaskingViewWidget
{
    Q_OBJECT
public:
    explicit MaskingAlignWarpWidget(MaskingHost *host, QWidget *parent = nullptr)
        : MaskingViewWidget(parent), mHost(host)
    {
    }

    // The pointer is borrowed: the class never deletes it, so the history must outlive its use
    // through this view.
    void setEditHistory(EditHistory *history) { mHistory = history; }
    EditHistory *editHistory() const { return mHistory; }
    // The masked image drawn under the grid while it is valid.
    void setMaskImage(const QSharedPointer<QImage> &image) { mImage = image; }
    QSharedPointer<QImage> maskImage() const { return mImage; }

    void setUndoEnabled(bool on) { trace("setUndoEnabled", on); }
    void setRedoEnabled(bool on) { trace("setRedoEnabled", on); }
    void resetEditState() { trace("resetEditState"); }
    void setMaskImageValid(bool valid) { trace("setMaskImageValid", valid); }
    // Only the number of edges is recorded. The pointers are not kept, so the edges may be deleted
    // afterwards.
    void setMaskEdges(const QList<MaskEdge *> &edges) { trace("setMaskEdges", QString::number(edges.size())); }
    void setCrossPoints(const QList<MaskCrossPoint *> &points)
    {
        trace("setCrossPoints", QString::number(points.size()));
    }
    void renewMaskControls() { trace("renewMaskControls"); }
    void refreshMaskControls() { trace("refreshMaskControls"); }
    void fineTuneAction() { trace("fineTuneAction"); }
    // The vector list is neither read nor filled. A dimension of 1920 by 1200 with a 16 by 10 grid
    // is recorded as "1920x1200,16x10".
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
    // A plain string literal as second argument would choose this overload, because a pointer
    // converts to bool ahead of the conversion to QString. Text therefore has to arrive as a
    // QString.
    void trace(const char *method, bool on) { trace(method, on ? QStringLiteral("true") : QStringLiteral("false")); }
    void trace(const char *method, const QString &arg = QString())
    {
        // A null argument means a call without a value and leaves the bare method name. The value
        // "640" gives "setBitmapWidth(640)", and an empty but non-null string would still give the
        // brackets.
        mCalls << QLatin1String(method) + (arg.isNull() ? QString() : QLatin1Char('(') + arg + QLatin1Char(')'));
        traceObject(this, method, arg);
    }

    MaskingHost *mHost = nullptr;
    EditHistory *mHistory = nullptr;
    QSharedPointer<QImage> mImage;
    QStringList mCalls;
};
