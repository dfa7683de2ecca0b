#pragma once

#include <QVector>

#include <vector>

#include "common/ProgramDefaults.h"
#include "warp/mesh/MeshTypes.h"

// Turns a grid of warped control points into the projector's warp table: for
// every output node of the panel the input-image position shown there, in
// eighths of a pixel (13.3 fixed point). Rows and columns of the control grid
// are interpolated by natural cubic splines, the mapping is inverted one axis
// at a time with further splines and sampled every pitch pixels.
//
// Sequence: setControlGridSize, setup, calcWpTable, then read xTable/yTable.
class WarpGridRecord
{
public:
    static constexpr int maxControl = 33;
    // Control points, indexed [column][row], panel pixels.
    using ControlPoints = MeshPointF[maxControl][maxControl];

    enum Result { Ok = 0, SplineFailed = 6 };

    WarpGridRecord();

    void setControlGridSize(int columns, int rows);
    // Cells outside the node counts keep their value from one computation to
    // the next; set up for another panel or pitch, the record clears them, so
    // that no cell of the former panel stays behind beyond the new one.
    void setup(int width, int height, int pitch);
    int calcWpTable(const ControlPoints &points, int mode);

    // Where the last calcWpTable failed, in control-grid indices: a row
    // whose points do not run left to right (between columns first and
    // first + 1), a column whose points do not run downwards (between rows
    // first and first + 1), or two neighbouring rows (columns) that cross or
    // touch at the panel position `at` (x for rows, y for columns).
    struct Failure
    {
        enum Kind { None, Row, Column, RowsCross, ColumnsCross, GridSize };
        Kind kind = None;
        int line = -1;  // the row (Row) or column (Column)
        int first = -1; // the first of the two neighbours
        float at = 0.0f;
    };
    const Failure &lastFailure() const { return mFailure; }

    static int maxWarpColumns() { return 129; }
    static int maxWarpRows() { return 78; }

    // Indexed [column g][row i].
    std::vector<std::vector<int>> xTable;
    std::vector<std::vector<int>> yTable;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    int pitch() const { return mPitch; }
    int dctType() const { return mDctType; }
    int horizontalNodes() const { return mHorizontalNodes; }
    int verticalNodes() const { return mVerticalNodes; }
    const QVector<float> &columnPositions() const { return mColumnPositions; }
    const QVector<float> &rowPositions() const { return mRowPositions; }

    // One spline segment: a t^3 + b t^2 + c t + d, t from the segment's first knot.
    struct Segment
    {
        float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    };
    // n knots give n + 1 segments (a straight line before the first and after
    // the last knot); false when the knots do not qualify.
    bool buildSpline(const float *x, const float *y, int n, int mode, std::vector<Segment> &out) const;
    static float evalSpline(const float *x, int n, const std::vector<Segment> &seg, float v);

private:
    bool mSetUp = false; // setup has run once
    int mWidth = Defaults::PanelWidth;
    int mHeight = Defaults::PanelHeight;
    int mPitch = 16;
    int mDctType = 4;
    int mControlRows = 3;
    int mControlColumns = 3;
    int mLargestControl = 3;
    int mHorizontalNodes = 0;
    int mVerticalNodes = 0;
    QVector<float> mColumnPositions;
    QVector<float> mRowPositions;
    Failure mFailure;
};
