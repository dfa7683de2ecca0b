#pragma once

#include <QPointF>
#include <QVector>
#include <QVector2D>

#include <functional>

#include "warp/mesh/MeshTypes.h"

// The rules of the mesh editor that need no widget: which nodes follow a
// move, where a line may be added or deleted, and the one-step reshaping of
// the selected nodes (align, mirror, even spacing, paste).
//
// Corrections are the MeshGrid's: one (x, y) per control node in row order,
// as fractions of the panel width and height. Node e lies in column e % C and
// row e / C.
namespace MeshEdit {

using Corrections = QVector<QVector2D>;

// Largest control-grid size in either direction.
constexpr int maxLines = 33;

// ---- Moving ------------------------------------------------------------

struct MoveModes
{
    int columns = 0;                     // C
    int rows = 0;                        // R
    int symmetricBy = SymmetricNone;
    int spreadMode = SpreadNone;
    int selectionBy = 0;                 // 1 whole columns, 2 whole rows selected
};

// A move of (dx, dy) widget pixels as a change of correction.
QVector2D moveDelta(double dx, double dy, double scaleX, double scaleY, int panelWidth, int panelHeight);

// Moves every selected node by (ddx, ddy) and lets the mirror and spread
// companions follow. Every write starts from the corrections as they were
// before the move, so a node reached twice keeps the value written last.
void moveSelectedNodes(Corrections &corrections, const QVector<int> &selected, float ddx, float ddy,
                       const MoveModes &modes);

// ---- Lines -------------------------------------------------------------

// The 33 lattice positions a line may take: min(i * n / 32, n), i = 0 ... 32.
QVector<float> stepLattice(int latticeCount);
// Nearest value of an ascending list; between two entries the nearer one by
// whole units, ties to the upper one (the result is then that integer).
float snapToStep(const QVector<float> &list, float v);
float nextStepAbove(const QVector<float> &list, float q);
float nextStepBelow(const QVector<float> &list, float q);
// A press at widget coordinate `pressPos` in lattice units.
float latticePosition(int pressPos, int offset, double scale, int latticeCount, int panelSize);

// Whether the inner line nearest to lattice position q may be deleted;
// `remaining` receives the steps without it.
bool canDeleteLine(const QVector<float> &steps, float q, int latticeCount, QVector<float> *remaining = nullptr);
// Whether a line may be added midway between the lines around q; refused
// when it exists already or the grid has maxLines lines. `added` receives the
// new steps.
bool canAddLine(const QVector<float> &steps, float q, int latticeCount, QVector<float> *added = nullptr);

// Copies the corrections of `copied` onto `selected`, pair by pair, each read
// at that moment. Nothing happens unless both lists are equally long and not
// empty; returns whether it ran.
bool pasteLine(Corrections &corrections, const QVector<int> &selected, const QVector<int> &copied);

// ---- Selection ---------------------------------------------------------

// A node selection with the row and column lines it came from.
struct Selection
{
    QVector<int> nodes;   // in selection order; the last one anchors navigation
    QVector<int> rows;    // selected row lines
    QVector<int> columns; // selected column lines
};

// Appends the nodes of row `row` (or column `column`) left to right (top to
// bottom), moving a node already selected to the end.
void selectRowNodes(QVector<int> &nodes, int row, int columns);
void selectColumnNodes(QVector<int> &nodes, int column, int columns, int rows);

enum class Step { Left, Right, Up, Down };
// Moves the selection one step: the last selected column line, else the last
// row line, else the last node. Returns false (nothing changed) at the border
// or with nothing selected.
bool navigate(Selection &selection, Step step, int columns, int rows);

// ---- Grid operations ---------------------------------------------------

void resetNodes(Corrections &corrections, const QVector<int> &selected);
// The first later node sharing the first node's column (or row) decides the
// direction; from then on every later node takes its x (or y).
void alignNodes(Corrections &corrections, const QVector<int> &selected, int columns);
// Mirror of each selected node across the horizontal centre (column
// symmetry) or the vertical centre (row symmetry).
void makeColumnSymmetry(Corrections &corrections, const QVector<int> &selected, int columns, int rows);
void makeRowSymmetry(Corrections &corrections, const QVector<int> &selected, int columns, int rows);

// Panel-pixel position of node (row, column).
using NodePosition = std::function<QPointF(int row, int column)>;
// Even spacing between the first and last selected node of each column (or
// row) holding three or more selected nodes; every node in between, selected
// or not, is placed on the even step, truncated to a whole panel pixel.
void spaceColumnsEvenly(Corrections &corrections, const QVector<int> &selected, int columns, int rows,
                        const NodePosition &current, const NodePosition &regular, int panelHeight);
void spaceRowsEvenly(Corrections &corrections, const QVector<int> &selected, int columns, int rows,
                     const NodePosition &current, const NodePosition &regular, int panelWidth);

} // namespace MeshEdit
