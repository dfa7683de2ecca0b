// beamdesk-mask-scene-demo [--theme 0|1|2] [--panel 0|1|2] [--sample] [--grab FILE]
//
// One mask editing scene in a window, as a mask view will hold it, on a panel
// of 1920 x 1080 (0), 1920 x 1200 (1) or 3840 x 2160 (2). The tool row sets
// the panel, the theme, each edge's line type and "Edit points", and offers
// undo, redo, bitmap import, a quarter turn, a flip and a reset. In the view:
// drag markers, edges, control points, tangents, cross points and bitmaps;
// right-click for "Add point" and the bitmap stacking; arrows move the
// selection, Delete removes the selected points or bitmap, Ctrl+Z / Ctrl+Y
// undo and redo, Escape ends an edit. --sample starts from a mask that uses
// every kind of item; --grab saves a screenshot of the window and quits.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QFileDialog>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

#include <cmath>
#include <functional>

#include "masking/MaskUtils.h"
#include "masking/MaskingCommon.h"
#include "maskscene/MaskScene.h"
#include "maskscene/MaskSceneHost.h"
#include "maskscene/MaskingViewWidget.h"
#include "theme/Theme.h"

namespace {
// The order is that of the --panel values and of the entries in the panel box, both of which index
// this array.
const QSize kPanels[3] = {{1920, 1080}, {1920, 1200}, {3840, 2160}};
// The index is also cast to Masking::EdgeType in main(), so the order has to match that
// enumeration.
const char *const kSides[4] = {"Left", "Top", "Right", "Bottom"};

// A picture for a bitmap mask: black shapes (masked) on white.
QPixmap samplePicture(int w, int h, bool ellipse)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Without smoothing the picture has only pure black and pure white pixels, with no greys
    // between masked and open.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    if (ellipse) {
        p.drawEllipse(QRect(0, 0, w, h));
    } else {
        QPainterPath star;
        // Ten corners, 36 degrees apart, alternate between the outer radius (half the shorter
        // side) and the inner one (0.22 of it). The first lies at 90 degrees, straight up. For 100
        // x 100, i = 0 gives (50, 0), and i = 1 with radius 22 at 126 degrees gives about (37.1,
        // 32.2).
        for (int i = 0; i < 10; ++i) {
            const double r = (i % 2 ? 0.22 : 0.5) * std::min(w, h);
            const double a = M_PI_2 + i * M_PI / 5;
            // The sine is subtracted because y grows downwards in an image; added, it would turn
            // the star upside down.
            const QPointF q(w / 2.0 + r * std::cos(a), h / 2.0 - r * std::sin(a));
            i ? star.lineTo(q) : star.moveTo(q);
        }
        star.closeSubpath();
        p.drawPath(star);
    }
    return QPixmap::fromImage(image);
}
} // namespace

// Plays both sides of the scene's surroundings: the widget that shows the MaskScene and the host
// that it calls back for settings, cursor, redraws and undo steps. Keys, the context menu and the
// tool row all end in calls to the scene, and each edit that can be undone is pushed as a memento
// to the history kept here.
class DemoMaskView : public MaskingViewWidget, public MaskSceneHost
{
public:
    // mSettings is the view's own object, so line types chosen in the tool row change only this
    // view.
    explicit DemoMaskView(const QSize &panel, QWidget *parent = nullptr)
        : MaskingViewWidget(parent), mSettings(maskingCommon())
    {
        // Created in the body, when all members are initialised, because the scene may call the
        // host functions from its constructor on.
        mScene = new MaskScene(this, this, panel);
        connect(mScene, &MaskScene::fineTuneSelect, this, [this](const QPoint &p) {
            status(QStringLiteral("Selected at %1, %2").arg(p.x()).arg(p.y()));
        });
        connect(mScene, &MaskScene::fineTunePosChanged, this,
                [this](const QPoint &p) { status(QStringLiteral("At %1, %2").arg(p.x()).arg(p.y())); });
        connect(mScene, &MaskScene::fineTuneBitmapSelect, this, [this](const QRect &r) {
            status(QStringLiteral("Bitmap at %1, %2, %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
        });
        // Follows the connections, so signals from it arrive. No status label is set at that
        // point, and status() then drops the text.
        mScene->initItems();
        graphicsView->setScene(mScene);
        graphicsView->setFrameShape(QFrame::NoFrame);
        graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        graphicsView->setRenderHint(QPainter::Antialiasing, true);
        // Makes the view emit customContextMenuRequested on a right click, which leads to
        // contextMenu().
        graphicsView->setContextMenuPolicy(Qt::CustomContextMenu);
        // Two filters are needed: the resize event looked for goes to the viewport, while key
        // presses go to the view that has the focus.
        graphicsView->viewport()->installEventFilter(this);
        graphicsView->installEventFilter(this);
        QObject::connect(graphicsView, &QWidget::customContextMenuRequested, this,
                         [this](const QPoint &pos) { contextMenu(pos); });
    }

    MaskScene *scene() const { return mScene; }
    EditHistory &history() { return mHistory; }
    void setStatusLabel(QLabel *label) { mStatus = label; }

    // ---- what the scene asks of its view ----
    MaskingCommon &maskSettings() override { return mSettings; }
    // Each new edit drops the redo steps: they start from a state that the edit has just replaced.
    void pushUndo(MaskMemento *memento) override
    {
        mHistory.pushUndo(memento);
        mHistory.clearRedo();
    }
    void setViewCursor(Qt::CursorShape shape) override { graphicsView->viewport()->setCursor(shape); }
    void setViewWarp(bool on) override { mScene->setViewWarp(on); }
    void changeAlignWarp(bool) override { status(QStringLiteral("Align Warp: the warp alignment view opens here")); }
    // Returns the place stored by the last "Add point" of the context menu. Until there has been
    // one the edge is null and the result false; the three outputs are written in both cases.
    bool getContextPoint(MaskEdge *&edge, int &index, QPoint &pos) override
    {
        edge = mContextEdge;
        index = mContextIndex;
        pos = mContextPos;
        return edge != nullptr;
    }
    void updateView() override { graphicsView->viewport()->update(); }
    // The demo keeps no project, no masking panel and no projector, and its
    // undo and redo are menu entries that are always there.
    void setUndoEnabled(bool) override {}
    void saveMaskToProject() override {}

    // The scene takes its step from the history and restores its items; the mask picture is then
    // drawn again to match them. redo() works the same way in the other direction.
    void undo()
    {
        mScene->undo(mHistory);
        mScene->redrawMask();
    }
    void redo()
    {
        mScene->redo(mHistory);
        mScene->redrawMask();
    }
    // The memento captures the scene at the moment of the call, so the place of the call depends
    // on the kind. Callers here record PointsDeleted, RotatedRight and FlippedHori before the
    // change, and PointAdded, BitmapAdded, BitmapUp and BitmapDown after it.
    void record(int kind) { pushUndo(mScene->createMemento(kind)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == graphicsView->viewport() && event->type() == QEvent::Resize) {
            const QSize size = static_cast<QResizeEvent *>(event)->size();
            // Keeps the scene rectangle equal to the viewport, with its origin at the top left.
            // The event is not consumed: it goes on to the base class and to the viewport.
            mScene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
        } else if (watched == graphicsView && event->type() == QEvent::KeyPress) {
            // True swallows the key, so the graphics view does not also react to the arrows by
            // scrolling. Keys that key() does not use return false and go on to the view.
            return key(static_cast<QKeyEvent *>(event));
        }
        return MaskingViewWidget::eventFilter(watched, event);
    }

private:
    void status(const QString &text)
    {
        if (mStatus)
            mStatus->setText(text);
    }

    // Returns true when the key was used. Z and Y count only with Ctrl; alone they fall through to
    // false.
    bool key(QKeyEvent *e)
    {
        const bool ctrl = e->modifiers() & Qt::ControlModifier;
        switch (e->key()) {
        // Passes on whether the key is being held down, so the scene can tell repeated steps from
        // a fresh press.
        case Qt::Key_Left: mScene->moveSelection(-1, 0, e->isAutoRepeat()); return true;
        case Qt::Key_Right: mScene->moveSelection(1, 0, e->isAutoRepeat()); return true;
        case Qt::Key_Up: mScene->moveSelection(0, -1, e->isAutoRepeat()); return true;
        case Qt::Key_Down: mScene->moveSelection(0, 1, e->isAutoRepeat()); return true;
        case Qt::Key_Escape: mScene->escapeEdit(); return true;
        case Qt::Key_Delete: deleteSelection(); return true;
        case Qt::Key_Z:
            // Ctrl+Z undoes, Ctrl+Shift+Z redoes, as Ctrl+Y does.
            if (ctrl) {
                (e->modifiers() & Qt::ShiftModifier) ? redo() : undo();
                return true;
            }
            break;
        case Qt::Key_Y:
            if (ctrl) {
                redo();
                return true;
            }
            break;
        default: break;
        }
        return false;
    }

    // Shared by the Delete key and the menu entry. A selected bitmap comes first: while there is
    // one, selected points stay, and a second call is needed to remove them.
    void deleteSelection()
    {
        if (mScene->hasSelectedBitmap()) {
            mScene->deleteSelectedBitmap();
        } else if (!mScene->pointSelection().isEmpty()) {
            // Recorded before the deletion, while the points still exist; afterwards there would
            // be nothing left to save for undo.
            record(MaskMemento::PointsDeleted);
            mScene->deleteSelectedControlPoints();
        }
    }

    void contextMenu(const QPoint &pos)
    {
        // The position arrives in viewport coordinates, hence the viewport is also what maps it to
        // the screen for the menu below.
        const QPointF scenePos = graphicsView->mapToScene(pos);
        MaskEdge *edge = nullptr;
        int index = 0;
        QPointF foot;
        // On a hit this fills in the edge, the index and the foot, the place on the edge that
        // belongs to the click. Without a hit the edge may still be null, so onEdge has to be
        // tested before edge is used. It also keeps "Add point" disabled, so that branch is
        // reached only with a valid edge.
        const bool onEdge = mScene->edgeAt(scenePos, edge, index, foot);
        QMenu menu(this);
        QAction *add = menu.addAction(QStringLiteral("Add point"));
        add->setEnabled(onEdge && edge->canAddControlPoint());
        QAction *remove = menu.addAction(QStringLiteral("Delete points"));
        remove->setEnabled(!mScene->pointSelection().isEmpty());
        menu.addSeparator();
        QAction *copy = menu.addAction(QStringLiteral("Copy bitmap"));
        copy->setEnabled(mScene->hasSelectedBitmap());
        QAction *paste = menu.addAction(QStringLiteral("Paste bitmap"));
        paste->setEnabled(mScene->clipboardValid());
        QAction *up = menu.addAction(QStringLiteral("Bring to top"));
        up->setEnabled(mScene->canBringToTop());
        QAction *down = menu.addAction(QStringLiteral("Bring to bottom"));
        down->setEnabled(mScene->canBringToBottom());
        QAction *centre = menu.addAction(QStringLiteral("Centre bitmap"));
        centre->setEnabled(mScene->hasSelectedBitmap());
        menu.addSeparator();
        QAction *undoAction = menu.addAction(QStringLiteral("Undo"));
        undoAction->setEnabled(mHistory.canUndo());
        QAction *redoAction = menu.addAction(QStringLiteral("Redo"));
        redoAction->setEnabled(mHistory.canRedo());
        // Returns the chosen action, or null when the menu is closed without a choice; null equals
        // none of the actions, so nothing happens.
        QAction *chosen = menu.exec(graphicsView->viewport()->mapToGlobal(pos));
        if (chosen == add) {
            // Stored before addControlPoint() so that getContextPoint() already answers with this
            // place if the scene asks during the call. The stored position is in panel pixels,
            // while addControlPoint() takes the foot in scene coordinates.
            mContextEdge = edge;
            mContextIndex = index;
            mContextPos = mScene->sceneToPanel(foot);
            // Recorded only if a point was really added; a refused one would leave an undo step
            // without effect. The two stacking entries below follow the same rule.
            if (mScene->addControlPoint(edge, index, foot))
                record(MaskMemento::PointAdded);
        } else if (chosen == remove) {
            deleteSelection();
        } else if (chosen == copy) {
            mScene->copySelectedBitmap();
        } else if (chosen == paste) {
            mScene->pasteBitmap(int(scenePos.x()), int(scenePos.y()), -1);
            record(MaskMemento::BitmapAdded);
        } else if (chosen == up) {
            if (mScene->bringToTop())
                record(MaskMemento::BitmapUp);
        } else if (chosen == down) {
            if (mScene->bringToBottom())
                record(MaskMemento::BitmapDown);
        } else if (chosen == centre) {
            mScene->bitmapCenter();
        } else if (chosen == undoAction) {
            undo();
        } else if (chosen == redoAction) {
            redo();
        }
    }

    MaskScene *mScene = nullptr;
    MaskingCommon mSettings;
    EditHistory mHistory;
    // Stays null until main() hands over the label, which belongs to the window.
    QLabel *mStatus = nullptr;
    // The place of the last "Add point". It is kept after the menu closes and replaced by the next
    // one.
    MaskEdge *mContextEdge = nullptr;
    int mContextIndex = 0;
    QPoint mContextPos;
};

namespace {
// Curves of every line type, a cross point off its corner, two bitmaps, the
// warp overlay and a selected control point.
void buildSample(DemoMaskView *view, QComboBox *lineTypes[4])
{
    MaskScene *scene = view->scene();
    // Positions and sizes below are shares of the panel, so the sample looks alike on the three
    // panels.
    const QSize panel = scene->panelSize();
    const double w = panel.width(), h = panel.height();
    // In the order left, top, right, bottom. Setting the boxes, not the scene, keeps the tool row
    // in step with the mask: the change signal connected in main() stores the type and updates the
    // edge. This works because the line type values are also the box indexes.
    const int types[4] = {Masking::Bezier, Masking::Nature, Masking::Linear, Masking::Nature};
    for (int side = 0; side < 4; ++side)
        lineTypes[side]->setCurrentIndex(types[side]);
    scene->setEditPoints(true);
    // Turns shares of the panel into scene coordinates, as addControlPoint() needs them. On 1920 x
    // 1200, at(0.3, 0.12) maps the panel point (576, 144). setStart() and setEnd() take panel
    // pixels directly and must not go through here.
    auto at = [&](double fx, double fy) { return scene->panelToScene().map(QPointF(w * fx, h * fy)); };
    MaskEdge *top = scene->edge(Masking::Top);
    // A horizontal edge is placed by y alone and a vertical one by x alone; the other coordinate
    // is passed as 0. On 1200 lines the top edge runs from y = 72 down to y = 48 at its end.
    top->setStart(0, int(h * 0.06));
    top->setEnd(0, int(h * 0.04));
    scene->addControlPoint(top, 0, at(0.3, 0.12));
    // The points are added in their order along the edge, 0.3 before 0.7, with the indexes 0 and
    // 1.
    scene->addControlPoint(top, 1, at(0.7, 0.07));
    MaskEdge *left = scene->edge(Masking::Left);
    left->setStart(int(w * 0.05), 0);
    left->setEnd(int(w * 0.03), 0);
    scene->addControlPoint(left, 0, at(0.09, 0.45));
    MaskEdge *right = scene->edge(Masking::Right);
    right->setStart(int(w * 0.95), 0);
    right->setEnd(int(w * 0.97), 0);
    scene->addControlPoint(right, 0, at(0.92, 0.5));
    MaskEdge *bottom = scene->edge(Masking::Bottom);
    bottom->setStart(0, int(h * 0.93));
    bottom->setEnd(0, int(h * 0.95));
    scene->addControlPoint(bottom, 0, at(0.5, 0.88));
    scene->addBitmapFromPixmap(samplePicture(int(w * 0.12), int(h * 0.16), true), int(w * 0.22), int(h * 0.55));
    // Both sides come from the width, which keeps the star square: 268 x 268 on a panel 1920 wide,
    // since 268.8 is cut off. The ellipse above uses width and height and is 230 x 192 on 1920 x
    // 1200.
    scene->addBitmapFromPixmap(samplePicture(int(w * 0.14), int(w * 0.14), false), int(w * 0.62), int(h * 0.5));
    scene->setViewWarp(true);
    // Drops whatever the additions have left selected, so that exactly one bitmap and one point
    // are picked next.
    scene->clearSelection();
    scene->deselectBitmaps();
    scene->selectBitmap(1);
    scene->selectControlPoint(left, 0);
    scene->redrawMask();
    // Comes last, so Undo cannot take the sample apart step by step.
    view->history().clear();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("theme"), QStringLiteral("Theme 0 (dark), 1 (light) or 2 (base)."),
                      QStringLiteral("n"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("panel"), QStringLiteral("Panel 0 (1920x1080), 1 (1920x1200), 2 (3840x2160)."),
                      QStringLiteral("n"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("sample"), QStringLiteral("Start from a sample mask.")});
    parser.addOption({QStringLiteral("grab"), QStringLiteral("Save a screenshot and quit."), QStringLiteral("file")});
    parser.process(app);
    // Clamped because the panel value indexes kPanels: 7 becomes 2 and -1 becomes 0. Text that is
    // not a number is read as 0.
    const int theme = qBound(0, parser.value(QStringLiteral("theme")).toInt(), 2);
    const int panelIndex = qBound(0, parser.value(QStringLiteral("panel")).toInt(), 2);
    app.setStyleSheet(Theme::readStyleSheet(theme));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Mask scene"));
    auto *layout = new QVBoxLayout(&window);
    auto *tools = new QHBoxLayout();
    layout->addLayout(tools);
    auto *view = new DemoMaskView(kPanels[panelIndex], &window);
    layout->addWidget(view, 1);
    auto *status = new QLabel(&window);
    layout->addWidget(status);
    view->setStatusLabel(status);
    MaskScene *scene = view->scene();
    scene->setTheme(theme);

    auto *panelBox = new QComboBox(&window);
    for (const QSize &p : kPanels)
        panelBox->addItem(QStringLiteral("%1 x %2").arg(p.width()).arg(p.height()));
    // Set before the box is connected further down, so the start value does not trigger a panel
    // change. The theme box is handled the same way.
    panelBox->setCurrentIndex(panelIndex);
    tools->addWidget(panelBox);
    auto *themeBox = new QComboBox(&window);
    themeBox->addItems({QStringLiteral("Dark"), QStringLiteral("Light"), QStringLiteral("Base")});
    themeBox->setCurrentIndex(theme);
    tools->addWidget(themeBox);
    QComboBox *lineTypes[4];
    for (int side = 0; side < 4; ++side) {
        tools->addWidget(new QLabel(QString::fromLatin1(kSides[side]), &window));
        lineTypes[side] = new QComboBox(&window);
        // The entry's index is stored as the line type itself, so this order must match the values
        // of Masking::Linear, Nature and Bezier.
        lineTypes[side]->addItems({QStringLiteral("Linear"), QStringLiteral("Nature"), QStringLiteral("Bezier")});
        tools->addWidget(lineTypes[side]);
        // Connected after the entries are added, as adding the first one already changes the
        // current index. side is captured by value because the handler runs long after the loop.
        // The setting is written first, so that updateLineType() finds the new type.
        QObject::connect(lineTypes[side], QOverload<int>::of(&QComboBox::currentIndexChanged), view,
                         [view, side](int type) {
                             view->maskSettings().edgeLineType[side] = type;
                             view->scene()->updateLineType(Masking::EdgeType(side));
                         });
    }
    auto *editPoints = new QCheckBox(QStringLiteral("Edit points"), &window);
    tools->addWidget(editPoints);
    const struct
    {
        const char *caption;
        std::function<void()> action;
    } buttons[] = {
        {"Undo", [view] { view->undo(); }},
        {"Redo", [view] { view->redo(); }},
        {"Import bitmap...",
         [view, &window] {
             const QString file = QFileDialog::getOpenFileName(&window, QStringLiteral("Import bitmap"), QString(),
                                                               QStringLiteral("Pictures (*.bmp *.png *.jpg)"));
             // An empty name means the dialog was cancelled. An undo step is recorded only after a
             // successful import.
             if (!file.isEmpty() && view->scene()->importBitmap(file))
                 view->record(MaskMemento::BitmapAdded);
         }},
        {"Rotate",
         [view] {
             // Taken before the turn, unlike an import, which is recorded once the bitmap is
             // there. Flip keeps the same order.
             view->record(MaskMemento::RotatedRight);
             view->scene()->rotateRight();
         }},
        {"Flip",
         [view] {
             view->record(MaskMemento::FlippedHori);
             view->scene()->flipHori();
         }},
        {"Reset",
         [view] {
             view->scene()->resetMasking();
             // The recorded steps belong to the mask that was just discarded, so a reset cannot be
             // undone.
             view->history().clear();
         }},
    };
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption), &window);
        // The handler keeps its own copy of the action and does not depend on the loop's
        // reference.
        const std::function<void()> action = b.action;
        QObject::connect(button, &QPushButton::clicked, view, [action] { action(); });
        tools->addWidget(button);
    }
    tools->addStretch(1);

    QObject::connect(editPoints, &QCheckBox::toggled, view, [scene](bool on) { scene->setEditPoints(on); });
    QObject::connect(panelBox, QOverload<int>::of(&QComboBox::currentIndexChanged), view, [view](int i) {
        view->scene()->setPanelSize(kPanels[i]);
        // The recorded steps were made for the former panel size and are dropped with it.
        view->history().clear();
    });
    QObject::connect(themeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), view, [&app, scene](int t) {
        app.setStyleSheet(Theme::readStyleSheet(t));
        scene->setTheme(t);
    });

    window.resize(1280, 800);
    window.show();
    // Lets the first resize reach the view's event filter, which sets the scene rectangle.
    // buildSample() maps panel points to the scene and needs that size to be in place.
    QApplication::processEvents();
    if (parser.isSet(QStringLiteral("sample"))) {
        // Goes through the check box, so that it shows the state the scene is in.
        editPoints->setChecked(true);
        buildSample(view, lineTypes);
    }
    if (parser.isSet(QStringLiteral("grab"))) {
        const QString file = parser.value(QStringLiteral("grab"));
        // Fires once the event loop runs, which leaves the window 300 ms to draw itself, and then
        // ends the loop. file is captured by value because it goes out of scope with this block,
        // before the timer fires; window and app last until main() returns.
        QTimer::singleShot(300, &window, [&window, file, &app] {
            window.grab().save(file);
            app.quit();
        });
    }
    return app.exec();
}
