#pragma once

#include <QString>

// The status table's rows as the projector list's edits change them: a
// projector added, renamed or given another address, the rows of a list
// read anew. A deleted projector's row goes when the registry forgets it.
class StatusRowsEditor
{
public:
    virtual ~StatusRowsEditor() = default;

    // Appends the projector's row and makes it the current one.
    virtual void addRow(const QString &ip) = 0;
    virtual void removeRow(const QString &ip) = 0;
    // The name the projector's row shows.
    virtual void showName(const QString &ip, const QString &name) = 0;
    // The row of `oldIP` is the row of `newIP` from now on.
    virtual void changeAddress(const QString &oldIP, const QString &newIP) = 0;
};
