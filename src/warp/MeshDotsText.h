#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

// The mesh-dots listing of a custom warp, for inspection: the control nodes
// (when there are any), the 33 x 33 node table (when complete) and the chosen
// warp table, each as a section of "R = row, C = column: x = ..., y = ..."
// lines between "-- START --" and "-- END --". Line breaks are LF; the file
// on disk has CR LF.
namespace MeshDotsText {

using Table = QVector<QVector<QPointF>>;

QString text(const Table &controlPoints, const Table &dctNodes, const Table &meshDots);

} // namespace MeshDotsText
