#pragma once

#include "EdgeBlendRules.h"
#include "common/ProgramDefaults.h"

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

// Where the parts of one projector's edge-blend preview lie, in panel
// pixels: per side a start band at the panel edge and a blend band inside
// it, a guide line on the inner border of each, and the level area inside
// the blend bands (a rectangle from the side levels, or a polygon from the
// four corner levels). Free of widgets; the preview item draws what it says.
struct EdgePreviewGeometry
{
    int width = Defaults::PanelWidth;
    int height = Defaults::PanelHeight;
    int blend[4] = {0, 0, 0, 0}; // by EdgeBlend::Side
    int start[4] = {0, 0, 0, 0};
    int level[4] = {0, 0, 0, 0};
    QPointF cornerTopLeft, cornerTopRight, cornerBottomLeft, cornerBottomRight;
    int gainRed = 0, gainGreen = 0, gainBlue = 0;

    QRectF panelRect() const { return QRectF(0, 0, width, height); }
    QRectF blendBand(EdgeBlend::Side side) const;
    QRectF startBand(EdgeBlend::Side side) const;
    // Lines across the whole panel on the inner border of each band.
    QLineF blendGuide(EdgeBlend::Side side) const;
    QLineF startGuide(EdgeBlend::Side side) const;
    // The level area of the side levels: inside the blend bands, moved in by
    // the levels; the starts do not enter it.
    QRectF levelRect() const;
    // The corner polygon: top-left, top-right, bottom-right, bottom-left, each
    // corner level measured from its panel corner inwards.
    QPolygonF levelPolygon() const;
    QColor gainColour() const { return QColor(gainRed, gainGreen, gainBlue, 255); }
    bool hasGain() const { return gainRed != 0 || gainGreen != 0 || gainBlue != 0; }
};
