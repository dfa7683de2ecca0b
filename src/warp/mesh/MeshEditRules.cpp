/*
 * Works out how the corrections of a control grid change when nodes are moved, mirrored, aligned,
 * spaced or pasted, and how lines are added, deleted and selected. The functions keep no state:
 * the caller passes in corrections, steps or a selection, and they are changed in place or
 * returned through a pointer. A move starts in moveSelectedNodes, which takes a copy of the
 * corrections and hands it to the spread and mirror helpers, so that their results build on the
 * old values and not on each other. Node numbers outside the corrections are skipped, so a list
 * may hold some without harm.
 */
#include "warp/mesh/MeshEditRules.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <limits>

namespace MeshEdit {

namespace {

bool validNode(const Corrections &c, int e) { return e >= 0 && e < c.size(); }

// Writes the mirror partner of node e from the copy, with the move reversed on the mirrored axis.
// With 5 columns and horizontal symmetry, node 6 (row 1, column 1) has partner 1 * 5 + 3 = 8,
// which gets (-ddx, ddy).
void moveMirror(Corrections &corr, const Corrections &copy, int e, float ddx, float ddy, const MoveModes &m)
{
    const int C = m.columns, R = m.rows;
    const int c = e % C, r = e / C;
    int mirror = -1;
    QVector2D d;
    if (m.symmetricBy == SymmetricHorizontal) {
        // With whole rows selected the partner lies in the same row and is selected itself, so it
        // gets its own move. A node in the middle column is its own partner and would have its
        // move overwritten by the reversed one.
        if (m.selectionBy == 2 || C - 1 - c == c)
            return;
        mirror = r * C + (C - 1 - c);
        d = QVector2D(-ddx, ddy);
    } else if (m.symmetricBy == SymmetricVertical) {
        if (m.selectionBy == 1 || R - 1 - r == r)
            return;
        mirror = (R - 1 - r) * C + c;
        d = QVector2D(ddx, -ddy);
    }
    // Without symmetry mirror is still -1, so this test also makes the call do nothing.
    if (validNode(corr, mirror))
        corr[mirror] = copy[mirror] + d;
}

// One part of a spread: the listed nodes, from the border towards the moved
// node, take k, 2k, ... times step along one axis; selected nodes are skipped
// and do not count.
void spreadPart(Corrections &corr, const Corrections &copy, const QVector<int> &selected, const QVector<int> &nodes,
                float step, bool alongX, const MoveModes &m)
{
    int k = 1;
    // A partner across the spread's own axis would lie on the very line being spread, so only the
    // other symmetry is followed here.
    const bool mirrorToo = alongX ? m.symmetricBy != SymmetricHorizontal : m.symmetricBy != SymmetricVertical;
    for (int node : nodes) {
        if (selected.contains(node) || !validNode(corr, node))
            continue;
        const float d = float(k) * step;
        if (alongX)
            corr[node].setX(copy[node].x() + d);
        else
            corr[node].setY(copy[node].y() + d);
        // d, not step, is passed on, so the partner takes the same share of the move as the node
        // it mirrors.
        if (mirrorToo)
            moveMirror(corr, copy, node, alongX ? d : 0.0f, alongX ? 0.0f : d, m);
        ++k;
    }
}

// Fades the move of node e out towards the border of its row or column. The border nodes are not
// in the lists and stay put through the spread. With e in column 4, the left part lists columns 1,
// 2 and 3 with a step of ddx / 4, so they move by 1/4, 2/4 and 3/4 of ddx.
void spreadMove(Corrections &corr, const Corrections &copy, const QVector<int> &selected, int e, float ddx,
                float ddy, const MoveModes &m)
{
    const int C = m.columns, R = m.rows;
    const int c = e % C, r = e / C;
    const auto left = [&] {
        // In column 0 or 1 there is no node between e and the left border; leaving here also keeps
        // the division by c away from zero.
        if (c <= 1)
            return;
        QVector<int> nodes;
        for (int j = 1; j <= c - 1; ++j)
            nodes << r * C + j;
        spreadPart(corr, copy, selected, nodes, ddx / float(c), true, m);
    };
    const auto right = [&] {
        if (c >= C - 2)
            return;
        QVector<int> nodes;
        // Runs from the border inwards because spreadPart gives the first listed node the smallest
        // share. With 6 columns and c = 2 the order is 4, 3, taking 1/3 and 2/3 of ddx.
        for (int j = C - 2; j >= c + 1; --j)
            nodes << r * C + j;
        spreadPart(corr, copy, selected, nodes, ddx / float(C - 1 - c), true, m);
    };
    const auto up = [&] {
        if (r <= 1)
            return;
        QVector<int> nodes;
        for (int i = 1; i <= r - 1; ++i)
            nodes << i * C + c;
        spreadPart(corr, copy, selected, nodes, ddy / float(r), false, m);
    };
    const auto down = [&] {
        if (r >= R - 2)
            return;
        QVector<int> nodes;
        for (int i = R - 2; i >= r + 1; --i)
            nodes << i * C + c;
        spreadPart(corr, copy, selected, nodes, ddy / float(R - 1 - r), false, m);
    };
    switch (m.spreadMode) {
    case SpreadAll:
        left();
        right();
        up();
        down();
        break;
    case SpreadLeft:
    case SpreadRight:
        // The moved node's own mirror follows the same condition as mirrorToo in spreadPart, so
        // node and spread are mirrored together or not at all.
        if (m.symmetricBy != SymmetricHorizontal)
            moveMirror(corr, copy, e, ddx, ddy, m);
        m.spreadMode == SpreadLeft ? left() : right();
        break;
    case SpreadTop:
    case SpreadBottom:
        if (m.symmetricBy != SymmetricVertical)
            moveMirror(corr, copy, e, ddx, ddy, m);
        m.spreadMode == SpreadTop ? up() : down();
        break;
    default:
        break;
    }
}

float nan() { return std::numeric_limits<float>::quiet_NaN(); }

} // namespace

// Divides by the view scale to get panel pixels, then by the panel size to get a fraction. With dx
// = 10, scale 0.5 and a panel 1000 wide, the x change is 20 / 1000 = 0.02. A zero scale or an
// empty panel gives no move.
QVector2D moveDelta(double dx, double dy, double scaleX, double scaleY, int panelWidth, int panelHeight)
{
    if (scaleX == 0.0 || scaleY == 0.0 || panelWidth <= 0 || panelHeight <= 0)
        return QVector2D();
    return QVector2D(float((dx / scaleX) / panelWidth), float((dy / scaleY) / panelHeight));
}

void moveSelectedNodes(Corrections &corrections, const QVector<int> &selected, float ddx, float ddy,
                       const MoveModes &modes)
{
    if (selected.isEmpty() || modes.columns <= 0 || modes.rows <= 0)
        return;
    // Taken once before the loop; reading from corrections instead would add up the moves of a
    // node reached from several selected nodes.
    const Corrections copy = corrections;
    for (int e : selected) {
        if (!validNode(corrections, e))
            continue;
        corrections[e] = copy[e] + QVector2D(ddx, ddy);
        if (modes.spreadMode != SpreadNone)
            spreadMove(corrections, copy, selected, e, ddx, ddy, modes);
        else
            moveMirror(corrections, copy, e, ddx, ddy, modes);
    }
}

QVector<float> stepLattice(int latticeCount)
{
    QVector<float> out;
    // 0.03125 is 1/32, so a lattice of 128 gives 0, 4, 8 ... 128, while one of 100 gives fractions
    // such as 3.125.
    const float f = float(latticeCount) * 0.03125f;
    for (int i = 0; i <= 32; ++i)
        out << std::min(float(i) * f, float(latticeCount));
    return out;
}

// Clamps to the ends of the list, then searches by halves for the two neighbours of v. The list
// must be ascending.
float snapToStep(const QVector<float> &list, float v)
{
    const int n = list.size();
    if (n == 0)
        return v;
    if (v <= list[0])
        return list[0];
    if (v >= list[n - 1])
        return list[n - 1];
    // All three values are cut to whole numbers before comparing. Between 4 and 8, 5.9 counts as 5
    // and gives 4, while 6 is a tie and gives 8. Between 3.125 and 6.25, 5 gives 6, which is not
    // an entry of the list.
    const auto between = [v](float lower, float upper) {
        const int a = int(v), l = int(lower), u = int(upper);
        return float(a - l >= u - a ? u : l);
    };
    int lo = 0, hi = n, mid = n / 2;
    for (;;) {
        if (v == list[mid])
            return list[mid];
        if (v < list[mid]) {
            if (mid > 0 && v > list[mid - 1])
                return between(list[mid - 1], list[mid]);
            hi = mid;
        } else {
            lo = mid + 1;
            if (mid < n - 1 && v < list[mid + 1])
                return between(list[mid], list[mid + 1]);
        }
        // In an ascending list a number is caught by one of the tests above; this exit ends the
        // search for a NaN, which fails every comparison.
        if (lo >= hi)
            return list[mid];
        mid = (lo + hi) / 2;
    }
}

// Smallest entry strictly above q, or the largest entry when none is. An empty list gives NaN.
float nextStepAbove(const QVector<float> &list, float q)
{
    if (list.isEmpty())
        return nan();
    QVector<float> s = list;
    std::sort(s.begin(), s.end());
    for (float x : s)
        if (x > q)
            return x;
    return s.last();
}

// Counterpart of nextStepAbove: walks down from the largest whole part and falls back to the last
// entry of that order when nothing lies below q.
float nextStepBelow(const QVector<float> &list, float q)
{
    if (list.isEmpty())
        return nan();
    QVector<float> s = list;
    std::stable_sort(s.begin(), s.end(), [](float a, float b) { return int(a) > int(b); });
    for (float x : s)
        if (x < q)
            return x;
    return s.last();
}

float latticePosition(int pressPos, int offset, double scale, int latticeCount, int panelSize)
{
    if (scale == 0.0 || panelSize <= 0)
        return 0.0f;
    // Cut to a whole panel pixel before conversion. A press at 110 with offset 10 and scale 0.5 is
    // pixel 200; on a panel of 1600 with 128 lattice units that is 16. The result is not clamped,
    // so a press outside the panel gives a value outside the lattice.
    const int x = int((pressPos - offset) / scale);
    return float(latticeCount) * (float(x) / float(panelSize));
}

bool canDeleteLine(const QVector<float> &steps, float q, int latticeCount, QVector<float> *remaining)
{
    // Lattice entries can be fractional, so the snapped value is cut to a whole number before it
    // is looked up by exact equality.
    const float s = float(int(snapToStep(stepLattice(latticeCount), q)));
    QVector<float> copy = steps;
    // The first and last steps are the borders of the grid and cannot be deleted. On refusal
    // `remaining` is left untouched.
    if (copy.isEmpty() || !copy.contains(s) || s == copy.first() || s == copy.last())
        return false;
    copy.removeOne(s);
    if (remaining)
        *remaining = copy;
    return true;
}

bool canAddLine(const QVector<float> &steps, float q, int latticeCount, QVector<float> *added)
{
    if (steps.isEmpty() || steps.size() >= maxLines)
        return false;
    // Both neighbours are strict, so a q exactly on a line spans the gaps on both sides. With
    // steps 0, 64, 128, q = 10 gives 32, but q = 64 gives (0 + 128) / 2 = 64, which exists and is
    // refused.
    const float mid = (nextStepBelow(steps, q) + nextStepAbove(steps, q)) * 0.5f;
    const float m = float(int(snapToStep(stepLattice(latticeCount), mid)));
    QVector<float> copy = steps;
    if (copy.contains(m))
        return false;
    copy.append(m);
    // The new step was appended at the end; sorting restores the ascending order in which first
    // and last are the borders.
    std::sort(copy.begin(), copy.end());
    if (added)
        *added = copy;
    return true;
}

bool pasteLine(Corrections &corrections, const QVector<int> &selected, const QVector<int> &copied)
{
    if (selected.isEmpty() || selected.size() != copied.size())
        return false;
    for (int i = 0; i < selected.size(); ++i)
        if (validNode(corrections, selected[i]) && validNode(corrections, copied[i]))
            corrections[selected[i]] = corrections[copied[i]];
    return true;
}

void resetNodes(Corrections &corrections, const QVector<int> &selected)
{
    for (int e : selected)
        if (validNode(corrections, e))
            corrections[e] = QVector2D();
}

void alignNodes(Corrections &corrections, const QVector<int> &selected, int columns)
{
    if (selected.size() < 2 || columns <= 0 || !validNode(corrections, selected.first()))
        return;
    enum { Undecided, Column, Row } mode = Undecided;
    const int b = selected.first();
    const QVector2D base = corrections[b];
    for (int n = 1; n < selected.size(); ++n) {
        const int h = selected[n];
        if (!validNode(corrections, h))
            continue;
        // Nodes met before the direction is decided stay as they are. With 5 columns and {7, 13,
        // 12}, 13 shares neither line with 7 and is left alone, then 12 shares column 2 and sets
        // Column. The column test comes first, so a repeat of the first node also sets Column.
        if (mode == Undecided) {
            if (h % columns == b % columns)
                mode = Column;
            else if (h / columns == b / columns)
                mode = Row;
        }
        if (mode == Column)
            corrections[h].setX(base.x());
        else if (mode == Row)
            corrections[h].setY(base.y());
    }
}

void makeColumnSymmetry(Corrections &corrections, const QVector<int> &selected, int columns, int rows)
{
    for (int e : selected) {
        if (!validNode(corrections, e) || columns <= 0)
            continue;
        const int r = e / columns, c = e % columns;
        // The middle row of an odd count is its own mirror; without this its y would change sign.
        if (rows % 2 == 1 && r == (rows - 1) / 2)
            continue;
        // If both nodes of a pair are selected, the earlier one decides: the later one only
        // mirrors the same value back.
        const int m = (rows - 1 - r) * columns + c;
        if (validNode(corrections, m))
            corrections[m] = QVector2D(corrections[e].x(), -corrections[e].y());
    }
}

void makeRowSymmetry(Corrections &corrections, const QVector<int> &selected, int columns, int rows)
{
    Q_UNUSED(rows)
    for (int e : selected) {
        if (!validNode(corrections, e) || columns <= 0)
            continue;
        const int r = e / columns, c = e % columns;
        // The middle column of an odd count mirrors onto itself and would have its x negated.
        if (columns % 2 == 1 && c == (columns - 1) / 2)
            continue;
        const int m = r * columns + (columns - 1 - c);
        if (validNode(corrections, m))
            corrections[m] = QVector2D(-corrections[e].x(), corrections[e].y());
    }
}

namespace {

// Even spacing along the columns (a node's line is its column and its place
// its row) or along the rows (the other way round).
void spaceEvenly(Corrections &corrections, const QVector<int> &selected, int columns, int rows, bool alongColumns,
                 const NodePosition &current, const NodePosition &regular, int panelSize)
{
    if (columns <= 0 || rows <= 0 || panelSize <= 0)
        return;
    // Grouped by line, so each column or row is spaced on its own, whatever the order of
    // selection.
    QMap<int, QVector<int>> lines;
    for (int e : selected) {
        if (!validNode(corrections, e))
            continue;
        const int r = e / columns, c = e % columns;
        alongColumns ? lines[c].append(r) : lines[r].append(c);
    }
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        QVector<int> places = it.value();
        if (places.size() < 3)
            continue;
        std::sort(places.begin(), places.end());
        const int line = it.key();
        const int f = places.first(), l = places.last();
        // Repeated entries can make three places that are all the same, and the step would then
        // divide by zero.
        if (l == f)
            continue;
        const auto pos = [&](const NodePosition &p, int place) {
            const QPointF q = alongColumns ? p(place, line) : p(line, place);
            return alongColumns ? q.y() : q.x();
        };
        const double first = pos(current, f), last = pos(current, l);
        // The step spans the places from the first to the last selected node,
        // so gaps in the selection keep the nodes in order.
        const double step = (last - first) / double(l - f);
        for (int i = f + 1; i <= l - 1; ++i) {
            // With places 1 to 5 at 100 and 205 the step is 26.25, so places 2, 3 and 4 go to 126,
            // 152 and 178.
            const double target = std::trunc(first + (i - f) * step);
            const int node = alongColumns ? i * columns + line : line * columns + i;
            // A correction is the distance from the regular position as a fraction of the panel,
            // so the target is measured from regular, not from current. The other axis keeps its
            // value.
            const float value = float((target - pos(regular, i)) / panelSize);
            alongColumns ? corrections[node].setY(value) : corrections[node].setX(value);
        }
    }
}

} // namespace

void spaceColumnsEvenly(Corrections &corrections, const QVector<int> &selected, int columns, int rows,
                        const NodePosition &current, const NodePosition &regular, int panelHeight)
{
    spaceEvenly(corrections, selected, columns, rows, true, current, regular, panelHeight);
}

void spaceRowsEvenly(Corrections &corrections, const QVector<int> &selected, int columns, int rows,
                     const NodePosition &current, const NodePosition &regular, int panelWidth)
{
    spaceEvenly(corrections, selected, columns, rows, false, current, regular, panelWidth);
}

// ---- Selection -------------------------------------------------------

void selectRowNodes(QVector<int> &nodes, int row, int columns)
{
    for (int i = 0; i < columns; ++i) {
        const int k = row * columns + i;
        nodes.removeAll(k);
        nodes.append(k);
    }
}

void selectColumnNodes(QVector<int> &nodes, int column, int columns, int rows)
{
    for (int i = 0; i < rows; ++i) {
        const int k = i * columns + column;
        nodes.removeAll(k);
        nodes.append(k);
    }
}

bool navigate(Selection &selection, Step step, int columns, int rows)
{
    if (columns <= 0 || rows <= 0)
        return false;
    // Column lines come before row lines, and those before single nodes. A step that does not suit
    // the kind of line, such as Up with a column selected, returns false without trying the next
    // kind.
    if (!selection.columns.isEmpty()) {
        const int c = selection.columns.last();
        const int target = step == Step::Right && c < columns - 1 ? c + 1 : step == Step::Left && c > 0 ? c - 1 : -1;
        if (target < 0)
            return false;
        selection.nodes.clear();
        selection.columns = {target};
        selectColumnNodes(selection.nodes, target, columns, rows);
        return true;
    }
    if (!selection.rows.isEmpty()) {
        const int r = selection.rows.last();
        const int target = step == Step::Down && r < rows - 1 ? r + 1 : step == Step::Up && r > 0 ? r - 1 : -1;
        if (target < 0)
            return false;
        selection.nodes.clear();
        selection.rows = {target};
        selectRowNodes(selection.nodes, target, columns);
        return true;
    }
    if (selection.nodes.isEmpty())
        return false;
    const int k = selection.nodes.last();
    int target = -1;
    // Tested by column, so a step cannot wrap into the neighbouring row: with 5 columns, Left from
    // node 5 does not reach node 4.
    if (step == Step::Left && k % columns > 0)
        target = k - 1;
    else if (step == Step::Right && k % columns < columns - 1)
        target = k + 1;
    else if (step == Step::Up && k / columns > 0)
        target = k - columns;
    else if (step == Step::Down && k / columns < rows - 1)
        target = k + columns;
    if (target < 0)
        return false;
    selection.nodes = {target};
    return true;
}

} // namespace MeshEdit
