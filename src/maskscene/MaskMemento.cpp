/*
 * Keeps mementos on an undo and a redo stack, which own them until a pop hands one to the caller.
 */
#include "maskscene/MaskMemento.h"

EditHistory::~EditHistory() { clear(); }

void EditHistory::push(QVector<MaskMemento *> &stack, MaskMemento *memento)
{
    if (!memento)
        return;
    // Makes room by deleting the oldest entries at the front, so the most recent steps survive.
    while (stack.size() >= capacity)
        delete stack.takeFirst();
    stack.append(memento);
}

void EditHistory::pushUndo(MaskMemento *memento) { push(mUndo, memento); }
void EditHistory::pushRedo(MaskMemento *memento) { push(mRedo, memento); }

MaskMemento *EditHistory::popUndo() { return mUndo.isEmpty() ? nullptr : mUndo.takeLast(); }
MaskMemento *EditHistory::popRedo() { return mRedo.isEmpty() ? nullptr : mRedo.takeLast(); }

void EditHistory::clear()
{
    qDeleteAll(mUndo);
    mUndo.clear();
    clearRedo();
}

void EditHistory::clearRedo()
{
    qDeleteAll(mRedo);
    mRedo.clear();
}
