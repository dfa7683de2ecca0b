#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

// What a simulated projector's warp engine takes: its panel and its chip.
// known is false for a model without a catalogue file; then any warp type
// is taken.
struct SimWarpPanel
{
    bool known = false;
    int width = 0;
    int height = 0;
    QString chip;
};

// The panel of a model from "<pluginDir>/<model>.csv" ("Signal Format" and
// "I Chip" rows).
SimWarpPanel simWarpPanel(const QString &model, const QString &pluginDir);

// Checks a warp text a projector received, the way the projector's firmware
// takes it apart: header, table lines, check values and the node block, and
// (for a known panel) the warp type against the panel.
// Returns "ok type=T grid=N" or "bad REASON".
QString checkWarpText(const QByteArray &bytes, const QString &fileName, const SimWarpPanel &panel = SimWarpPanel());

// Checks a received warp project: a SurfaceMesh document for this projector's
// address and the slot of the file name, its screen, grid and node section
// and, when it carries them, its header and table as a warp text.
// Returns "ok type=T grid=N" or "bad REASON".
QString checkWarpXml(const QByteArray &bytes, const QString &fileName, const QString &address,
                     const SimWarpPanel &panel = SimWarpPanel());

// The 35 lines of a node block (grid code and bitmap, 33 node lines, check
// value); an empty result when it is well formed, else the reason. *grid is
// the grid size of the code.
QString checkNodeBlock(const QList<QByteArray> &block, int *grid);

// What a projector's warp engine does with a warp text it took: for every
// node of its table (`columns` x `rows`, `pitch` panel pixels apart) the
// point of the incoming picture that the panel shows there, in pixels.
struct SimWarpTable
{
    int columns = 0;
    int rows = 0;
    int pitch = 16;
    int width = 0;  // the panel the table was taken for
    int height = 0;
    std::vector<float> x; // [row * columns + column]
    std::vector<float> y;
    // The picture point shown at panel point (px, py), interpolated between
    // the table's nodes; false for an empty table.
    bool source(float px, float py, float *sx, float *sy) const;
    // How far the warp bends the picture: the largest distance, in pixels, of
    // a node from where the four corner nodes alone would put it (0 for a
    // flat warp, one that only moves, scales or tilts the picture).
    float bend() const;
};

// Decodes a warp text the way checkWarpText takes it apart; false for a
// text it refuses.
bool decodeWarpText(const QByteArray &bytes, const SimWarpPanel &panel, SimWarpTable *table);

// True for the names under which warp texts are uploaded ("tmpwarp<slot>.txt").
bool isWarpTextName(const QString &fileName);
// True for the names of uploaded warp projects ("tmpwarp<slot>.xml").
bool isWarpXmlName(const QString &fileName);
