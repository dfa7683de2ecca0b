#pragma once
// The colour a simulated projector really shows, from the camera
// simulator's own light model (its colour errors and the colour settings it
// holds), and the CIEDE2000 difference between two such colours.
#include "SimRenderer.h"
#include "SimScene.h"

#include <opencv2/core.hpp>

#include <array>
#include <cmath>

namespace ColourTruth {

// A setting's catalogue range.
struct Range
{
    int min = 0;
    int max = 200;
};

// The ranges of the colour settings of a model: white gains, colour gains.
struct ModelRanges
{
    Range white{0, 200};
    Range gain{0, 200};
};

// The state a projector's colour settings give it: white gains (r, g, b) and
// the gains of red, green, blue, cyan, magenta, yellow as it holds them.
inline CameraSim::ProjectorState stateOf(const std::array<int, 3> &white, const std::array<int, 6> &gains,
                                         const ModelRanges &ranges)
{
    CameraSim::ProjectorState s;
    for (size_t c = 0; c < 3; ++c)
        s.whiteGain[c] = CameraSim::settingLight(white[c], ranges.white.min, ranges.white.max);
    for (size_t c = 0; c < 6; ++c)
        s.colourGain[c] = CameraSim::settingLight(gains[c], ranges.gain.min, ranges.gain.max);
    return s;
}

// The light (linear R, G, B; 1 = a full channel of a perfect projector) of
// colour (r, g, b) on a projector, its black level included.
inline std::array<double, 3> light(const CameraSim::ProjectorSetup &p, const CameraSim::ProjectorState &state, int r,
                                   int g, int b)
{
    const cv::Mat shown(1, 1, CV_8UC3, cv::Scalar(b, g, r));
    cv::Mat lit;
    shown.convertTo(lit, CV_32FC3, p.brightness);
    CameraSim::SceneRenderer::applyColour(shown, p, state, lit);
    const cv::Vec3f v = lit.at<cv::Vec3f>(0, 0);
    const double black = p.blackLevel;
    return {v[2] / 255.0 + black, v[1] / 255.0 + black, v[0] / 255.0 + black};
}

struct Lab
{
    double L, a, b;
};

// Linear sRGB (D65) to CIE L*a*b*, the white of (1, 1, 1) as reference.
inline Lab toLab(const std::array<double, 3> &rgb)
{
    const double X = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double Y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double Z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    const auto f = [](double t) {
        const double d = 6.0 / 29.0;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
    };
    const double fx = f(X / 0.95047);
    const double fy = f(Y / 1.0);
    const double fz = f(Z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// CIEDE2000 (kL = kC = kH = 1).
inline double deltaE2000(const Lab &x, const Lab &y)
{
    const double pi = 3.14159265358979323846;
    const auto deg = [pi](double r) { return r * 180.0 / pi; };
    const auto rad = [pi](double d) { return d * pi / 180.0; };
    const double C1 = std::hypot(x.a, x.b);
    const double C2 = std::hypot(y.a, y.b);
    const double Cm = (C1 + C2) / 2;
    const double G = 0.5 * (1 - std::sqrt(std::pow(Cm, 7) / (std::pow(Cm, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + G) * x.a;
    const double a2 = (1 + G) * y.a;
    const double C1p = std::hypot(a1, x.b);
    const double C2p = std::hypot(a2, y.b);
    const auto hue = [&](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        double h = deg(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(x.b, a1);
    const double h2 = hue(y.b, a2);
    const double dL = y.L - x.L;
    const double dC = C2p - C1p;
    double dh = 0;
    if (C1p * C2p != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(C1p * C2p) * std::sin(rad(dh / 2));
    const double Lm = (x.L + y.L) / 2;
    const double Cmp = (C1p + C2p) / 2;
    double hm = h1 + h2;
    if (C1p * C2p != 0) {
        if (std::fabs(h1 - h2) <= 180)
            hm = (h1 + h2) / 2;
        else
            hm = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double T = 1 - 0.17 * std::cos(rad(hm - 30)) + 0.24 * std::cos(rad(2 * hm))
                     + 0.32 * std::cos(rad(3 * hm + 6)) - 0.20 * std::cos(rad(4 * hm - 63));
    const double dTheta = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
    const double Rc = 2 * std::sqrt(std::pow(Cmp, 7) / (std::pow(Cmp, 7) + std::pow(25.0, 7)));
    const double Sl = 1 + 0.015 * std::pow(Lm - 50, 2) / std::sqrt(20 + std::pow(Lm - 50, 2));
    const double Sc = 1 + 0.045 * Cmp;
    const double Sh = 1 + 0.015 * Cmp * T;
    const double Rt = -std::sin(rad(2 * dTheta)) * Rc;
    return std::sqrt(std::pow(dL / Sl, 2) + std::pow(dC / Sc, 2) + std::pow(dH / Sh, 2)
                     + Rt * (dC / Sc) * (dH / Sh));
}

inline double deltaE2000(const std::array<double, 3> &x, const std::array<double, 3> &y)
{
    return deltaE2000(toLab(x), toLab(y));
}

} // namespace ColourTruth
