/*
 * Lets a test drive a MaskScene with real mouse events and then inspect what the scene asked of
 * its host. The fixture wires host, scene and view together, and its helpers turn panel points
 * into scene points and those into viewport events. The scene's answers come back as host
 * overrides and signals, which end up in the host's fields and its call log. The host needs its
 * scene pointer before it can forward a warp change.
 */
#pragma once

// A mask scene in an offscreen view with a host that records what the scene
// tells its view, and mouse helpers that go through the view's viewport.

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>

#include "masking/MaskUtils.h"
#include "masking/MaskingCommon.h"
#include "maskscene/MaskScene.h"
#include "maskscene/MaskSceneHost.h"

class RecordingHost : public MaskSceneHost
{
public:
    MaskingCommon settings;
    EditHistory history;
    // Host calls and scene signals share this one list, so a test can check their order relative
    // to each other.
    QStringList calls;
    int saves = 0;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    MaskScene *scene = nullptr;
    // While this is null, getContextPoint() reports that there is no point.
    MaskEdge *contextEdge = nullptr;
    int contextIndex = 0;
    QPoint contextPos;

    MaskingCommon &maskSettings() override { return settings; }
    void pushUndo(MaskMemento *m) override { history.pushUndo(m); }
    void setViewCursor(Qt::CursorShape c) override { cursor = c; }
    void setViewWarp(bool on) override
    {
        calls << QStringLiteral("setViewWarp");
        // Logged first, so whatever the scene emits in response lands after this entry.
        if (scene)
            scene->setViewWarp(on);
    }
    // The flag is formatted as a number, giving "changeAlignWarp 1" or "changeAlignWarp 0".
    void changeAlignWarp(bool on) override { calls << QStringLiteral("changeAlignWarp %1").arg(on); }
    bool getContextPoint(MaskEdge *&edge, int &index, QPoint &pos) override
    {
        edge = contextEdge;
        index = contextIndex;
        pos = contextPos;
        return edge != nullptr;
    }
    void saveMaskToProject() override { ++saves; }

    // What the tests do not follow.
    void setUndoEnabled(bool) override {}
    void updateView() override {}

    // Records in `calls` what a scene tells of the fine tuning and of the
    // view's settings, in turn with what it asks of the host.
    void listenTo(MaskScene *s)
    {
        // The lambdas capture this host without a context object, so the connections last as long
        // as the scene and the host must outlive it.
        QObject::connect(s, &MaskScene::fineTuneSelect, [this] { calls << QStringLiteral("fineTuneSelect"); });
        QObject::connect(s, &MaskScene::fineTuneDeSelect, [this] { calls << QStringLiteral("fineTuneDeSelect"); });
        QObject::connect(s, &MaskScene::updateCommonByView, [this] { calls << QStringLiteral("updateCommonByView"); });
    }
};

// A picture black on its left half and white on its right half, in a colour
// of its own so that bitmaps can be told apart.
inline QPixmap testPicture(int w, int h, QColor white = Qt::white)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(white);
    QPainter p(&image);
    // Integer division: a width of 5 gives 2 black columns and 3 in the given colour.
    p.fillRect(0, 0, w / 2, h, Qt::black);
    p.end();
    return QPixmap::fromImage(image);
}

struct SceneFixture
{
    RecordingHost host;
    MaskScene *scene = nullptr;
    QGraphicsView view;

    explicit SceneFixture(const QSize &panel = QSize(1920, 1200), const QSize &viewSize = QSize(1000, 700))
    {
        scene = new MaskScene(&host, &view, panel);
        // Set, along with the listeners, before initItems(), so that calls made during set-up are
        // forwarded and recorded too.
        host.scene = scene;
        host.listenTo(scene);
        scene->initItems();
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setScene(scene);
        view.resize(viewSize);
        // With no frame or scroll bars and a scene rectangle of the view's size, an untransformed
        // view maps scene point (10, 20) to viewport pixel (10, 20).
        scene->setSceneRect(0, 0, viewSize.width(), viewSize.height());
        view.show();
        view.horizontalScrollBar()->setValue(0);
        view.verticalScrollBar()->setValue(0);
    }
    ~SceneFixture()
    {
        // The view lets go of the scene before it is deleted; host and view are members and are
        // destroyed after this body.
        view.setScene(nullptr);
        delete scene;
    }

    QPointF at(const QPoint &panelPoint) const { return scene->panelToScene().map(QPointF(panelPoint)); }
    QPointF at(int x, int y) const { return at(QPoint(x, y)); }

    void send(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Rounds to whole pixels, so the scene may see a point slightly off the one passed in.
        const QPoint local = view.mapFromScene(scenePoint);
        QMouseEvent event(type, QPointF(local), view.viewport()->mapToGlobal(local), button, buttons, mods);
        // Delivered synchronously: the scene has handled the event when this returns.
        QApplication::sendEvent(view.viewport(), &event);
    }
    void press(const QPointF &p, Qt::KeyboardModifiers mods = Qt::NoModifier, Qt::MouseButton b = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, p, b, b, mods);
    }
    void move(const QPointF &p, Qt::MouseButtons held = Qt::LeftButton) { send(QEvent::MouseMove, p, Qt::NoButton, held); }
    // The held buttons no longer include the one being released, as Qt reports it.
    void release(const QPointF &p, Qt::MouseButton b = Qt::LeftButton) { send(QEvent::MouseButtonRelease, p, b, Qt::NoButton); }
    // Moves in equal steps and ends exactly on the target: from x = 0 to 100 in 4 steps gives 25,
    // 50, 75, 100. With steps at 0 there is no move, just a release at the target. The modifiers
    // go with the press alone.
    void drag(const QPointF &from, const QPointF &to, int steps = 4, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        press(from, mods);
        for (int i = 1; i <= steps; ++i)
            move(from + (to - from) * (double(i) / steps));
        release(to);
    }
    void click(const QPointF &p, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        press(p, mods);
        release(p);
    }
};
