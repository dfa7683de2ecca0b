/*
 * Computes curve samples for the mask edges in fixed single-precision arrays on the stack, and
 * hands out shared tables of colours and names. The tables are built on their first use and live
 * until the program ends, so references to them stay valid. The remaining helpers are small
 * conversions that keep no state, and paths built from the global dataDir.
 */
#include "masking/MaskUtils.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"

bool naturalCubicSpline(int count, const int *xs, const float *ys, float *out, int outSize)
{
    const int n = count;
    if (n < 2 || n > maxSplineNodes || !xs || !ys || !out)
        return false;
    for (int i = 0; i + 1 < n; ++i)
        if (xs[i + 1] <= xs[i])
            return false;

    // All zero at the start, and the solution relies on it: c[0] and c[n - 1] are never assigned,
    // which gives the natural ends without curvature. With two nodes c stays zero throughout and
    // the curve is a straight line.
    float h[maxSplineNodes] = {};
    float delta[maxSplineNodes] = {};
    float a[maxSplineNodes] = {};
    float b[maxSplineNodes] = {};
    float c[maxSplineNodes] = {};
    float d[maxSplineNodes] = {};
    float lower[maxSplineNodes] = {};
    float diag[maxSplineNodes] = {};
    float upper[maxSplineNodes] = {};
    float rhs[maxSplineNodes] = {};
    float u[maxSplineNodes] = {};
    float z[maxSplineNodes] = {};
    float s[maxSplineNodes] = {};

    for (int i = 0; i < n; ++i)
        a[i] = ys[i];
    for (int i = 0; i + 1 < n; ++i) {
        h[i] = float(xs[i + 1] - xs[i]);
        delta[i] = (ys[i + 1] - ys[i]) / h[i];
    }
    if (n > 2) {
        // Row r belongs to the inner node r + 1. For xs 0, 16, 32 and ys 0, 16, 0 there is one
        // row: diag 64 and rhs -6 give c[1] = -0.09375, and from it b[0] = 1.5.
        for (int r = 0; r <= n - 3; ++r) {
            lower[r] = h[r];
            diag[r] = 2.0f * (h[r] + h[r + 1]);
            upper[r] = h[r + 1];
            rhs[r] = 3.0f * (delta[r + 1] - delta[r]);
        }
        // Diagonally dominant with positive widths, so no pivot reaches zero.
        u[0] = upper[0] / diag[0];
        z[0] = rhs[0] / diag[0];
        for (int r = 1; r <= n - 3; ++r) {
            const float m = diag[r] - lower[r] * u[r - 1];
            z[r] = (rhs[r] - lower[r] * z[r - 1]) / m;
            u[r] = upper[r] / m;
        }
        s[n - 3] = z[n - 3];
        for (int r = n - 4; r >= 0; --r)
            s[r] = z[r] - u[r] * s[r + 1];
        for (int i = 1; i <= n - 2; ++i)
            c[i] = s[i - 1];
    }
    for (int i = 0; i + 1 < n; ++i) {
        d[i] = (c[i + 1] - c[i]) / (3.0f * h[i]);
        b[i] = delta[i] - h[i] * (c[i] + d[i] * h[i]);
    }

    const int last = xs[n - 1];
    // Rounds the last node up to a multiple of 16: 100 gives 112, so the final part of the curve
    // gets a sample too.
    const int end = 16 * int(std::ceil(float(last) * 0.0625f));
    if (end < xs[0])
        return true;
    int k = -1;
    for (int pos = xs[0]; pos <= end; pos += 16) {
        const int x = std::min(pos, last);
        if (k + 1 < n && xs[k + 1] <= x)
            ++k;
        if (k < 0)
            continue;
        const int t = x - xs[k];
        const float t2 = float(t) * float(t);
        const float bracket = a[k] + b[k] * float(t) + c[k] * t2;
        const float t3 = float(double(t) * double(t) * double(t));
        const float value = bracket + d[k] * t3;
        // With xs[0] = 20 the samples at 20 and 36 go to slots 1 and 2.
        const int slot = pos >> 4;
        if (slot >= 0 && slot < outSize)
            out[slot] = value;
    }
    return true;
}

const QVector<QColor> &maskEdgeColors()
{
    static const QVector<QColor> colors = {
        QColor(255, 0, 0),   QColor(255, 128, 0), QColor(255, 255, 0), QColor(128, 255, 0),
        QColor(0, 255, 0),   QColor(0, 255, 128), QColor(0, 255, 255), QColor(0, 128, 255),
        QColor(0, 0, 255),   QColor(128, 0, 255), QColor(255, 0, 255), QColor(255, 0, 128),
    };
    return colors;
}

QColor maskEdgeColor(int index)
{
    const QVector<QColor> &colors = maskEdgeColors();
    return (index >= 0 && index < colors.size()) ? colors[index] : colors[0];
}

QColor scaleColorValue(const QColor &source, float factor)
{
    int h = 0, s = 0, v = 0;
    source.getHsv(&h, &s, &v);
    // A value of 255 with factor 0.5 gives 127. The product must stay within 0 to 255, or fromHsv
    // returns an invalid colour. A grey has hue -1, which fromHsv accepts.
    return QColor::fromHsv(h, s, int(float(v) * factor), 255);
}

QPoint &clampToPanel(QPoint &point, const QSize &panel)
{
    // On a panel 1920 wide, -5 becomes 0 and 2000 becomes 1919. The outer max wins, so an empty
    // panel gives 0 and not -1.
    point.setX(std::max(0, std::min(point.x(), panel.width() - 1)));
    point.setY(std::max(0, std::min(point.y(), panel.height() - 1)));
    return point;
}

const QMap<int, QString> &lineTypeNames()
{
    static const QMap<int, QString> names = {{Masking::Linear, QStringLiteral("Linear")},
                                             {Masking::Nature, QStringLiteral("Nature")},
                                             {Masking::Bezier, QStringLiteral("Bezier")}};
    return names;
}

const QMap<int, QString> &edgeTypeNames()
{
    static const QMap<int, QString> names = {{Masking::Left, QStringLiteral("Left")},
                                             {Masking::Top, QStringLiteral("Top")},
                                             {Masking::Right, QStringLiteral("Right")},
                                             {Masking::Bottom, QStringLiteral("Bottom")}};
    return names;
}

// arg() works on the literal before the folder is joined on, so a percent sign in dataDir is never
// taken for a placeholder.
QString tempMaskBitmapPath(int slot) { return dataDir + QStringLiteral("/tmpmask%1.bmp").arg(slot); }
QString tempMaskJsonPath(int slot) { return dataDir + QStringLiteral("/tmpmask%1.json").arg(slot); }
QString longCmdFilePath() { return dataDir + QStringLiteral("/cmdmasknode.txt"); }
