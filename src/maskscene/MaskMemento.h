#pragma once

// Undo snapshots of a mask and the history that keeps them. A snapshot holds
// only what its kind of edit changes; the scene builds and applies them
// (MaskScene::createMemento, createRedoMememto, restoreFromMemento). Edge
// pointers refer to the scene the snapshot was taken in.

#include <QList>
#include <QPixmap>
#include <QVector>

class MaskEdge;

struct MaskPointRecord
{
    int edgeIndex = 0;
    int pointIndex = 0;
    int x = 0;
    int y = 0;
};

inline bool operator==(const MaskPointRecord &a, const MaskPointRecord &b)
{
    return a.edgeIndex == b.edgeIndex && a.pointIndex == b.pointIndex && a.x == b.x && a.y == b.y;
}

struct MaskMemento
{
    // Kinds of edit.
    enum Kind {
        PointsMoved = 1,
        TangentMoved = 2,
        EdgeMoved = 3,
        CrossPointMoved = 4,
        BitmapMoved = 5,
        BitmapResized = 6,
        BitmapAdded = 7,
        BitmapDeleted = 8,
        BitmapUp = 9,
        BitmapDown = 10,
        BitmapToTop = 11,
        BitmapToBottom = 12,
        BitmapFitted = 13,
        PointAdded = 14,
        PointsDeleted = 15,
        RotatedRight = 16,
        RotatedLeft = 17,
        FlippedHori = 18,
        FlippedVert = 19
    };
    static bool validKind(int kind) { return kind >= PointsMoved && kind <= FlippedVert; }

    int kind = 0;
    MaskEdge *edge = nullptr;
    int edgeIndex = 0;
    int pointIndex = 0;
    QList<MaskPointRecord> points;
    int startX = 0;
    int startY = 0;
    int endX = 0;
    int endY = 0;
    int bitmapIndex = 0;
    int bitmapX = 0;
    int bitmapY = 0;
    int bitmapWidth = -1;
    int bitmapHeight = -1;
    QPixmap pixmap;
    int targetIndex = 0;
    int crossIndex = 0;
    int endKind = 0;
    MaskEdge *edgeA = nullptr;
    MaskEdge *edgeB = nullptr;
    int pointAX = 0;
    int pointAY = 0;
    int pointBX = 0;
    int pointBY = 0;
    int tangentX1 = 0;
    int tangentY1 = 0;
    int tangentX2 = 0;
    int tangentY2 = 0;
};

// Undo and redo stacks of snapshots, newest last, at most 21 each. The history
// owns what it holds; a popped snapshot belongs to the caller.
class EditHistory
{
public:
    static constexpr int capacity = 21;

    EditHistory() = default;
    ~EditHistory();
    EditHistory(const EditHistory &) = delete;
    EditHistory &operator=(const EditHistory &) = delete;

    // Null is ignored; a full stack drops (and deletes) its oldest snapshot.
    void pushUndo(MaskMemento *memento);
    void pushRedo(MaskMemento *memento);
    MaskMemento *popUndo();
    MaskMemento *popRedo();
    MaskMemento *peekUndo() const { return mUndo.isEmpty() ? nullptr : mUndo.last(); }
    MaskMemento *peekRedo() const { return mRedo.isEmpty() ? nullptr : mRedo.last(); }
    int undoCount() const { return mUndo.size(); }
    int redoCount() const { return mRedo.size(); }
    bool canUndo() const { return !mUndo.isEmpty(); }
    bool canRedo() const { return !mRedo.isEmpty(); }
    void clear();
    void clearRedo();

private:
    static void push(QVector<MaskMemento *> &stack, MaskMemento *memento);

    QVector<MaskMemento *> mUndo;
    QVector<MaskMemento *> mRedo;
};
