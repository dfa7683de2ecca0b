#pragma once

// The grid of one projector group as the masking pages lay it out: the
// group's name, its row and column counts and one cell per placed projector.
// A plain value; the pages keep their views apart and ask the record which
// projector sits where and which positions hold no view.
//
// Counts and positions are independent: a cell may lie outside the counts,
// and then no walk over rows x columns reaches it. Several cells may share a
// position, an address or a name; every lookup takes the first in insertion
// order. A cell marked vacant stays vacant until the record is cleared.

#include <QList>
#include <QString>

struct LayoutProj
{
    bool mVacant = false; // the cell's position shows no mask view
    QString mIP;
    QString mName;
    int mRow = 0;
    int mCol = 0;
};

class ProjectorLayout
{
public:
    QString mGroup;
    int mRows = -1;
    int mCols = -1;
    QList<LayoutProj> mLayoutProjs;

    // Counts back to -1 and no cells; the group name stays.
    void clear();
    void addCell(const LayoutProj &cell);
    void addCell(const QString &ip, const QString &name, int row, int col);
    // The first cell at the position, or null.
    const LayoutProj *cellAt(int row, int col) const;
    bool hasCellAt(int row, int col) const;
    // The first cell's vacant flag (found true); true with found false when
    // no cell is there.
    bool isVacantAt(int row, int col, bool &found) const;
    void setVacantAt(int row, int col);
    // The first cell with exactly this address and name.
    void setVacant(const QString &ip, const QString &name);

private:
    LayoutProj *firstAt(int row, int col);
};
