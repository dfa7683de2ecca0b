#pragma once

#include "SimScene.h"

#include <opencv2/core.hpp>

#include <vector>

namespace CameraSim {

// Renders what the simulated camera sees: every projector whose shutter is
// open puts its picture (plus its black level), coloured by its colour error
// and its colour settings, through its homography onto
// the screen; the room's light is added; then the lens blurs, the sensor
// adds seeded noise, the corners darken (vignetting), the sensor mixes the
// colours and the exposure and ISO scale the light, which is clipped to
// 8 bits. The result is an 8-bit BGR camera frame. The noise of frame n is
// one of a few fields drawn from the seed (n modulo their number), so that
// frames follow each other quickly and every run is the same.
class SceneRenderer
{
public:
    explicit SceneRenderer(Scene scene);

    const Scene &scene() const { return mScene; }
    // Exposure and ISO change while the camera runs.
    void setExposure(int hz) { mScene.camera.exposureHz = hz; }
    void setIso(int iso) { mScene.camera.iso = iso; }
    void setFocus(const QString &focus) { mScene.camera.focus = focus; }

    // pictures: one 8-bit BGR picture per projector (any size: scaled to its
    // panel; an empty one shows black); states: one per projector (missing
    // ones count as open).
    cv::Mat render(const std::vector<cv::Mat> &pictures, const std::vector<ProjectorState> &states,
                   quint64 frameIndex) const
    {
        return render(pictures, states, frameIndex, mScene.camera);
    }
    // The same with the camera's settings given (a copy taken when a frame
    // is started, so that frames can be rendered on another thread while the
    // settings change).
    cv::Mat render(const std::vector<cv::Mat> &pictures, const std::vector<ProjectorState> &states,
                   quint64 frameIndex, const CameraSetup &camera) const;

    // A built-in picture of a panel: "black", "white" or "grid" (white lines
    // every 120 pixels on black); empty for another name.
    static cv::Mat builtInPicture(const QString &name, QSize panel);

    static constexpr int NoiseFields = 4;

    // The light of a projector's picture `shown` (8-bit BGR, camera space)
    // after its colour error and colour settings; `lit` holds the light of
    // the picture and is changed in place.
    static void applyColour(const cv::Mat &shown, const ProjectorSetup &p, const ProjectorState &state, cv::Mat &lit);

private:
    cv::Mat noiseField(const CameraSetup &camera, int k) const;

    Scene mScene;
    std::vector<cv::Mat> mNoise; // the noise fields of the scene's camera
    std::vector<cv::Mat> mMapX; // per projector: camera pixel -> panel x (fixed point)
    std::vector<cv::Mat> mMapY;
    std::vector<cv::Mat> mBlackLight; // per projector: its black level on the screen
    cv::Mat mVignette;          // per camera pixel and channel: share of the light that arrives
};

} // namespace CameraSim
