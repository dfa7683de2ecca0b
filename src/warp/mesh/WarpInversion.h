#pragma once

#include <functional>
#include <vector>

// Inversion of a warped node lattice: for every pitch-spaced output position
// find the lattice cell of the warped nodes that covers it and solve for the
// regular lattice coordinates that land there. Shared by the mesh model's
// inverse table and the custom warp editor's converted table.

// Read-only view of a node lattice stored column by column:
// node (column c, row r) is (x[c * stride + r], y[c * stride + r]).
struct NodeLattice
{
    const float *x = nullptr;
    const float *y = nullptr;
    int stride = 0;
    int lastColumn = 0; // nodes 0 ... lastColumn
    int lastRow = 0;    // nodes 0 ... lastRow

    float nodeX(int c, int r) const { return x[c * stride + r]; }
    float nodeY(int c, int r) const { return y[c * stride + r]; }
};

struct NearestNode
{
    bool found = false;
    int column = 0;
    int row = 0;
    float distance2 = 0.0f;
};

// Squared distance used by every nearest-node search (one definition, so that
// the fast search and the full scan agree to the last bit).
float nodeDistance2(float nx, float ny, float x, float y);

// Start value of the search: nodes at or beyond this squared distance are
// never taken.
constexpr float nearestNodeLimit = 33554432.0f; // 2^25

// Scan rows 0 ... lastRow (outer) and columns 0 ... lastColumn (inner); the
// best node is replaced only on a strictly smaller distance.
NearestNode nearestNodeFullScan(const NodeLattice &lattice, float x, float y);

// The same result as the full scan (ties go to the first node in scan order),
// found through a bucket grid over the finite nodes.
class NearestNodeIndex
{
public:
    explicit NearestNodeIndex(const NodeLattice &lattice);
    NearestNode find(float x, float y) const;

private:
    NodeLattice mLattice;
    double mMinX = 0.0, mMinY = 0.0, mCell = 1.0;
    int mBucketsX = 0, mBucketsY = 0;
    std::vector<int> mStart;     // bucket b holds mNodes[mStart[b] ... mStart[b + 1] - 1]
    std::vector<int> mNodes;     // scan index row * (lastColumn + 1) + column, ascending per bucket
};

struct InversionParams
{
    int pitch = 16;
    int outLastColumn = 0;   // output positions x = 0, pitch, ... (outLastColumn + 1) * pitch
    int outLastRow = 0;
    float low = -1024.0f;    // border value left and above
    float high = 3071.9375f; // border value right and below
    float step = 16.0f;      // border step per node along an edge
    bool limitOutside = true;     // outside points farther than outsideLimit2 get the border value
    float outsideLimit2 = 2048.0f;
    float quadraticThreshold = 1e-5f; // |A| above this solves the quadratic, else the linear form
    bool fullSearch = true;       // false searches only the two outermost rings of nodes
};

// Runs the inversion and hands every result to store(column, row, x, y),
// column = x / pitch, row = y / pitch. noSolution is told (x, y, J, I) when the
// discriminant is negative.
void invertNodeLattice(const NodeLattice &lattice, const InversionParams &params,
                       const std::function<void(int, int, float, float)> &store,
                       const std::function<void(int, int, int, int)> &noSolution = {});
