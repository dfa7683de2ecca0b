// The result page: the pictures the projectors show of a result (the check
// pictures of every projector, one projector's adjust picture, the grids
// with the target corners, the plain grid), the blending-area switch, and
// the hand corrections: the adjust mode, node and pattern lists, the arrow
// buttons, keys and mouse on the camera view, and the new mapping after a
// corner moved.
#include "calibration/CameraMainWidget.h"
#include "common/ProgramDefaults.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/FineTuning.h"
#include "calibration/ResultDrawing.h"
#include "detection/Tiling.h"
#include "log/QsLog.h"
#include "widgets/CMsgBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

namespace {

const char *const kUnreachable = QT_TRANSLATE_NOOP("CameraMainWidget", "Unable to reach target location");
const char *const kUnreachableThe = QT_TRANSLATE_NOOP("CameraMainWidget", "Unable to reach the target location");

} // namespace

// ---- Pattern windows -------------------------------------------------------

int CameraMainWidget::patternWindowOf(int projector) const
{
    return mOutputIndices.value(projector, -1);
}

bool CameraMainWidget::windowPerProjector() const
{
    return mOutputIndices.size() == mCalibIPs.size();
}

void CameraMainWidget::showOnPatternWindow(int windowIndex, const cv::Mat &bgr, QSize windowSize)
{
    if (bgr.empty())
        return;
    mPatternImage = CameraFrameView::toImage(bgr);
    if (windowIndex < 0 || windowIndex >= mPatternWindows.size() || !mPatternWindows.at(windowIndex))
        return;
    QLabel *window = mPatternWindows.at(windowIndex);
    window->resize(windowSize);
    window->setPixmap(QPixmap::fromImage(mPatternImage));
    window->update();
}

void CameraMainWidget::drawProjectionPreview()
{
    logStep(QStringLiteral("$S00032 - Start to draw the output of test pattern."));
    const bool allMode = ui->comboBox_AdjustMode->currentIndex() <= 0;
    for (int p = 0; p < mProjectorNodes.size(); ++p) {
        ResultDrawing::Preview preview;
        preview.nodes = mProjectorNodes.at(p);
        preview.blend = mBlendingAreas.value(p);
        preview.panelWidth = mProjectorPanelWidth;
        preview.panelHeight = mProjectorPanelHeight;
        preview.pattern = ui->comboBox_FineTuneTSP->currentIndex();
        preview.projectorIndex = p;
        preview.showBlending = ui->checkBox_ShowBlendingArea->isChecked();
        cv::Mat picture = ResultDrawing::projectionPreview(preview);
        if (picture.empty()) {
            QLOG_DEBUG() << "[CameraMainWidget] drawProjectionPreview: no complete result for projector" << p;
            continue;
        }
        ResultDrawing::drawLayoutCorners(picture, preview.nodes, mCellPositions.value(p, QPoint(-1, -1)), mLayoutRows,
                                         mLayoutCols, allMode ? mSelectedCornerY : 99,
                                         allMode ? mSelectedCornerX : 99);
        showOnPatternWindow(patternWindowOf(p), picture, Defaults::PanelSize);
    }
    logStep(QStringLiteral("$S00032 - Finish to draw the output of test pattern."));
}

void CameraMainWidget::drawGridOverlay(int width, int height)
{
    const cv::Mat picture = ResultDrawing::gridOverlay(width, height);
    for (int w = 0; w < mPatternWindows.size(); ++w)
        showOnPatternWindow(w, picture, QSize(width, height));
}

void CameraMainWidget::drawAdjustView()
{
    if (!windowPerProjector())
        return;
    const int p = ui->comboBox_AdjustMode->currentIndex() - 1;
    QLOG_DEBUG() << "x :" << p;
    if (p < 0 || p >= mProjectorNodes.size())
        return;
    ResultDrawing::Adjust a;
    a.method = ui->comboBox_Method->currentIndex();
    a.preview.nodes = mProjectorNodes.at(p);
    a.preview.blend = mBlendingAreas.value(p);
    a.preview.panelWidth = mProjectorPanelWidth;
    a.preview.panelHeight = mProjectorPanelHeight;
    a.preview.pattern = ui->comboBox_FineTuneTSP->currentIndex();
    a.preview.projectorIndex = p;
    a.preview.showBlending = ui->checkBox_ShowBlendingArea->isChecked();
    a.chosenRow = mSingleYindex;
    a.chosenColumn = mSingleXindex;
    showOnPatternWindow(patternWindowOf(p), ResultDrawing::adjustView(a), Defaults::PanelSize);
}

void CameraMainWidget::drawNodeOverlay(int width, int height)
{
    Q_UNUSED(width);
    Q_UNUSED(height);
    const int rows = mTargetCorners.size();
    const int columns = rows > 0 ? mTargetCorners.first().size() : 0;
    for (int q = 0; q < mProjectorNodes.size(); ++q)
        showOnPatternWindow(patternWindowOf(q),
                            ResultDrawing::nodeOverlay(mProjectorNodes.at(q), rows, columns, mSelectedCornerY,
                                                       mSelectedCornerX),
                            Defaults::PanelSize);
}

void CameraMainWidget::on_checkBox_ShowBlendingArea_clicked(bool checked)
{
    if (ui->comboBox_Method->currentIndex() != 1)
        return;
    if (mDisplayGeometry.size() == mCalibIPs.size()) {
        drawProjectionPreview();
        return;
    }
    for (const QString &ip : qAsConst(mCalibIPs))
        sendEdgeBlend(ip, checked ? 1 : 0);
    if (checked)
        return;
    const int d = mStepDelayMs;
    after(2000, [this] { restoreWhiteLevels(SideLeft); });
    after(d + 2700, [this] { restoreWhiteLevels(SideRight); });
    after(2 * d + 3400, [this] { restoreWhiteLevels(SideTop); });
    after(3 * d + 4100, [this] { restoreWhiteLevels(SideBottom); });
    after(5500, [this] {
        for (const QString &ip : qAsConst(mProjectorIPs))
            sendEdgeBlendAlignPattern(ip, 1);
    });
}

// ---- Fine-tuning controls ----------------------------------------------------

void CameraMainWidget::on_comboBox_AdjustMode_currentIndexChanged(int index)
{
    const bool alignment = ui->comboBox_Method->currentIndex() == 1;
    if (index != 0) {
        mSingleXindex = mSingleYindex = 999;
        {
            const QSignalBlocker block(ui->comboBox_Node);
            ui->comboBox_Node->clear();
            ui->comboBox_Node->addItems(FineTuning::nodeEntries());
        }
        if (alignment)
            ui->frame_Blending->hide();
        drawAdjustView();
        mPointSelected = true;
        return;
    }
    if (!alignment)
        return;
    ui->frame_Blending->show();
    {
        const QSignalBlocker block(ui->comboBox_Node);
        ui->comboBox_Node->clear();
        ui->comboBox_Node->addItems(mFormNodeItems.mid(0, 5));
    }
    drawProjectionPreview();
}

void CameraMainWidget::on_comboBox_FineTuneTSP_currentIndexChanged(int index)
{
    Q_UNUSED(index);
    if (ui->comboBox_AdjustMode->currentIndex() == 0)
        drawProjectionPreview();
    else
        drawAdjustView();
}

void CameraMainWidget::on_comboBox_Node_currentIndexChanged(int index)
{
    if (ui->comboBox_AdjustMode->currentIndex() != 0) {
        if (index <= 0)
            return;
        int row = 0;
        int column = 0;
        if (!FineTuning::parseNodeEntry(ui->comboBox_Node->currentText(), &row, &column))
            return;
        mSingleYindex = row;
        mSingleXindex = column;
        drawAdjustView();
        return;
    }
    switch (index) {
    case 0:
        mSelectedCornerX = mSelectedCornerY = 99;
        mFineTuneReady = false;
        mPointSelected = false;
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        mSelectedCornerX = (index - 1) % 2;
        mSelectedCornerY = (index - 1) / 2;
        mFineTuneReady = true;
        mPointSelected = true;
        break;
    default:
        break;
    }
    if (mDisplayGeometry.size() != mCalibIPs.size())
        drawGridOverlay(Defaults::PanelWidth, Defaults::PanelHeight);
    else if (mMethod == 2)
        drawProjectionPreview();
    else
        drawNodeOverlay(Defaults::PanelWidth, Defaults::PanelHeight);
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
    const auto d = FineTuning::Direction(direction);
    const int mode = ui->comboBox_AdjustMode->currentIndex();
    if (mode >= 1) {
        const int p = mode - 1;
        const int r = mSingleYindex;
        const int c = mSingleXindex;
        if (r < 0 || r > 8 || c < 0 || c > 8 || p >= mProjectorNodes.size() || p >= mNodeOffsets.size()
            || r >= mProjectorNodes.at(p).size() || c >= mProjectorNodes.at(p).at(r).size()
            || int(mNodeOffsets.at(p).size()) <= r * 9 + c)
            return;
        cv::Point2f &node = mProjectorNodes[p][r][c];
        node = FineTuning::moveNode(node, d, float(step));
        const cv::Point2f offset =
            FineTuning::nodeOffset(node, mReferenceNodes.value(r).value(c, cv::Point2f(240.f * c, 150.f * r)));
        QPair<float, float> &stored = mNodeOffsets[p][size_t(r * 9 + c)];
        if (d == FineTuning::Up || d == FineTuning::Down)
            stored.second = offset.y;
        else
            stored.first = offset.x;
        drawAdjustView();
        return;
    }
    if (mSelectedCornerY < 0 || mSelectedCornerY >= mTargetCorners.size() || mSelectedCornerX < 0
        || mSelectedCornerX >= mTargetCorners.at(mSelectedCornerY).size())
        return;
    cv::Point2f &corner = mTargetCorners[mSelectedCornerY][mSelectedCornerX];
    const cv::Point2f old = corner;
    corner = FineTuning::moveCorner(corner, d, float(step));
    moveAdjustPoint(old.x, old.y);
}

void CameraMainWidget::fineTuneWarning(const QString &code, const QString &sentence)
{
    mMsgBox = new CMsgBox(this);
    mMsgBox->setAttribute(Qt::WA_DeleteOnClose);
    mMsgBox->setUp(tr("Warning"), code + sentence, QDialogButtonBox::Ok, QSize(300, 140));
    mMsgBox->setModal(true);
    mMsgBox->exec();
}

// ---- The new mapping after a corner moved ------------------------------------

void CameraMainWidget::moveAdjustPoint(double oldX, double oldY)
{
    recomputeCorner(CornerButton, oldX, oldY);
}

// Maps the target area of the moved corner into every projector again.
// A projector that cannot reach its part puts the corner back and leaves
// every grid as it was.
bool CameraMainWidget::recomputeCorner(CornerMove move, double oldX, double oldY)
{
    const bool stacking = mMethod == 4;
    if (!stacking && mMethod != 2)
        return true;
    if (mTargetCorners.size() < 2 || mTargetCorners.at(0).size() < 2 || mTargetCorners.at(1).size() < 2)
        return false;
    if (mReferenceNodes.isEmpty())
        mReferenceNodes = Detection::referenceNodes(9, Defaults::PanelWidth, Defaults::PanelHeight);
    const cv::Point2f lt = mTargetCorners[0][0];
    const cv::Point2f rt = mTargetCorners[0][1];
    const cv::Point2f lb = mTargetCorners[1][0];
    const cv::Point2f rb = mTargetCorners[1][1];
    const QList<Detection::PointMap> oldTargets = mTargetGrids;
    const QList<QStringList> oldAreas = mBlendingAreas;
    auto putBack = [&] {
        if (mSelectedCornerY >= 0 && mSelectedCornerY < 2 && mSelectedCornerX >= 0 && mSelectedCornerX < 2)
            mTargetCorners[mSelectedCornerY][mSelectedCornerX] = cv::Point2f(float(oldX), float(oldY));
        mTargetGrids = oldTargets;
        mBlendingAreas = oldAreas;
    };
    // What a refusal says, by the move and the method.
    QString code;
    QString sentence = tr(kUnreachableThe);
    if (move == CornerButton) {
        code = QStringLiteral("#S00015 - ");
        sentence = tr(kUnreachable);
    } else if (stacking) {
        code = move == CornerDrag ? QStringLiteral("#S00012 - ") : QStringLiteral("#S00009 - ");
        if (move == CornerRelease)
            sentence = tr(kUnreachable);
    } else {
        code = move == CornerDrag ? QStringLiteral("#S00013 - ") : QStringLiteral("#S00010 - ");
    }
    auto refuse = [&](const QString &why) {
        putBack();
        fineTuneWarning(why, sentence);
        if (move == CornerRelease && stacking)
            return false;
        if (move == CornerButton) {
            if (!stacking) {
                ui->pushButton_Next->setEnabled(true);
                ui->pushButton_Back->setEnabled(true);
            }
            return false;
        }
        if (move == CornerDrag && !stacking)
            ui->pushButton_Next->setEnabled(true);
        else
            ui->pushButton_Next->setVisible(true);
        ui->pushButton_Back->setEnabled(true);
        return false;
    };

    int count = mCalibIPs.size();
    if (stacking) {
        mTargetGrids.clear();
        for (int i = 0; i < mCalibIPs.size(); ++i)
            mTargetGrids << Detection::subdivideQuad(lt, rt, lb, rb);
        if (move == CornerDrag)
            count = mProjectorIPs.size();
    } else {
        const Detection::BlendingArea area =
            Detection::computeBlendingArea(mLayoutRows, mLayoutCols, lt, lb, rt, rb, mBlendingWidth, mBlendingHeight,
                                           mTileCells, mCalibIPs, mDisplayGeometry.size() == mCalibIPs.size());
        mBlendingAreas = area.labels;
        mTargetGrids = area.targetGrids;
        ui->Slider_BlendingH->setValue(mBlendingWidth);
        ui->spinBox_BlendingH->setValue(mBlendingWidth);
        ui->Slider_BlendingV->setValue(mBlendingHeight);
        ui->spinBox_BlendingV->setValue(mBlendingHeight);
        // A target area that no longer splits into one part per projector
        // reaches none of them: the corner goes back.
        if (mTargetGrids.size() != mProjectorIPs.size()) {
            const QString why = move == CornerDrag ? QStringLiteral("#S00014 - ") : QStringLiteral("#S00011 - ");
            return refuse(why);
        }
        if (move != CornerRelease)
            count = mProjectorIPs.size();
    }

    const FineTuning::Remap remap =
        FineTuning::remapProjectors(mCameraMaps, mProjectorMaps, mTargetGrids, count, mReferenceNodes);
    if (!remap.ok)
        return refuse(code);
    mProjectorNodes = remap.mapping.projectorNodes;
    mNodeOffsets = remap.mapping.offsets;
    mNodeCells = remap.mapping.cells;

    // Warp files for the projectors the PC does not feed one by one.
    const bool filesNeeded = move != CornerDrag
                             && (stacking ? (move == CornerRelease || mDisplayGeometry.size() != mCalibIPs.size())
                                          : mOutputIndices.size() != mCalibIPs.size());
    if (filesNeeded) {
        mWarpFiles.clear();
        for (int i = 0; i < count; ++i) {
            if (!writeWarpFileFor(i)) {
                fineTuneWarning(QStringLiteral("#S00022 - "), tr("The warp file can not be written") + QStringLiteral(": ")
                                                                  + mWarpWriteError);
                return false;
            }
        }
    }

    if (stacking) {
        if (move == CornerDrag) {
            if (mProjectorIPs.size() == 2 && mDisplayGeometry.size() == mProjectorIPs.size())
                drawNodeOverlay(Defaults::PanelWidth, Defaults::PanelHeight);
        } else if (count == mProjectorIPs.size() && mDisplayGeometry.size() == mProjectorIPs.size()) {
            drawNodeOverlay(Defaults::PanelWidth, Defaults::PanelHeight);
        } else if (move != CornerRelease || count == mProjectorIPs.size()) {
            drawGridOverlay(Defaults::PanelWidth, Defaults::PanelHeight);
            startResultUpload();
        }
        return true;
    }
    if (mDisplayGeometry.size() == (move == CornerRelease ? mCalibIPs.size() : mProjectorIPs.size())) {
        drawProjectionPreview();
    } else if (move != CornerDrag) {
        after(int(mCalibIPs.size() / 2) * 1000, [this] { emit sig_TilingResult(); });
    }
    return true;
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
        ui->frame_Steps->setVisible(!ui->pushButton_Export->isHidden() || !ui->pushButton_Back->isHidden()
                                    || !ui->pushButton_Next->isHidden());
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == ui->comboBox_Cam) {
            const QSignalBlocker block(ui->comboBox_Cam);
            refreshCameraList();
        } else if (watched == ui->comboBox_ProjectorGroup) {
            refreshProjectorGroups();
        }
    }
    // Keys pressed on the node list count as keys on the camera view.
    const bool view = watched == ui->label_CamView || watched == ui->comboBox_Node;
    if (view && mFineTuneReady && ui->stackedWidget_Calibration->currentIndex() == PageResult) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            fineTuneKey(static_cast<QKeyEvent *>(event), event->type() == QEvent::KeyPress);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            if (ui->comboBox_AdjustMode->currentIndex() == 0 && watched == ui->label_CamView)
                fineTuneMouse(static_cast<QMouseEvent *>(event));
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Shift chooses, Ctrl moves, Alt makes the step a tenth; the arrows act.
void CameraMainWidget::fineTuneKey(QKeyEvent *event, bool press)
{
    const bool nodeMode = ui->comboBox_AdjustMode->currentIndex() != 0;
    if (nodeMode) {
        if (mSingleXindex < 0 || mSingleXindex > 8 || mSingleYindex < 0 || mSingleYindex > 8 || !mPointSelected)
            return;
    } else if (!mPointSelected || mCornerDragging) {
        return;
    }
    const int key = event->key();
    if (!press) {
        if (key == Qt::Key_Shift)
            mKeySelectMode = false;
        else if (key == Qt::Key_Control)
            mKeyMoveMode = false;
        else if (key == Qt::Key_Alt)
            mKeyFineStep = false;
        return;
    }
    if (key == Qt::Key_Control) {
        mKeyMoveMode = true;
        mKeySelectMode = false;
    } else if (key == Qt::Key_Alt) {
        mKeyFineStep = true;
        mKeySelectMode = false;
    } else if (key == Qt::Key_Shift) {
        mKeySelectMode = true;
        mKeyFineStep = false;
        mKeyMoveMode = false;
    }
    double step = ui->spinBox_step->value();
    if (mKeyFineStep)
        step *= 0.1;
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

    if (mKeyMoveMode) {
        if (direction >= 0)
            nudge(direction, step);
        return;
    }
    if (!mKeySelectMode)
        return;
    const int last = nodeMode ? 8 : 1;
    int &row = nodeMode ? mSingleYindex : mSelectedCornerY;
    int &column = nodeMode ? mSingleXindex : mSelectedCornerX;
    if (nodeMode) {
        QLOG_DEBUG() << "2-SingleYindex: " << row << "2-SingleXindex: " << column
                     << "2-1+SingleYindex*9+SingleXindex: " << 1 + row * 9 + column;
    }
    if (direction == FineTuning::Up)
        row = qMax(0, row - 1);
    else if (direction == FineTuning::Down)
        row = qMin(last, row + 1);
    else if (direction == FineTuning::Left)
        column = qMax(0, column - 1);
    else if (direction == FineTuning::Right)
        column = qMin(last, column + 1);
    if (nodeMode) {
        const int entry = 1 + row * 9 + column;
        if (entry < ui->comboBox_Node->count()) {
            const QSignalBlocker block(ui->comboBox_Node);
            ui->comboBox_Node->setCurrentIndex(entry);
        }
        QLOG_DEBUG() << "1-SingleYindex: " << row << "1----------------------------SingleXindex: " << column;
        drawAdjustView();
    } else {
        ui->comboBox_Node->setCurrentIndex(FineTuning::cornerEntry(row, column));
    }
}

void CameraMainWidget::fineTuneMouse(QMouseEvent *event)
{
    const QSize picture = cameraFrame.empty() ? QSize(FineTuning::PictureWidth, FineTuning::PictureHeight)
                                               : QSize(cameraFrame.cols, cameraFrame.rows);
    const cv::Point2f at = FineTuning::labelToPicture(ui->label_CamView->size(), picture, event->pos());
    if (event->type() == QEvent::MouseButtonPress) {
        if (event->button() != Qt::LeftButton)
            return;
        int row = 0;
        int column = 0;
        if (!FineTuning::hitCorner(mTargetCorners, at, &row, &column))
            return;
        mSelectedCornerX = column;
        mSelectedCornerY = row;
        mCornerDragging = true;
        mPointSelected = true;
        ui->comboBox_Node->setCurrentIndex(FineTuning::cornerEntry(row, column));
        if (mMethod == 4 && mDisplayGeometry.size() != mProjectorIPs.size())
            drawGridOverlay(Defaults::PanelWidth, Defaults::PanelHeight);
        return;
    }
    if (!mCornerDragging || ui->comboBox_Node->currentIndex() == 0 || mSelectedCornerY < 0 || mSelectedCornerY > 1
        || mSelectedCornerX < 0 || mSelectedCornerX > 1 || mTargetCorners.size() < 2)
        return;
    if (event->type() == QEvent::MouseButtonRelease) {
        if (event->button() != Qt::LeftButton)
            return;
        mCornerDragging = false;
    }
    cv::Point2f &corner = mTargetCorners[mSelectedCornerY][mSelectedCornerX];
    const cv::Point2f old = corner;
    corner = at;
    if (event->type() == QEvent::MouseMove) {
        if (mMethod == 4 || (mMethod == 2 && mDisplayGeometry.size() == mProjectorIPs.size()))
            recomputeCorner(CornerDrag, old.x, old.y);
        return;
    }
    recomputeCorner(CornerRelease, old.x, old.y);
}
