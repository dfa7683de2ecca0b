#pragma once

#include "customwarp/CustomWarp.h"
#include "customwarp/CustomWarpItem.h"
#include "warp/mesh/MeshTypes.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVector4D>
#include <QWidget>

#include <functional>

class CellGridFit;
class CustomWarpViewHost;
class QFrame;
class QGridLayout;
class QPushButton;
class QScrollArea;
class QToolButton;
class WarpSlotSequence;
struct ProjectorGroupGrid;

// What the two custom-warp views of the geometry task share: the relays of
// the custom warp panel's editing requests to the view's current editor, the
// keyboard move distances, the signals the main window listens to, the
// wiring of every editor the view builds, the grid of a group's editors
// (empty cells, zoom, neighbour search with Ctrl+Shift and the arrow keys),
// the keyboard help, the themed tool bar and the warp slot sequence with its
// group read and write (WarpSlotSequence).
//
// A relay acts only while the view is visible and has a current editor, so
// the panel always drives the editor of the view that is shown.
class CustomWarpView : public QWidget
{
    Q_OBJECT
public:
    CustomWarpView(CustomWarpViewHost *host, const CustomWarpParts &parts, QWidget *parent);
    ~CustomWarpView() override;

    // The editor the relays act on; none by default.
    virtual CustomWarpItem *currentEditor() const { return nullptr; }

    // Warp reads and writes of every projector of the view (group) or of
    // one; they return at once and `then` runs when they are over
    // (WarpSlotSequence). None by default.
    virtual void downloadWarps(bool readBack, const std::function<void()> &then = {});
    virtual void downloadWarp(QString ip, const std::function<void()> &then = {});
    virtual void uploadWarps(const std::function<void()> &then = {});
    virtual void uploadWarp(QString ip, const std::function<void()> &then = {});
    // The warps of these projectors only (those with changes not written),
    // one after the other with one summary.
    virtual void uploadWarpsOf(const QStringList &ips, const std::function<void()> &then = {});

    // The editors of the view in creation order (removed ones are null).
    QList<QPointer<CustomWarpItem>> editors() const { return mEditors; }
    // With an empty address, or no editors, the current editor; otherwise
    // the first editor of that address, or none.
    virtual CustomWarpItem *findEditor(const QString &ip) const;
    // The projector of an address has a new name: its editors' titles show it.
    void renameProjector(const QString &ip, const QString &name);
    // The editor placed first in a cell of the grid; none for an empty cell
    // or a cell outside the grid.
    CustomWarpItem *editorAt(int column, int row) const;
    // The editor next to the current one in a direction (WarpViewRules::Direction).
    CustomWarpItem *findNeighbour(int direction) const;
    // An edit of one of the view's editors is on its way to the project
    // (CustomWarpItem::editOnItsWay).
    bool editsOnTheirWay() const;
    // Runs `then` once no edit of these views' editors is on its way to the
    // project (at once when none is): loading the project's warps into
    // editors before would drop such an edit, and its play's end would then
    // store the older warp. The play's own time limits end a stuck one; the
    // wait gives up after a minute all the same. Nothing runs once `context`
    // is gone.
    static void whenEditsStored(QObject *context, const QList<QPointer<CustomWarpView>> &views,
                                const std::function<void()> &then);
    int gridColumns() const { return mGridColumns; }
    int gridRows() const { return mGridRows; }
    QSize cellSize() const { return mCellSize; }
    int theme() const { return mTheme; }
    WarpSlotSequence *sequence() const { return mSequence; }
    // The text of the keyboard help with the current move steps.
    QString keyboardHelpText() const;
    // Sends the warp of the editor of an address (for an empty address the
    // current editor; for an unknown one too) to the masking views; without
    // an editor the default warp (sigSetDefWarpParm).
    void emitWarpParams(const QString &ip = QString());

    // Status-bar text of a finished editor sequence ("send", "play",
    // "receive", "clear", "long"); failures start with "Error".
    static QString sequenceOutcome(const QString &sequence, bool ok);
    // The box text of a failed write or read of a projector: what failed
    // where, why, and what the user can do.
    static QString failureText(bool write, const QString &ip, const QString &why, const QString &advice);
    // The same for an editor's sequence of its own ("send", "play",
    // "receive", "clear", "long"): what failed on which projector.
    static QString sequenceFailureText(const QString &sequence, const QString &ip, const QString &why,
                                       const QString &advice);

    double distance1() const { return mDistance1; }
    double distance2() const { return mDistance2; }
    double distance3() const { return mDistance3; }

public slots:
    void slotWarpSlotChanged(CustomWarp::WarpSlot slot, QString sObjName, bool runCmd, bool openFile);
    void slotResetWarp();
    void slotPlayWarpFile();
    void slotUploadWarpFile(CustomWarp::WarpSlot slot);
    void slotDeleteWarpFile(CustomWarp::WarpSlot slot);
    void slotGridX_valueChanged(int v);
    void slotGridY_valueChanged(int v);
    void slotScreenType_currentIndexChanged(int index);
    void slotSymmetric_currentIndexChanged(int index);
    void slotSnapMode_currentIndexChanged(int index);
    void slotSpreadMode_currentIndexChanged(int index);
    void slotResetMesh();
    void slotNodeColor(QColor color);
    void slotNodeBorder(QColor color);
    void slotSelectedNode(QColor color);
    void slotSelectedBorder(QColor color);
    void slotLineColor(QColor color);
    void slotUpdateMesh();
    void slotOpenProject1(QString fileName);
    void slotSaveProject();
    void slotSaveProjectAs();
    void slotDistanceChanged(double v);
    void slotDistance2Changed(double v);
    void slotDistance3Changed(double v);
    // An editor's warp changed: it goes on to the masking page while that
    // shows the warp grid over its mask.
    void slotWarpParamChanged();
    void slotEnableWarpControls(bool enabled) { emit sigEnableWarpControls(enabled); }
    void slotCustWarpItemSelected(QString ip) { emit sigCustWarpItemSelected(ip); }
    void slotCancelWarp();

protected slots:
    // The forms' group buttons (connected by name).
    void on_toolButton_GroupRead_clicked() { emit sigCustomWarp_ReadGropu_clicked(); }
    void on_toolButton_GroupWrite_clicked() { emit sigCustomWarp_WriteGropu_clicked(); }

signals:
    void sigCustWarpItemSelected(QString sIP);
    void sigEnableWarpControls(bool enabled);
    void sigCusomWarpMainRefreshed();
    void sigFullScreen(bool enabled);
    void sigCustomWarp_ReadGropu_clicked();
    void sigCustomWarp_WriteGropu_clicked();
    void sigChangeViewMode();
    void sigSetWarpParm(QString prjIP, ScreenType screenType, QSize dimension, QSize grid,
                        QList<QVector4D> &correctionList);
    void sigSetDefWarpParm();
    // The current editor's grid size and modes, for the custom warp panel.
    void sigSetGridSizeControl(int rows, int cols);
    void sigSetScreenTypeControl(ScreenType screenType);
    void sigSetSymmetricByControl(int index);
    void sigSetSnapModeControl(int index);
    void sigSetSpreadModeControl(int index);

protected:
    // The tool bar and grid of the view's form.
    struct Chrome
    {
        QFrame *menu = nullptr;
        QToolButton *hit = nullptr;
        QToolButton *fullscreen = nullptr;
        QToolButton *groupRead = nullptr;
        QToolButton *groupWrite = nullptr;
        QScrollArea *scroll = nullptr;
        QGridLayout *grid = nullptr;
    };
    // The parts of a view's form (both forms name them alike).
    template <typename Form>
    static Chrome chromeOf(Form *ui)
    {
        Chrome c;
        c.menu = ui->frame_Menu;
        c.hit = ui->toolButton_Hit;
        c.fullscreen = ui->toolButton_Fullscreen;
        c.groupRead = ui->toolButton_GroupRead;
        c.groupWrite = ui->toolButton_GroupWrite;
        c.scroll = ui->scrollArea;
        c.grid = ui->gridLayout;
        return c;
    }
    // Takes the form's parts: the keyboard help over the help button, Ctrl
    // and the wheel over the grid; the group buttons get their pictures.
    void setChrome(const Chrome &chrome);
    // Makes the warp slot sequence of the view.
    void createSequence(bool singleView);

    // Connects an editor the view built: its selection, its control
    // enabling, its grid size and modes and its "needs write" reports; hands
    // it the move distances.
    void attachEditor(CustomWarpItem *editor);
    // The current editor while the view is shown; null otherwise.
    CustomWarpItem *actingEditor() const;

    // A new editor of a projector, as every view makes them: bound to the
    // projector (its panel too) and named after it. It holds no warp yet: an
    // editor that is shown is given the flat warp of its panel until a
    // stored warp is loaded (slotGenIdentityWarp); a hidden one holds only
    // what the project stores, so that it never writes a warp nobody saw.
    CustomWarpItem *newEditor(QWidget *parent, const QString &ip, const QString &name = QString());
    // An editor of the grid: its cell, its wiring, its place in the grid
    // (when column and row are 0 or more) and in the editor list.
    void addEditor(CustomWarpItem *editor, int column, int row);
    // A cell without projector: a label of the cell size with a plain border.
    void addEmptyCell(int column, int row);
    // Every empty cell of the group's size gets an empty cell.
    void fillEmptyCells();
    // Takes the group's size from its grid, when its file gave one.
    void takeGridSize(const ProjectorGroupGrid &grid);
    // Removes every widget of the grid (deleted later) and empties the editor list.
    void clearGrid();
    // Gives every widget of the grid the cell size.
    void applyCellSize();
    // Grows or shrinks the cells for a wheel turn.
    void zoom(int angleDelta);
    void setCellSize(const QSize &size) { mCellSize = size; }
    // From now on the cells shrink from `base` as far as the view's width
    // needs (and grow back to it), until the user zooms them (CellGridFit).
    void fitCellsToView(const QSize &base);
    // Fits the cells again once the grid was rebuilt.
    void refitCells();
    void setGridSize(int columns, int rows)
    {
        mGridColumns = columns;
        mGridRows = rows;
    }

    // Themed pictures of the tool bar.
    void updateHitIcon();
    void updateFullscreenIcon();
    void updateGroupButtons();

    // Sends the warp of an editor (or the current one) to the masking views;
    // without either the default warp.
    void sendWarpParams(CustomWarpItem *editor);
    // A read or write of the view's sequence is over: what went wrong is said.
    void sayTransferEnd(int kind, bool group);
    // A box (not waited for) over the window; a notice closes by itself.
    void showProblem(const QString &text);
    void showNotice(const QString &text);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    CustomWarpViewHost *mHost;
    CustomWarpParts mParts;
    Chrome mChrome;
    int mTheme = 2;
    QList<QPointer<CustomWarpItem>> mEditors;
    WarpSlotSequence *mSequence = nullptr;

private:
    QSize mCellSize{640, 420};
    CellGridFit *mFit = nullptr;
    int mGridColumns = 0;
    int mGridRows = 0;
    double mDistance1 = 1.0;
    double mDistance2 = 10.0;
    double mDistance3 = 0.1;
};
