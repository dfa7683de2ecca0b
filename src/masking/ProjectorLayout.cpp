/*
 * Keeps the cells in one list and answers every position question by scanning it from the front.
 * The const lookup serves the queries and its mutable twin the vacancy marking by position. Both
 * hand out pointers into the list, so a result must not be kept across an added cell or a clear.
 */
#include "masking/ProjectorLayout.h"

void ProjectorLayout::clear()
{
    mRows = -1;
    mCols = -1;
    mLayoutProjs.clear();
}

void ProjectorLayout::addCell(const LayoutProj &cell) { mLayoutProjs.append(cell); }

void ProjectorLayout::addCell(const QString &ip, const QString &name, int row, int col)
{
    LayoutProj cell;
    cell.mIP = ip;
    cell.mName = name;
    cell.mRow = row;
    cell.mCol = col;
    mLayoutProjs.append(cell);
}

const LayoutProj *ProjectorLayout::cellAt(int row, int col) const
{
    for (const LayoutProj &cell : mLayoutProjs)
        if (cell.mRow == row && cell.mCol == col)
            return &cell;
    return nullptr;
}

LayoutProj *ProjectorLayout::firstAt(int row, int col)
{
    // Looping over the non-const list detaches it when it is shared, so marking a cell here leaves
    // copies of the layout as they were.
    for (LayoutProj &cell : mLayoutProjs)
        if (cell.mRow == row && cell.mCol == col)
            return &cell;
    return nullptr;
}

bool ProjectorLayout::hasCellAt(int row, int col) const { return cellAt(row, col) != nullptr; }

bool ProjectorLayout::isVacantAt(int row, int col, bool &found) const
{
    const LayoutProj *cell = cellAt(row, col);
    found = cell != nullptr;
    return cell ? cell->mVacant : true;
}

void ProjectorLayout::setVacantAt(int row, int col)
{
    if (LayoutProj *cell = firstAt(row, col))
        cell->mVacant = true;
}

void ProjectorLayout::setVacant(const QString &ip, const QString &name)
{
    for (LayoutProj &cell : mLayoutProjs) {
        if (cell.mIP == ip && cell.mName == name) {
            cell.mVacant = true;
            return;
        }
    }
}
