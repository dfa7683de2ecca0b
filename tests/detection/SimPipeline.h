/*
 * Turns rendered camera frames into a projector map and a camera map, then measures how far these
 * lie from the scene's known geometry. simFrame renders one frame, runSimPipeline takes five of
 * them through the steps in order, and cornerRms and nodeRms score the maps that come out. The
 * judgement has to come first, because its params and grid feed the circle and map steps after it.
 * The first step that fails ends the run and leaves its reason in failedStep, so callers must test
 * that before they use the maps.
 */
#pragma once

// Runs the detection of one projector on frames of the camera simulator:
// every projector shows the pattern of a step, only the projector under
// calibration has its shutter open, and the steps follow the calibration
// (judgement, verification, collections 2 to 4, merge).

#include "SimRenderer.h"
#include "detection/CircleFeatures.h"
#include "detection/FeatureMaps.h"
#include "detection/TestPatterns.h"

#include <opencv2/calib3d.hpp>

#include <cmath>
#include <functional>

// Filled in step by step: after a failure the members of later steps keep their default values.
struct SimPipelineResult
{
    QString failedStep; // empty when the maps were built
    Detection::Judgement judgement;
    Detection::PointMap verification; // the verification pattern's temporary map
    Detection::ProjectorMaps maps;
};

// The frame number goes to the renderer unchanged. tamper receives the finished picture by
// reference and may alter it in place, which lets a caller disturb the input of every step.
inline cv::Mat simFrame(const CameraSim::SceneRenderer &renderer, int projector, int kind, quint64 frame,
                        const std::function<void(cv::Mat &)> &tamper = {})
{
    std::vector<cv::Mat> pictures;
    std::vector<CameraSim::ProjectorState> states;
    const int count = renderer.scene().projectors.size();
    for (int i = 0; i < count; ++i) {
        // Each projector's picture is made with its own number, counted from 1: index 0 gets 1.
        // The 1920 x 1200 size is the one cornerRms takes its panel corners from.
        pictures.push_back(Detection::createTestPattern(1920, 1200, kind, i + 1));
        CameraSim::ProjectorState s;
        // True for all but the chosen index; an index outside the scene would leave every shutter
        // closed.
        s.shutterClosed = i != projector;
        states.push_back(s);
    }
    cv::Mat out = renderer.render(pictures, states, frame);
    // An empty std::function tests as false; calling it would throw.
    if (tamper)
        tamper(out);
    return out;
}

// One threshold and one roi serve all frames. cm is used by the judgement alone, r by the
// judgement and the verification.
inline SimPipelineResult runSimPipeline(const CameraSim::SceneRenderer &renderer, int projector, int threshold,
                                        const std::vector<cv::Point> &roi = {}, double cm = 2.0, double r = 3.0,
                                        const std::function<void(cv::Mat &)> &tamper = {})
{
    using namespace Detection;
    SimPipelineResult out;
    cv::Mat frame = simFrame(renderer, projector, IdentificationGrid, 0, tamper);
    out.judgement = judgeIdentificationGrid(dotMask(frame, threshold), frame, roi, cm, r, true);
    if (!out.judgement.ok) {
        out.failedStep = QStringLiteral("judgement: %1 rows").arg(out.judgement.rows);
        return out;
    }
    const QList<double> params = out.judgement.params;
    frame = simFrame(renderer, projector, VerificationGrid, 1, tamper);
    const VerificationCircles v = detectFeatureCircles(dotMask(frame, threshold), params, r, roi, frame);
    if (v.status != VerificationCircles::Ok) {
        out.failedStep = QStringLiteral("verification: %1 circles").arg(v.circles.size());
        return out;
    }
    const PointMap temp = analyseMaps(v.circles, params, v.judgeIndex, out.judgement.grid);
    // Kept in the result so that a caller can repeat the merge by itself.
    out.verification = temp;
    // Prints one line per map row, with a dot for an empty node and an o for a found one. The
    // leading number is 1 here and the pattern number for the collections below.
    if (qEnvironmentVariableIsSet("DETECTION_DEBUG")) {
        for (const PointRow &row : temp) {
            QString line;
            for (const cv::Point2f &q : row)
                line += isEmptyNode(q) ? QLatin1Char('.') : QLatin1Char('o');
            qInfo("1 %s", qPrintable(line));
        }
    }
    PointMap patterns[3];
    // n is at once the pattern kind, the frame number and the number given to the second filter.
    // Its map goes to index n - 2, so patterns 2, 3 and 4 fill entries 0, 1 and 2.
    for (int n = 2; n <= 4; ++n) {
        frame = simFrame(renderer, projector, n, quint64(n), tamper);
        const CollectionCircles c = filterFeaturesFirst(dotMask(frame, threshold), frame, params, roi);
        const PatternMap m = filterFeaturesSecond(c.circles, params, c.judgePoint, n, out.judgement.grid);
        if (m.status != PatternMap::Ok) {
            out.failedStep = QStringLiteral("pattern %1: status %2, %3 nodes").arg(n).arg(m.status).arg(m.accepted);
            return out;
        }
        patterns[n - 2] = m.map;
        if (qEnvironmentVariableIsSet("DETECTION_DEBUG")) {
            for (const PointRow &row : m.map) {
                QString line;
                for (const cv::Point2f &q : row)
                    line += isEmptyNode(q) ? QLatin1Char('.') : QLatin1Char('o');
                qInfo("%d %s", n, qPrintable(line));
            }
        }
    }
    out.maps = buildMaps(temp, patterns[0], patterns[1], patterns[2], projectorNodeGrid());
    // A failed merge still returns its maps object, with the status and the measured disagreement
    // in it.
    if (out.maps.status != ProjectorMaps::Ok)
        out.failedStep = QStringLiteral("merge: status %1, pattern %2 %3 px off %4")
                             .arg(out.maps.status)
                             .arg(out.maps.agreement.pattern)
                             .arg(out.maps.agreement.distance)
                             .arg(out.maps.error);
    return out;
}

// RMS distance of the panel corners mapped through the homography recovered
// from the maps' detected nodes, against the scene's truth.
inline double cornerRms(const CameraSim::Scene &scene, int projector, const Detection::ProjectorMaps &maps)
{
    // Parallel lists: entry i of both belongs to the same node, which the homography fit relies
    // on.
    std::vector<cv::Point2f> panel, camera;
    // Starts at 1 and stops before the last index, so the outer ring of nodes is left out. Of
    // seven rows, rows 1 to 5 count; with two rows or fewer nothing is collected.
    for (int r = 1; r + 1 < maps.projectorMap.size(); ++r) {
        for (int c = 1; c + 1 < maps.projectorMap[r].size(); ++c) {
            panel.push_back(maps.projectorMap[r][c]);
            camera.push_back(maps.cameraMap[r][c]);
        }
    }
    // Method 0 is a least-squares fit over all pairs without rejecting outliers, so one badly
    // placed node shifts every corner. It needs at least four pairs.
    const cv::Mat h = cv::findHomography(panel, camera, 0);
    const std::vector<cv::Point2f> corners = {{0, 0}, {1920, 0}, {1920, 1200}, {0, 1200}};
    std::vector<cv::Point2f> mapped;
    cv::perspectiveTransform(corners, mapped, h);
    double sum = 0.0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const cv::Point2d t = scene.cameraPoint(projector, cv::Point2d(corners[i]));
        sum += std::pow(cv::norm(cv::Point2d(mapped[i]) - t), 2);
    }
    // The mean is taken over the four corners before the root: one corner 2 px off and three exact
    // give sqrt(4 / 4) = 1 px.
    return std::sqrt(sum / corners.size());
}

// RMS distance of every detected map node from where the truth puts it.
inline double nodeRms(const CameraSim::Scene &scene, int projector, const Detection::ProjectorMaps &maps)
{
    // Compares node by node without a fitted homography, so a curved surface adds no error of its
    // own here, as it does for the corners. The outer ring is skipped in the same way.
    double sum = 0.0;
    int n = 0;
    for (int r = 1; r + 1 < maps.projectorMap.size(); ++r) {
        for (int c = 1; c + 1 < maps.projectorMap[r].size(); ++c) {
            const cv::Point2d t = scene.cameraPoint(projector, cv::Point2d(maps.projectorMap[r][c]));
            sum += std::pow(cv::norm(cv::Point2d(maps.cameraMap[r][c]) - t), 2);
            ++n;
        }
    }
    // Without inner nodes the result is 0.0 instead of a division by zero, so a zero alone does
    // not prove a perfect map.
    return n ? std::sqrt(sum / n) : 0.0;
}
