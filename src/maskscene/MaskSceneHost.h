#pragma once

// What the mask scene needs of the view that owns it: the view's copy of the
// masking settings, cursor and warp-button feedback, the undo history, the
// context point of "Add point", and the notifications the view passes on as
// its signals (selection, positions and sizes for the masking panel). The
// host outlives its scene (a view deletes its scene in its own destructor).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include "masking/MaskingTypes.h"

class MaskEdge;
struct MaskingCommon;
struct MaskMemento;

class MaskSceneHost
{
public:
    virtual ~MaskSceneHost() = default;

    // The view's settings: line and bitmap switches, per-side colour, line
    // type, enabled and locked; the bitmap geometry fields are written back.
    virtual MaskingCommon &maskSettings() = 0;
    // Takes ownership of the snapshot and keeps it on the undo stack.
    virtual void pushUndo(MaskMemento *memento) = 0;

    virtual void setViewCursor(Qt::CursorShape) {}
    // The View Warp button was released on it / the Align Warp button toggled.
    virtual void setViewWarp(bool) {}
    virtual void changeAlignWarp(bool) {}
    virtual void setUndoEnabled(bool) {}
    // Edge, insertion index and panel position of the last "Add point".
    virtual bool getContextPoint(MaskEdge *&, int &, QPoint &) { return false; }
    // Every mouse release: the mask is stored in the project.
    virtual void saveMaskToProject() {}
    virtual void updateView() {}

    // Notifications.
    virtual void fineTuneSelect(const QPoint &, const Masking::MarkerMoveRange &) {}
    virtual void fineTuneDeSelect() {}
    virtual void fineTunePosChanged(const QPoint &) {}
    virtual void fineTuneBitmapSelect(const QRect &) {}
    virtual void bitmapSelected() {}
    virtual void bitmapDeSelected() {}
    virtual void bitmapPosChanged(const QPoint &) {}
    virtual void bitmapSizeChanged(const QSize &) {}
    virtual void redrawSceneObjects() {}
    virtual void previewImage() {}
    virtual void updateNodeToProjector() {}
    virtual void updateCommonByView() {}
};
