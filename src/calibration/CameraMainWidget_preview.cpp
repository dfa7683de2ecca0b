// The result page as the panel presents it: the blending-area switch, the
// adjust mode, node and pattern lists, the arrow buttons, keys and mouse on
// the camera view. The pictures and the new mapping after a corner moved
// are GeometryRun's.
#include "calibration/CameraMainWidget.h"
#include "common/ProgramDefaults.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/FineTuning.h"
#include "calibration/GeometryRun.h"
#include "detection/Tiling.h"
#include "log/QsLog.h"
#include "widgets/CMsgBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

// Turns the operator's lists, buttons, keys and mouse on the result page into a chosen node or
// corner, a moved point and a redrawn picture. Adjust mode 0 works on the four corners, a higher
// mode on a 9 by 9 node grid. The choice lives in GeometryRun::Choice, which the node list, keys
// and mouse write, while mFineTune says whether keys and mouse may act yet. Arrow buttons and keys
// meet in nudge; the mouse writes the corner itself. Either way recomputeCorner gets the corner's
// previous position and its verdict goes to afterCornerMove.
void CameraMainWidget::on_checkBox_ShowBlendingArea_clicked(bool checked)
{
    if (ui->comboBox_Method->currentIndex() != 1)
        return;
    const RunSetup &setup = mRun->setup();
    if (setup.displayGeometry.size() == setup.calibIPs.size()) {
        mRun->geometry().drawProjectionPreview();
        return;
    }
    for (const QString &ip : qAsConst(setup.calibIPs))
        mRun->sendEdgeBlend(ip, checked ? 1 : 0);
    if (checked)
        return;
    const int d = setup.stepDelayMs;
    CalibrationRun *run = mRun;
    // The sides are spaced by d + 700: with d = 500 they start at 2000, 3200, 4400 and 5600, so a
    // longer step delay stretches the gap between them.
    run->after(2000, [run] { run->restoreWhiteLevels(CalibrationRun::SideLeft); });
    run->after(d + 2700, [run] { run->restoreWhiteLevels(CalibrationRun::SideRight); });
    run->after(2 * d + 3400, [run] { run->restoreWhiteLevels(CalibrationRun::SideTop); });
    run->after(3 * d + 4100, [run] { run->restoreWhiteLevels(CalibrationRun::SideBottom); });
    run->after(5500, [run] {
        for (const QString &ip : qAsConst(run->setup().projectorIPs))
            run->sendEdgeBlendAlignPattern(ip, 1);
    });
}

// ---- Fine-tuning controls ----------------------------------------------------

void CameraMainWidget::on_comboBox_AdjustMode_currentIndexChanged(int index)
{
    GeometryRun &geometry = mRun->geometry();
    const bool alignment = ui->comboBox_Method->currentIndex() == 1;
    if (index != 0) {
        // 999 lies outside the 0 to 8 grid, so fineTuneKey ignores keys until a node is picked,
        // although pointSelected is set below.
        geometry.choice().nodeColumn = geometry.choice().nodeRow = 999;
        {
            const QSignalBlocker block(ui->comboBox_Node);
            ui->comboBox_Node->clear();
            ui->comboBox_Node->addItems(FineTuning::nodeEntries());
        }
        if (alignment)
            ui->frame_Blending->hide();
        geometry.drawAdjustView();
        mFineTune.pointSelected = true;
        return;
    }
    if (!alignment)
        return;
    ui->frame_Blending->show();
    {
        // Without the blocker, refilling the list would select entry 0 and run the node handler,
        // which clears the corner choice and the mFineTune flags.
        const QSignalBlocker block(ui->comboBox_Node);
        ui->comboBox_Node->clear();
        ui->comboBox_Node->addItems(mFormNodeItems.mid(0, 5));
    }
    geometry.drawProjectionPreview();
}

void CameraMainWidget::on_comboBox_FineTuneTSP_currentIndexChanged(int index)
{
    Q_UNUSED(index);
    if (ui->comboBox_AdjustMode->currentIndex() == 0)
        mRun->geometry().drawProjectionPreview();
    else
        mRun->geometry().drawAdjustView();
}

// The list has two meanings: in a node mode the entry's text names row and column, in corner mode
// the index itself does.
void CameraMainWidget::on_comboBox_Node_currentIndexChanged(int index)
{
    GeometryRun &geometry = mRun->geometry();
    GeometryRun::Choice &choice = geometry.choice();
    if (ui->comboBox_AdjustMode->currentIndex() != 0) {
        if (index <= 0)
            return;
        int row = 0;
        int column = 0;
        if (!FineTuning::parseNodeEntry(ui->comboBox_Node->currentText(), &row, &column))
            return;
        choice.nodeRow = row;
        choice.nodeColumn = column;
        geometry.drawAdjustView();
        return;
    }
    switch (index) {
    case 0:
        // 99 fails the bounds check in nudge, so the arrow buttons do nothing until a corner is
        // chosen; the cleared flags stop keys and mouse as well.
        choice.cornerColumn = choice.cornerRow = 99;
        mFineTune.ready = false;
        mFineTune.pointSelected = false;
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        // Entries run row by row over two columns: entry 3 gives column 2 % 2 = 0 and row 2 / 2 =
        // 1.
        choice.cornerColumn = (index - 1) % 2;
        choice.cornerRow = (index - 1) / 2;
        mFineTune.ready = true;
        mFineTune.pointSelected = true;
        break;
    default:
        break;
    }
    const RunSetup &setup = mRun->setup();
    if (setup.displayGeometry.size() != setup.calibIPs.size())
        geometry.drawGridOverlay(Defaults::PanelWidth, Defaults::PanelHeight);
    else if (setup.method == 2)
        geometry.drawProjectionPreview();
    else
        geometry.drawNodeOverlay();
}

void CameraMainWidget::on_pushbuttonUp_2_clicked()
{
    nudge(FineTuning::Up, ui->spinBox_step->value());
}

void CameraMainWidget::on_pushbuttonDown_2_clicked()
{
    nudge(FineTuning::Down, ui->spinBox_step->value());
}

void CameraMainWidget::on_pushbuttonLeft_2_clicked()
{
    nudge(FineTuning::Left, ui->spinBox_step->value());
}

void CameraMainWidget::on_pushbuttonRight_2_clicked()
{
    nudge(FineTuning::Right, ui->spinBox_step->value());
}

// One step of the chosen node (a projector chosen) or corner ("All").
void CameraMainWidget::nudge(int direction, double step)
{
    GeometryRun &geometry = mRun->geometry();
    const int mode = ui->comboBox_AdjustMode->currentIndex();
    if (mode >= 1) {
        // Mode 1 stands for index 0 because mode 0 is the corner mode.
        geometry.nudgeNode(mode - 1, direction, step);
        return;
    }
    const GeometryRun::Choice &choice = geometry.choice();
    QList<QList<cv::Point2f>> &corners = geometry.targetCorners();
    // The choice may still hold 99, and indexing a QList out of range is undefined, so nothing
    // moves without a real corner.
    if (choice.cornerRow < 0 || choice.cornerRow >= corners.size() || choice.cornerColumn < 0
        || choice.cornerColumn >= corners.at(choice.cornerRow).size())
        return;
    cv::Point2f &corner = corners[choice.cornerRow][choice.cornerColumn];
    // corner refers into GeometryRun's own list, so the old position must be copied before the
    // write; recomputeCorner takes it as x and y.
    const cv::Point2f old = corner;
    corner = FineTuning::moveCorner(corner, FineTuning::Direction(direction), float(step));
    afterCornerMove(GeometryRun::CornerButton, geometry.recomputeCorner(GeometryRun::CornerButton, old.x, old.y));
}

// A corner the run put back: the wizard's steps are the user's again.
void CameraMainWidget::afterCornerMove(GeometryRun::CornerMove move, GeometryRun::Remap remap)
{
    // Only a refusal gives buttons back. When stacking (method 4), just a refused drag reaches the
    // end; otherwise a button step, a drag and a release all restore Next and Back.
    if (remap != GeometryRun::Remap::Refused)
        return;
    const bool stacking = mRun->setup().method == 4;
    if (move == GeometryRun::CornerRelease && stacking)
        return;
    if (move == GeometryRun::CornerButton) {
        if (!stacking) {
            ui->pushButton_Next->setEnabled(true);
            ui->pushButton_Back->setEnabled(true);
        }
        return;
    }
    if (move == GeometryRun::CornerDrag && !stacking)
        ui->pushButton_Next->setEnabled(true);
    else
        ui->pushButton_Next->setVisible(true);
    ui->pushButton_Back->setEnabled(true);
}

// ---- Keys and mouse --------------------------------------------------------

bool CameraMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The main window raised (after a message, at the end of a step): the
    // pattern windows go back above it.
    if (event->type() == QEvent::ZOrderChange && mHost && watched == mHost->mainWidget()) {
        raisePatternWindows();
        return false;
    }
    // The step bar is shown only while it holds a button (a run hides
    // Back and Next and has its own Cancel).
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        && watched->parent() == ui->frame_Steps) {
        // isHidden is used because isVisible is also false while the parent bar is hidden, so a
        // bar once hidden could never be shown again by this test.
        ui->frame_Steps->setVisible(!ui->pushButton_Export->isHidden() || !ui->pushButton_Back->isHidden()
                                    || !ui->pushButton_Next->isHidden());
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == ui->comboBox_Cam) {
            // The filter sees the press before the combo box does, so the list is fresh when it
            // opens; blocked signals keep the refill from looking like a choice by the user.
            const QSignalBlocker block(ui->comboBox_Cam);
            refreshCameraList();
        } else if (watched == ui->comboBox_ProjectorGroup) {
            refreshProjectorGroups();
        }
    }
    // Keys pressed on the node list count as keys on the camera view.
    const bool view = watched == ui->label_CamView || watched == ui->comboBox_Node;
    if (view && mFineTune.ready && ui->stackedWidget_Calibration->currentIndex() == PageResult) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            fineTuneKey(static_cast<QKeyEvent *>(event), event->type() == QEvent::KeyPress);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            // The mouse only drags corners, and its position is read in label_CamView's
            // coordinates, so mouse events on the node list are left out.
            if (ui->comboBox_AdjustMode->currentIndex() == 0 && watched == ui->label_CamView)
                fineTuneMouse(static_cast<QMouseEvent *>(event));
            break;
        default:
            break;
        }
    }
    // The base filter returns false, so the widget still receives a key or mouse event that was
    // acted on here.
    return QWidget::eventFilter(watched, event);
}

// Shift chooses, Ctrl moves, Alt makes the step a tenth; the arrows act.
void CameraMainWidget::fineTuneKey(QKeyEvent *event, bool press)
{
    GeometryRun::Choice &choice = mRun->geometry().choice();
    const bool nodeMode = ui->comboBox_AdjustMode->currentIndex() != 0;
    if (nodeMode) {
        if (choice.nodeColumn < 0 || choice.nodeColumn > 8 || choice.nodeRow < 0 || choice.nodeRow > 8
            || !mFineTune.pointSelected)
            return;
    } else if (!mFineTune.pointSelected || mFineTune.cornerDragging) {
        // While the mouse drags a corner it owns the position, so keys wait for the release.
        return;
    }
    const int key = event->key();
    const FineTuneState::KeyResult what = mFineTune.key(key, press, ui->spinBox_step->value());
    if (what.action == FineTuneState::KeyAction::None)
        return;
    // -1 stays for a key that is no arrow: a move is then skipped and a choice leaves row and
    // column as they were.
    int direction = -1;
    switch (key) {
    case Qt::Key_Up:
        direction = FineTuning::Up;
        break;
    case Qt::Key_Down:
        direction = FineTuning::Down;
        break;
    case Qt::Key_Left:
        direction = FineTuning::Left;
        break;
    case Qt::Key_Right:
        direction = FineTuning::Right;
        break;
    default:
        break;
    }

    if (what.action == FineTuneState::KeyAction::Move) {
        if (direction >= 0)
            nudge(direction, what.step);
        return;
    }
    const int last = nodeMode ? 8 : 1;
    int &row = nodeMode ? choice.nodeRow : choice.cornerRow;
    int &column = nodeMode ? choice.nodeColumn : choice.cornerColumn;
    if (nodeMode) {
        QLOG_DEBUG() << "2-SingleYindex: " << row << "2-SingleXindex: " << column
                     << "2-1+SingleYindex*9+SingleXindex: " << 1 + row * 9 + column;
    }
    // The choice stops at the edge and does not wrap: Right from node column 8 gives min(8, 9) =
    // 8.
    if (direction == FineTuning::Up)
        row = qMax(0, row - 1);
    else if (direction == FineTuning::Down)
        row = qMin(last, row + 1);
    else if (direction == FineTuning::Left)
        column = qMax(0, column - 1);
    else if (direction == FineTuning::Right)
        column = qMin(last, column + 1);
    if (nodeMode) {
        // Nine nodes per row follow the leading entry: row 2, column 3 is entry 1 + 18 + 3 = 22.
        const int entry = 1 + row * 9 + column;
        if (entry < ui->comboBox_Node->count()) {
            const QSignalBlocker block(ui->comboBox_Node);
            ui->comboBox_Node->setCurrentIndex(entry);
        }
        QLOG_DEBUG() << "1-SingleYindex: " << row << "1----------------------------SingleXindex: " << column;
        mRun->geometry().drawAdjustView();
    } else {
        // Signals stay on here, so the node handler redraws the overlay. At an edge the index does
        // not change, so nothing is redrawn.
        ui->comboBox_Node->setCurrentIndex(FineTuning::cornerEntry(row, column));
    }
}

void CameraMainWidget::fineTuneMouse(QMouseEvent *event)
{
    GeometryRun &geometry = mRun->geometry();
    GeometryRun::Choice &choice = geometry.choice();
    QList<QList<cv::Point2f>> &corners = geometry.targetCorners();
    const RunSetup &setup = mRun->setup();
    const QSize picture = cameraFrame.empty() ? QSize(FineTuning::PictureWidth, FineTuning::PictureHeight)
                                               : QSize(cameraFrame.cols, cameraFrame.rows);
    // Corners are kept in picture pixels, so the label position is converted first; with no camera
    // frame yet the nominal picture size stands in.
    const cv::Point2f at = FineTuning::labelToPicture(ui->label_CamView->size(), picture, event->pos());
    if (event->type() == QEvent::MouseButtonPress) {
        if (event->button() != Qt::LeftButton)
            return;
        int row = 0;
        int column = 0;
        if (!FineTuning::hitCorner(corners, at, &row, &column))
            return;
        choice.cornerColumn = column;
        choice.cornerRow = row;
        mFineTune.cornerDragging = true;
        mFineTune.pointSelected = true;
        ui->comboBox_Node->setCurrentIndex(FineTuning::cornerEntry(row, column));
        if (setup.method == 4 && setup.displayGeometry.size() != setup.projectorIPs.size())
            geometry.drawGridOverlay(Defaults::PanelWidth, Defaults::PanelHeight);
        return;
    }
    // Moves and releases count only after a press caught a corner, and only for a choice inside
    // the 2 by 2 grid.
    if (!mFineTune.cornerDragging || ui->comboBox_Node->currentIndex() == 0 || choice.cornerRow < 0 || choice.cornerRow > 1
        || choice.cornerColumn < 0 || choice.cornerColumn > 1 || corners.size() < 2)
        return;
    if (event->type() == QEvent::MouseButtonRelease) {
        if (event->button() != Qt::LeftButton)
            return;
        mFineTune.cornerDragging = false;
    }
    cv::Point2f &corner = corners[choice.cornerRow][choice.cornerColumn];
    // old is the position before this event, not before the drag: after a move from x 100 to 110,
    // the next event starts from 110 unless the remap put the corner back.
    const cv::Point2f old = corner;
    corner = at;
    if (event->type() == QEvent::MouseMove) {
        // Each move stores the corner, but only stacking, or method 2 with a display geometry per
        // projector, remaps during the drag; otherwise the release does it.
        if (setup.method == 4 || (setup.method == 2 && setup.displayGeometry.size() == setup.projectorIPs.size()))
            afterCornerMove(GeometryRun::CornerDrag, geometry.recomputeCorner(GeometryRun::CornerDrag, old.x, old.y));
        return;
    }
    afterCornerMove(GeometryRun::CornerRelease, geometry.recomputeCorner(GeometryRun::CornerRelease, old.x, old.y));
}
