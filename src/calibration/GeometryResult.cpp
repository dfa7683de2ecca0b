// The result page of the geometry road: the pictures the projectors show of
// a result (the check pictures of every projector, one projector's adjust
// picture, the grids with the target corners, the plain grid) and the hand
// corrections of the target area's corners and of single nodes, with the
// new mapping after a corner moved.
#include "calibration/GeometryRun.h"

#include "calibration/CalibrationRun.h"
#include "calibration/FineTuning.h"
#include "calibration/ResultDrawing.h"
#include "camera/CameraFrameView.h"
#include "common/ProgramDefaults.h"
#include "log/QsLog.h"

namespace {

// Marked for translation here but looked up through tr() when a refusal is worded, so the context
// name has to stay that of the class.
const char *const kUnreachable = QT_TRANSLATE_NOOP("GeometryRun", "Unable to reach target location");
const char *const kUnreachableThe = QT_TRANSLATE_NOOP("GeometryRun", "Unable to reach the target location");

} // namespace

void GeometryRun::drawProjectionPreview()
{
    const RunSetup &s = mRun.setup();
    const CalibrationView::Form form = mRun.view()->form();
    mRun.log(QStringLiteral("$S00032 - Start to draw the output of test pattern."));
    // Only with adjustMode 0 or below is the chosen corner handed to the drawing; with a higher
    // mode, which stands for a single projector, 99 is passed for both its row and its column.
    const bool allMode = form.adjustMode <= 0;
    for (int p = 0; p < mProjectorNodes.size(); ++p) {
        ResultDrawing::Preview preview;
        preview.nodes = mProjectorNodes.at(p);
        preview.blend = mRun.blendingAreas().value(p);
        preview.panelWidth = s.projectorPanelWidth;
        preview.panelHeight = s.projectorPanelHeight;
        preview.pattern = form.previewPattern;
        preview.projectorIndex = p;
        preview.showBlending = form.showBlending;
        cv::Mat picture = ResultDrawing::projectionPreview(preview);
        // A projector without a complete result is passed over, so the others still get their
        // pictures; its own window receives nothing new.
        if (picture.empty()) {
            QLOG_DEBUG() << "[GeometryRun] drawProjectionPreview: no complete result for projector" << p;
            continue;
        }
        ResultDrawing::drawLayoutCorners(picture, preview.nodes, mCellPositions.value(p, QPoint(-1, -1)),
                                         s.layoutRows, s.layoutCols, allMode ? mChoice.cornerRow : 99,
                                         allMode ? mChoice.cornerColumn : 99);
        // A projector without an output index gets window -1, which showOnWindow() ignores. In a
        // run that works with warp files the index list is empty, so nothing is shown from here.
        showOnWindow(mOutputIndices.value(p, -1), picture, Defaults::PanelWidth, Defaults::PanelHeight);
    }
    mRun.log(QStringLiteral("$S00032 - Finish to draw the output of test pattern."));
}

void GeometryRun::drawGridOverlay(int width, int height)
{
    const cv::Mat picture = ResultDrawing::gridOverlay(width, height);
    mRun.view()->showPattern(-1, CameraFrameView::toImage(picture), QSize(width, height));
}

void GeometryRun::drawAdjustView()
{
    if (!softCalibration())
        return;
    const CalibrationView::Form form = mRun.view()->form();
    // adjustMode counts projectors from 1: mode 2 is index 1, and mode 0 gives -1 and leaves
    // without drawing.
    const int p = form.adjustMode - 1;
    QLOG_DEBUG() << "x :" << p;
    if (p < 0 || p >= mProjectorNodes.size())
        return;
    ResultDrawing::Adjust a;
    a.method = mRun.setup().methodIndex();
    a.preview.nodes = mProjectorNodes.at(p);
    a.preview.blend = mRun.blendingAreas().value(p);
    a.preview.panelWidth = mRun.setup().projectorPanelWidth;
    a.preview.panelHeight = mRun.setup().projectorPanelHeight;
    a.preview.pattern = form.previewPattern;
    a.preview.projectorIndex = p;
    a.preview.showBlending = form.showBlending;
    a.chosenRow = mChoice.nodeRow;
    a.chosenColumn = mChoice.nodeColumn;
    showOnWindow(mOutputIndices.value(p, -1), ResultDrawing::adjustView(a), Defaults::PanelWidth,
                 Defaults::PanelHeight);
}

void GeometryRun::drawNodeOverlay()
{
    const int rows = mTargetCorners.size();
    const int columns = rows > 0 ? mTargetCorners.first().size() : 0;
    for (int q = 0; q < mProjectorNodes.size(); ++q)
        showOnWindow(mOutputIndices.value(q, -1),
                     ResultDrawing::nodeOverlay(mProjectorNodes.at(q), rows, columns, mChoice.cornerRow,
                                                mChoice.cornerColumn),
                     Defaults::PanelWidth, Defaults::PanelHeight);
}

// ---- Hand corrections --------------------------------------------------------

bool GeometryRun::nudgeNode(int p, int direction, double step)
{
    // The number has to be one of the enum's values, 0 up, 1 down, 2 left or 3 right; it is cast
    // without a check.
    const auto d = FineTuning::Direction(direction);
    const int r = mChoice.nodeRow;
    const int c = mChoice.nodeColumn;
    // The offsets of a projector are one flat list, nine columns to a row. Node (2,3) is entry 2 *
    // 9 + 3 = 21, so the list needs at least 22 entries before it may be touched.
    if (r < 0 || r > 8 || c < 0 || c > 8 || p < 0 || p >= mProjectorNodes.size() || p >= mNodeOffsets.size()
        || r >= mProjectorNodes.at(p).size() || c >= mProjectorNodes.at(p).at(r).size()
        || int(mNodeOffsets.at(p).size()) <= r * 9 + c)
        return false;
    cv::Point2f &node = mProjectorNodes[p][r][c];
    node = FineTuning::moveNode(node, d, float(step));
    // Without a stored reference node the even grid stands in: eight steps of 240 span 1920 pixels
    // across, and eight of 150 span 1200 down.
    const cv::Point2f offset =
        FineTuning::nodeOffset(node, mReferenceNodes.value(r).value(c, cv::Point2f(240.f * c, 150.f * r)));
    QPair<float, float> &stored = mNodeOffsets[p][size_t(r * 9 + c)];
    // Only the component along the move is replaced. The other one keeps the value it had from the
    // mapping or an earlier nudge, and is not derived again from the node.
    if (d == FineTuning::Up || d == FineTuning::Down)
        stored.second = offset.y;
    else
        stored.first = offset.x;
    drawAdjustView();
    return true;
}

// Maps the target area of the moved corner into every projector again.
// A projector that cannot reach its part puts the corner back and leaves
// every grid as it was.
GeometryRun::Remap GeometryRun::recomputeCorner(CornerMove move, double oldX, double oldY)
{
    const RunSetup &s = mRun.setup();
    const bool stacking = s.method == 4;
    // Methods other than 2 and 4 have no target area to split here; they report Done with no grid
    // touched.
    if (!stacking && s.method != 2)
        return Remap::Done;
    if (mTargetCorners.size() < 2 || mTargetCorners.at(0).size() < 2 || mTargetCorners.at(1).size() < 2)
        return Remap::Failed;
    if (mReferenceNodes.isEmpty())
        mReferenceNodes = Detection::referenceNodes(9, Defaults::PanelWidth, Defaults::PanelHeight);
    const cv::Point2f lt = mTargetCorners[0][0];
    const cv::Point2f rt = mTargetCorners[0][1];
    const cv::Point2f lb = mTargetCorners[1][0];
    const cv::Point2f rb = mTargetCorners[1][1];
    // Kept before the branches below overwrite them, because a refusal can still follow. The
    // caller has already written the moved corner into mTargetCorners, so putBack() needs oldX and
    // oldY to restore that one.
    const QList<Detection::PointMap> oldTargets = mTargetGrids;
    const QList<QStringList> oldAreas = mRun.blendingAreas();
    auto putBack = [&] {
        if (mChoice.cornerRow >= 0 && mChoice.cornerRow < 2 && mChoice.cornerColumn >= 0 && mChoice.cornerColumn < 2)
            mTargetCorners[mChoice.cornerRow][mChoice.cornerColumn] = cv::Point2f(float(oldX), float(oldY));
        mTargetGrids = oldTargets;
        mRun.blendingAreas() = oldAreas;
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
    auto warn = [this](const QString &text) {
        CalibrationView::Box box;
        box.title = tr("Warning");
        box.text = text;
        box.size = QSize(300, 140);
        mRun.view()->tell(box);
    };
    auto refuse = [&](const QString &why) {
        putBack();
        warn(why + sentence);
        return Remap::Refused;
    };

    // A release, and a stacked move by button, map the calibrated projectors only. A stacked drag,
    // and a tiled move other than a release, switch to the number of listed projectors below; if
    // that passes the end of the measured maps, the remap fails.
    int count = s.calibIPs.size();
    if (stacking) {
        mTargetGrids.clear();
        for (int i = 0; i < s.calibIPs.size(); ++i)
            mTargetGrids << Detection::subdivideQuad(lt, rt, lb, rb);
        if (move == CornerDrag)
            count = s.projectorIPs.size();
    } else {
        const Detection::BlendingArea area =
            Detection::computeBlendingArea(s.layoutRows, s.layoutCols, lt, lb, rt, rb, mBlendingWidth, mBlendingHeight,
                                           mTileCells, s.calibIPs, s.displayGeometry.size() == s.calibIPs.size());
        mRun.blendingAreas() = area.labels;
        mTargetGrids = area.targetGrids;
        emit blendWidthsShown(mBlendingWidth, mBlendingHeight);
        // A target area that no longer splits into one part per projector
        // reaches none of them: the corner goes back.
        if (mTargetGrids.size() != s.projectorIPs.size())
            return refuse(move == CornerDrag ? QStringLiteral("#S00014 - ") : QStringLiteral("#S00011 - "));
        if (move != CornerRelease)
            count = s.projectorIPs.size();
    }

    // The result is gathered apart from the members, which are replaced only after each of the
    // `count` projectors has mapped. That is why putBack() has no need to restore nodes, offsets
    // or cells.
    const FineTuning::Remap remap =
        FineTuning::remapProjectors(mCameraMaps, mProjectorMaps, mTargetGrids, count, mReferenceNodes);
    if (!remap.ok)
        return refuse(code);
    mProjectorNodes = remap.mapping.projectorNodes;
    mNodeOffsets = remap.mapping.offsets;
    mNodeCells = remap.mapping.cells;

    // Warp files for the projectors the PC does not feed one by one.
    const bool filesNeeded = move != CornerDrag
                             && (stacking ? (move == CornerRelease || s.displayGeometry.size() != s.calibIPs.size())
                                          : mOutputIndices.size() != s.calibIPs.size());
    // A drag writes no files. A stacked release does so in any case, a stacked button move only
    // when displays and calibrated projectors differ in number, and a tiled move when not each
    // projector has an output.
    if (filesNeeded) {
        // writeWarpFileFor() appends to this list, so names from the previous mapping have to go
        // first.
        mWarpFiles.clear();
        for (int i = 0; i < count; ++i) {
            if (!writeWarpFileFor(i)) {
                warn(QStringLiteral("#S00022 - ") + tr("The warp file can not be written") + QStringLiteral(": ")
                     + mWarpWriteError);
                return Remap::Failed;
            }
        }
    }

    if (stacking) {
        if (move == CornerDrag) {
            if (s.projectorIPs.size() == 2 && s.displayGeometry.size() == s.projectorIPs.size())
                drawNodeOverlay();
        } else if (count == s.projectorIPs.size() && s.displayGeometry.size() == s.projectorIPs.size()) {
            drawNodeOverlay();
        } else if (move != CornerRelease || count == s.projectorIPs.size()) {
            // Reached when there is not one display per listed projector: the plain grid is put up
            // and the new files are offered for upload.
            drawGridOverlay(Defaults::PanelWidth, Defaults::PanelHeight);
            emit resultUploadWanted();
        }
        return Remap::Done;
    }
    if (s.displayGeometry.size() == (move == CornerRelease ? s.calibIPs.size() : s.projectorIPs.size()))
        drawProjectionPreview();
    else if (move != CornerDrag)
        mRun.after(int(s.calibIPs.size() / 2) * 1000, [this] { emit tilingResultReady(); });
    return Remap::Done;
}
