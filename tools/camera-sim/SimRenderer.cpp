#include "SimRenderer.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace CameraSim {

namespace {

// The working pictures of a frame, kept from one frame to the next by each
// thread that renders. A frame passes through several full-size float
// pictures (about 100 MB); taken anew from the system for every frame, each
// of their pages is faulted in and cleared again, which on a busy machine
// costs many times the arithmetic and held a frame back for most of a
// second. Kept, they are only written over.
struct Scratch
{
    cv::Mat light, spare;            // the light on the sensor, and a second one to filter into
    cv::Mat panel, warped, onScreen; // a projector's picture on its panel, warped, seen by the camera
    cv::Mat lit;                     // its light
    std::vector<cv::Mat> channels;   // applyColour: the picture's channels,
    cv::Mat on, code, factor, factor3; // which of them are on, and the light factor per pixel
};

Scratch &scratch()
{
    thread_local Scratch s;
    return s;
}

} // namespace

SceneRenderer::SceneRenderer(Scene scene) : mScene(std::move(scene))
{
    const cv::Size frame = mScene.camera.frame;
    const double half = frame.width / 2.0;
    for (const ProjectorSetup &p : mScene.projectors) {
        // Camera pixel (x, y') -> flat screen point (x, y' - sag(x)) -> panel.
        cv::Mat flat(frame, CV_64FC2);
        for (int y = 0; y < frame.height; ++y) {
            cv::Vec2d *row = flat.ptr<cv::Vec2d>(y);
            for (int x = 0; x < frame.width; ++x) {
                const double u = (x - half) / half;
                row[x] = cv::Vec2d(x, y - p.curve * u * u);
            }
        }
        cv::Mat panelPoints;
        cv::perspectiveTransform(flat, panelPoints, cv::Mat(p.homography.inv()));
        std::vector<cv::Mat> xy;
        cv::split(panelPoints, xy);
        cv::Mat mapX, mapY;
        xy[0].convertTo(mapX, CV_32F);
        xy[1].convertTo(mapY, CV_32F);
        cv::Mat fixedXY, fixedInterp;
        cv::convertMaps(mapX, mapY, fixedXY, fixedInterp, CV_16SC2);
        mMapX.push_back(fixedXY);
        mMapY.push_back(fixedInterp);
        const cv::Mat panelBlack(cv::Size(p.panel.width(), p.panel.height()), CV_32FC3,
                                 cv::Scalar::all(p.blackLevel * 255.0));
        cv::Mat black;
        cv::remap(panelBlack, black, fixedXY, fixedInterp, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
        mBlackLight.push_back(black);
    }

    cv::Mat vignette(frame, CV_32FC1);
    const double cx = frame.width / 2.0;
    const double cy = frame.height / 2.0;
    const double rmax2 = cx * cx + cy * cy;
    for (int y = 0; y < frame.height; ++y) {
        float *v = vignette.ptr<float>(y);
        for (int x = 0; x < frame.width; ++x)
            v[x] = float(1.0 - mScene.camera.vignetting * ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / rmax2);
    }
    cv::merge(std::vector<cv::Mat>{vignette, vignette, vignette}, mVignette);
    for (int k = 0; k < NoiseFields; ++k)
        mNoise.push_back(noiseField(mScene.camera, k));
}

cv::Mat SceneRenderer::noiseField(const CameraSetup &camera, int k) const
{
    cv::Mat noise(camera.frame, CV_32FC3, cv::Scalar::all(0));
    if (camera.noiseSigma <= 0)
        return noise;
    cv::RNG rng(camera.seed * 0x9E3779B97F4A7C15ull + quint64(k) * 0xBF58476D1CE4E5B9ull + 1);
    rng.fill(noise, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(camera.noiseSigma));
    return noise;
}

cv::Mat SceneRenderer::builtInPicture(const QString &name, QSize panel)
{
    const cv::Size size(panel.width(), panel.height());
    if (name == QLatin1String("black"))
        return cv::Mat(size, CV_8UC3, cv::Scalar(0, 0, 0));
    if (name == QLatin1String("white"))
        return cv::Mat(size, CV_8UC3, cv::Scalar(255, 255, 255));
    if (name == QLatin1String("grid")) {
        cv::Mat grid(size, CV_8UC3, cv::Scalar(0, 0, 0));
        for (int x = 0; x < size.width; x += 120)
            cv::line(grid, {x, 0}, {x, size.height - 1}, cv::Scalar(255, 255, 255), 3);
        for (int y = 0; y < size.height; y += 120)
            cv::line(grid, {0, y}, {size.width - 1, y}, cv::Scalar(255, 255, 255), 3);
        cv::rectangle(grid, {0, 0}, {size.width - 1, size.height - 1}, cv::Scalar(255, 255, 255), 6);
        return grid;
    }
    return cv::Mat();
}

void SceneRenderer::applyColour(const cv::Mat &shown, const ProjectorSetup &p, const ProjectorState &state,
                                cv::Mat &lit)
{
    // White balance: every pixel's channels.
    const cv::Scalar channels(p.colourError[2] * state.whiteGain[2], p.colourError[1] * state.whiteGain[1],
                              p.colourError[0] * state.whiteGain[0]);
    if (channels != cv::Scalar(1, 1, 1, 0))
        cv::multiply(lit, channels, lit);
    // Colour gains: by the colour a pixel shows (which of its channels are
    // on), the gain of that primary or secondary colour; white and black
    // keep their light.
    std::array<double, 6> gain;
    bool neutral = true;
    for (int c = 0; c < 6; ++c) {
        gain[size_t(c)] = p.colourGainError[size_t(c)] * state.colourGain[size_t(c)];
        neutral = neutral && gain[size_t(c)] == 1.0;
    }
    if (neutral)
        return;
    Scratch &s = scratch();
    cv::split(shown, s.channels);
    s.code.create(shown.size(), CV_8UC1);
    s.code.setTo(cv::Scalar(0));
    for (int ch = 0; ch < 3; ++ch) {
        cv::threshold(s.channels[size_t(ch)], s.on, 127, 1 << ch, cv::THRESH_BINARY); // blue 1, green 2, red 4
        s.code += s.on;
    }
    cv::Mat lut(1, 256, CV_32FC1, cv::Scalar(1.0));
    lut.at<float>(4) = float(gain[0]); // red
    lut.at<float>(2) = float(gain[1]); // green
    lut.at<float>(1) = float(gain[2]); // blue
    lut.at<float>(3) = float(gain[3]); // cyan: green and blue
    lut.at<float>(5) = float(gain[4]); // magenta: red and blue
    lut.at<float>(6) = float(gain[5]); // yellow: red and green
    cv::LUT(s.code, lut, s.factor);
    cv::merge(std::vector<cv::Mat>{s.factor, s.factor, s.factor}, s.factor3);
    cv::multiply(lit, s.factor3, lit);
}

cv::Mat SceneRenderer::render(const std::vector<cv::Mat> &pictures, const std::vector<ProjectorState> &states,
                              quint64 frameIndex, const CameraSetup &cam) const
{
    Scratch &s = scratch();
    cv::Mat &light = s.light;
    light.create(cam.frame, CV_32FC3);
    light.setTo(cv::Scalar::all(cam.ambient));

    for (int i = 0; i < mScene.projectors.size(); ++i) {
        const ProjectorSetup &p = mScene.projectors.at(i);
        if (size_t(i) < states.size() && states[size_t(i)].shutterClosed)
            continue;
        const cv::Mat given = size_t(i) < pictures.size() ? pictures[size_t(i)] : cv::Mat();
        const cv::Size panel(p.panel.width(), p.panel.height());
        if (!given.empty() && given.type() == CV_8UC3) {
            const cv::Mat *picture = &given;
            if (given.size() != panel) {
                cv::resize(given, s.panel, panel, 0, 0, cv::INTER_AREA);
                picture = &s.panel;
            }
            // The projector's warp moves the picture on its panel.
            if (size_t(i) < states.size() && states[size_t(i)].warpX.size() == panel
                && states[size_t(i)].warpY.size() == panel) {
                cv::remap(*picture, s.warped, states[size_t(i)].warpX, states[size_t(i)].warpY, cv::INTER_LINEAR,
                          cv::BORDER_CONSTANT, cv::Scalar::all(0));
                picture = &s.warped;
            }
            cv::remap(*picture, s.onScreen, mMapX[size_t(i)], mMapY[size_t(i)], cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                      cv::Scalar::all(0));
            s.onScreen.convertTo(s.lit, CV_32FC3, p.brightness);
            applyColour(s.onScreen, p, size_t(i) < states.size() ? states[size_t(i)] : ProjectorState(), s.lit);
            light += s.lit;
        }
        // The black level lights the whole panel, whatever it shows.
        light += mBlackLight[size_t(i)];
    }

    if (cam.blurSigma > 0) {
        cv::GaussianBlur(light, s.spare, cv::Size(0, 0), cam.blurSigma);
        cv::swap(light, s.spare);
    }
    if (cam.noiseSigma > 0) {
        if (cam.seed == mScene.camera.seed && cam.noiseSigma == mScene.camera.noiseSigma) {
            light += mNoise[frameIndex % mNoise.size()];
        } else {
            light += noiseField(cam, frameIndex % NoiseFields);
        }
    }
    // Vignetting and the exposure's gain scale every pixel; the colour
    // matrix mixes the channels (skipped when it mixes nothing).
    const double gain = cam.gain();
    if (cam.vignetting != 0.0)
        cv::multiply(light, mVignette, light, gain);
    else if (gain != 1.0)
        light *= gain;
    if (cam.colourMatrix != cv::Matx33d::eye()) {
        // The matrix works on RGB; the frame is BGR: reverse rows and columns.
        cv::Matx33f bgr;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                bgr(2 - r, 2 - c) = float(cam.colourMatrix(r, c));
        cv::transform(light, s.spare, bgr);
        cv::swap(light, s.spare);
    }

    cv::Mat frame;
    light.convertTo(frame, CV_8UC3);
    return frame;
}

} // namespace CameraSim
