#pragma once

// Small helpers shared by the mesh editor tests: modifier and clock seams
// that a test sets, key events, and the owner of a mesh scene.

#include <QKeyEvent>
#include <QTest>

#include "customwarp/CustomWarpData.h"
#include "warpeditor/EditorInput.h"
#include "warpeditor/MeshScene.h"

// Sets the keyboard modifiers the editors read while it lives.
class ModifierScope
{
public:
    explicit ModifierScope(Qt::KeyboardModifiers *mods)
    {
        EditorInput::setModifierSource([mods]() { return *mods; });
    }
    ~ModifierScope() { EditorInput::setModifierSource({}); }
};

// A clock the test advances by hand.
class ClockScope
{
public:
    explicit ClockScope(int *now)
    {
        EditorInput::setClockSource([now]() { return *now; });
    }
    ~ClockScope() { EditorInput::setClockSource({}); }
};

inline QKeyEvent keyPress(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    return QKeyEvent(QEvent::KeyPress, key, mods);
}

inline QKeyEvent keyRelease(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    return QKeyEvent(QEvent::KeyRelease, key, mods);
}

// The owner of a mesh scene: editor tables of a 1920 x 1200 panel at pitch 16.
class SceneOwner : public MeshSceneOwner
{
public:
    CustomWarpData data;
    Table warp, invWarp, imported, invImported;
    int playState = 0;

    explicit SceneOwner(int n = 3)
    {
        data.mResolution = QSize(1920, 1200);
        setGrid(n);
    }
    void setGrid(int n)
    {
        data.mMeshColumns = data.mMeshRows = n;
        data.slotGenIdentityWarp();
    }
    Table &controlPoints() override { return data.mControlPoints; }
    const Table &dctNodes() const override { return data.mDctNodes; }
    const Table &warpTable() const override { return warp; }
    const Table &invWarpTable() const override { return invWarp; }
    const Table &dctData() const override { return imported; }
    const Table &invDctData() const override { return invImported; }
    void buildDCTNodes() override { data.buildDCTNodes(); }
    int buildWarpTable() override { return data.buildWarpTable(); }
    int warpTableRows() const override { return 78; }
    int warpTableColumns() const override { return 129; }
    int playWarpState() const override { return playState; }
    QSizeF panelSize() const override { return QSizeF(1920, 1200); }
};
