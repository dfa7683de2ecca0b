#pragma once
// Opens the tables of a warp model to the tests, and small checks they share.

#include "warp/WarpModel.h"

#include <QPointF>
#include <QString>
#include <cmath>

template <typename Base>
class WarpProbe : public Base
{
public:
    using Base::Base;
    using Base::_DPx;
    using Base::_DPy;
    using Base::_Invalid;
    using Base::_MergedX;
    using Base::_MergedY;
    using Base::_WarpNodes;
    using Base::_WpLayerX;
    using Base::_WpLayerY;
};

// Both coordinates within tol of each other.
inline bool near(const QPointF &a, const QPointF &b, double tol)
{
    return std::abs(a.x() - b.x()) <= tol && std::abs(a.y() - b.y()) <= tol;
}

inline QString str(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 4).arg(p.y(), 0, 'f', 4);
}

// True when every entry of every table and of the node grid is a finite number.
inline bool allFinite(const WarpModel &m, QString *where = nullptr)
{
    for (int c = 0; c < WarpModel::TableCols; ++c) {
        for (int r = 0; r < WarpModel::TableRows; ++r) {
            const QPointF n = m.warpNodes()[c][r];
            const float vals[] = {m.dpx()[c][r], m.dpy()[c][r], m.wpLayerX()[c][r], m.wpLayerY()[c][r],
                                  m.mergedX()[c][r], m.mergedY()[c][r]};
            bool ok = std::isfinite(n.x()) && std::isfinite(n.y());
            for (float v : vals)
                ok = ok && std::isfinite(v);
            if (!ok) {
                if (where)
                    *where = QStringLiteral("node [%1][%2]").arg(c).arg(r);
                return false;
            }
        }
    }
    return true;
}
