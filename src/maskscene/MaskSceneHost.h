#pragma once

// What the mask scene needs of the view that owns it: the view's copy of the
// masking settings, cursor and warp-button feedback, the undo history, the
// context point of "Add point". What the view passes on (selection, positions
// and sizes for the masking panel) the scene tells by its signals. The host
// outlives its scene (a view deletes its scene in its own destructor).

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

    virtual void setViewCursor(Qt::CursorShape) = 0;
    // The View Warp button was released on it / the Align Warp button toggled.
    virtual void setViewWarp(bool) = 0;
    virtual void changeAlignWarp(bool) = 0;
    virtual void setUndoEnabled(bool) = 0;
    // Edge, insertion index and panel position of the last "Add point".
    virtual bool getContextPoint(MaskEdge *&, int &, QPoint &) = 0;
    // Every mouse release: the mask is stored in the project.
    virtual void saveMaskToProject() = 0;
    virtual void updateView() = 0;
};
