#pragma once

// The scene a simulated network camera looks at: the camera itself and the
// projectors whose pictures fall on the screen in front of it. Each
// projector's panel is mapped into the camera picture by a ground-truth
// homography (panel pixels to camera pixels), optionally bent by a curved
// screen. The scene is plain data; SceneRenderer turns it into pictures and
// the truth file tells tests where every panel point landed.

#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <opencv2/core.hpp>

#include <array>
#include <vector>

namespace CameraSim {

struct ProjectorSetup
{
    QString address = QStringLiteral("127.0.0.2"); // its beamdesk-projector-sim address
    quint16 port = 7000;
    QString model = QStringLiteral("QT-4K750");
    QSize panel{1920, 1200};
    QRect output;                   // the display output feeding it, in X screen pixels
    cv::Matx33d homography = cv::Matx33d::eye(); // panel pixels -> camera pixels
    // Curved screen: the picture sags by `curve` camera pixels at the
    // frame's left and right edges (parabolic in x, 0 in the middle); 0 is flat.
    double curve = 0.0;
    double brightness = 0.85;       // light of a full white, relative to 255
    double blackLevel = 0.02;       // light of a black picture, relative to 255
    // Where its picture comes from: "x11" (the output's area of the X
    // display), "image:PATH", "black", "white" or "grid".
    QString source = QStringLiteral("black");
    QString shutterKey;             // "" = the model's catalogue "Shutter" key
    // The projector's own colour error: light of its red, green and blue
    // (white balance), and of each colour red, green, blue, cyan, magenta,
    // yellow, relative to a perfect projector (1 = none).
    std::array<double, 3> colourError{{1.0, 1.0, 1.0}};
    std::array<double, 6> colourGainError{{1.0, 1.0, 1.0, 1.0, 1.0, 1.0}};
};

struct CameraSetup
{
    cv::Size frame{1920, 1080};
    double ambient = 10.0;          // room light on everything, 0..255
    double blurSigma = 1.2;         // lens and focus blur, camera pixels
    double noiseSigma = 2.0;        // sensor noise, 0..255
    quint64 seed = 1;               // noise of frame n is seeded from seed and n
    double vignetting = 0.25;       // light lost in the frame's corners (0..1)
    cv::Matx33d colourMatrix = cv::Matx33d::eye(); // sensor colour mixing, rows R, G, B of RGB
    int exposureHz = 60;            // "exposure=" (a shorter exposure, less light)
    int iso = 100;                  // "iso="
    double baseGain = 1.0;
    QString focus = QStringLiteral("infinity"); // "focus=", kept and reported

    // Light gain of the exposure and ISO: 1 at 60 Hz and ISO 100.
    double gain() const { return baseGain * (iso / 100.0) * (60.0 / std::max(1, exposureHz)); }
};

// What a projector does right now, as read from its simulator.
struct ProjectorState
{
    bool shutterClosed = false;
    // What its colour settings do to the light: the white gains per channel
    // (R, G, B) and the gains of red, green, blue, cyan, magenta and yellow,
    // 1 at the middle of their ranges.
    std::array<double, 3> whiteGain{{1.0, 1.0, 1.0}};
    std::array<double, 6> colourGain{{1.0, 1.0, 1.0, 1.0, 1.0, 1.0}};
    // The warp the projector applies, as maps over its panel: the point of
    // the incoming picture shown at each panel pixel (empty: no warp).
    cv::Mat warpX;
    cv::Mat warpY;
};

// The light factor of a projector's colour setting (a white gain or a
// colour's gain) at `value` in its catalogue range: 1 at the range's middle,
// a quarter more or less at its ends.
inline double settingLight(int value, int min, int max)
{
    if (max <= min)
        return 1.0;
    const int mid = (min + max + 1) / 2;
    return 1.0 + double(value - mid) / (2.0 * (max - min));
}

// The panel maps of a warp table whose nodes lie `pitch` panel pixels apart
// (columns x rows, [row * columns + column]), interpolated between nodes.
void warpMaps(const std::vector<float> &x, const std::vector<float> &y, int columns, int rows, int pitch,
              cv::Size panel, cv::Mat *mapX, cv::Mat *mapY);

struct Scene
{
    CameraSetup camera;
    QList<ProjectorSetup> projectors;

    // A homography from a panel's four corners (top left, top right, bottom
    // right, bottom left) to camera points.
    static cv::Matx33d homographyFromQuad(QSize panel, const cv::Point2d quad[4]);
    // The default arrangement: `count` projectors side by side with 15 %
    // overlap, slightly keystoned, framed in the middle of the camera
    // picture; output i is the display output right of output i - 1.
    static Scene sideBySide(int count, const QString &firstAddress, quint16 port);

    // Where a panel point of projector i lands in the camera picture.
    cv::Point2d cameraPoint(int projector, cv::Point2d panelPoint) const;
    // The truth: frame size, camera settings, per projector its homography,
    // curve and the camera positions of its panel corners.
    QJsonObject truth() const;
};

} // namespace CameraSim
