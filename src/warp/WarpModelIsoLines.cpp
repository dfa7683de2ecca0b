// Iso-lines of the result table and the warped node grid drawn by the previews.

#include "WarpModel.h"

#include "log/QsLog.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Traces the lines of constant source x (_VLines) and constant source y
// (_HLines) through the result table, then intersects them: _WarpNodes[v][h]
// is the output position of source node (v x pitch, h x pitch). Where no
// crossing exists the node gets the invalid marker.
void WarpModel::calcIPLines()
{
    const int s = _Step32 ? 5 : 4;
    const int p = _Pitch;
    const QPointF marker = invalidMarker();

    // 1. Vertical iso-lines: scan every row from left to right.
    _VLines.clear();
    for (int xt = 0; xt <= HW + p; xt += p) {
        QPolygonF line;
        for (int y = 0; y <= VW + p; y += p) {
            float prev = _VScanStart;
            int px = 0;
            for (int x = 0; x <= HW + p; x += p) {
                const float f = _DPx[x >> s][y >> s];
                if (_Invalid[x >> s][y >> s] == 0 && _Invalid[px >> s][y >> s] == 0 && prev < xt && xt <= f) {
                    const float ix = px + float(x - px) / (f - prev) * (xt - prev);
                    line.append(QPointF(ix, y));
                }
                px = x;
                prev = f;
            }
        }
        if (!line.isEmpty())
            _VLines.append(line);
    }

    // 2. Horizontal iso-lines: scan every column from top to bottom.
    _HLines.clear();
    for (int yt = 0; yt <= VW + p; yt += p) {
        QPolygonF line;
        for (int x = 0; x <= HW; x += p) {
            float prev = _HScanStart;
            int py = 0;
            for (int y = 0; y <= VW; y += p) {
                const float f = _DPy[x >> s][y >> s];
                if (_Invalid[x >> s][y >> s] == 0 && _Invalid[x >> s][py >> s] == 0 && prev < yt && yt <= f) {
                    const float iy = py + float(y - py) / (f - prev) * (yt - prev);
                    line.append(QPointF(x, iy));
                }
                py = y;
                prev = f;
            }
        }
        if (!line.isEmpty())
            _HLines.append(line);
    }

    // 3. Crossings.
    QLOG_DEBUG() << "calcIPLines.3";
    QLOG_DEBUG() << "calcIPLines.4:";
    QLOG_DEBUG() << "_HLines.size() = " << _HLines.size();
    QLOG_DEBUG() << "_VLines.size() = " << _VLines.size();
    QLOG_DEBUG() << "DEF_WPTBLMAX_H = " << DEF_WPTBLMAX_H << ", DEF_WPTBLMAX_V = " << DEF_WPTBLMAX_V;

    // The geometry check keeps the line counts inside the node table; the
    // limits here only guard that promise.
    const int vCount = std::min<int>(_VLines.size(), TableCols);
    const int hCount = std::min<int>(_HLines.size(), TableRows);
    std::vector<int> seg(vCount, 0);
    std::vector<int> prevSeg(vCount, 0);
    for (int h = 0; h < hCount; ++h) {
        const QPolygonF &hl = _HLines.at(h);
        if (hl.size() < 2) {
            for (int v = 0; v < vCount; ++v)
                _WarpNodes[v][h] = marker;
            continue;
        }
        int cur = 0;
        int next = 0;
        for (int v = 0; v < vCount; ++v) {
            const QPolygonF &vl = _VLines.at(v);
            if (vl.size() < 2) {
                _WarpNodes[v][h] = marker;
                continue;
            }
            int k = seg[v];
            if (k >= vl.size() - 1) {
                k = prevSeg[v];
                seg[v] = k;
            }
            const QPointF &P0 = vl.at(k);
            const QPointF &P1 = vl.at(k + 1);
            int m = next;
            if (hl.at(next).x() > P1.x())
                m = cur;
            if (m >= hl.size() - 1)
                m = cur;
            cur = m;
            const QPointF &Q0 = hl.at(m);
            const QPointF &Q1 = hl.at(m + 1);
            next = m + 1;
            prevSeg[v] = k;
            if (Q1.y() > P1.y())
                seg[v] = k + 1;

            const float p0x = float(P0.x()), p0y = float(P0.y());
            const float p1x = float(P1.x()), p1y = float(P1.y());
            const float q0x = float(Q0.x()), q0y = float(Q0.y());
            const float q1x = float(Q1.x()), q1y = float(Q1.y());
            const float den = (q1y - q0y) * (p1x - p0x) - (q1x - q0x) * (p1y - p0y);
            const float num = (p0y - q0y) * (q1x - q0x) - (p0x - q0x) * (q1y - q0y);
            if (den == 0.0f) {
                // Parallel segments: no crossing.
                _WarpNodes[v][h] = marker;
                continue;
            }
            const float t = num / den;
            const float nx = p0x + t * (p1x - p0x);
            const float ny = p0y + t * (p1y - p0y);
            if (std::isfinite(nx) && std::isfinite(ny))
                _WarpNodes[v][h] = QPointF(nx, ny);
            else
                _WarpNodes[v][h] = marker;
        }
    }
}
