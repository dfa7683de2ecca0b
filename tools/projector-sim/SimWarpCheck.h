#pragma once

#include <QByteArray>
#include <QString>

// Checks a warp text a projector received, the way the projector's firmware
// takes it apart: header, table lines, check values and the node block.
// Returns "ok type=T grid=N" or "bad REASON".
QString checkWarpText(const QByteArray &bytes, const QString &fileName);

// True for the names under which warp texts are uploaded ("tmpwarp<slot>.txt").
bool isWarpTextName(const QString &fileName);
