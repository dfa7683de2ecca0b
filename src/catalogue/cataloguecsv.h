#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Readers of the command catalogue format: comma-separated lines of
// Category, Function Name, OP Command, Value, Access, Minimum, Maximum and
// value labels. They know nothing of windows or item models, so that other
// programs (the projector simulator) can read the same files.
namespace Catalogue {

using CsvRows = QList<QStringList>;

// The console file reader: quoted fields ("a,b" stays one cell, "" is one
// quote, line feeds inside quotes stay in the cell), carriage returns removed
// everywhere, the first line read like every other line. A row of more than
// two cells whose first or second cell begins with "~" is dropped.
class QuotedCsvReader
{
public:
    // One step: the field collected so far and the character that ended it
    // (',' , '\n' or QChar(0) for the end of the data).
    void checkString(QString &field, QChar separator);

    // Scans a whole file's contents (UTF-8, read up to the first NUL byte).
    void parse(const QByteArray &data);

    // Rows completed so far; taking them empties the list.
    CsvRows takeRows();
    const CsvRows &rows() const { return mRows; }

    // Describes a problem met by parse(): an unterminated quoted field or a
    // NUL byte. Empty when the data was well formed.
    QString problem() const { return mProblem; }

private:
    QStringList mPendingRow;
    CsvRows mRows;
    QString mProblem;
};

// The per-projector catalogue reader: the first line is a header and is
// skipped; every comma splits (quotes have no meaning); a trailing CR or LF is
// stripped from each line. Skipped: lines with an empty first field, with a
// first or second field beginning with "~", with a second field beginning with
// "xxx", and lines without any comma (a function needs a name).
// Problems that drop lines are described in *problems (one text per line).
CsvRows parseCatalogueLines(const QByteArray &data, QStringList *problems = nullptr);

// Reads a catalogue file with parseCatalogueLines. False (with *error set)
// when the file cannot be opened.
bool readCatalogueFile(const QString &path, CsvRows *rows, QString *error = nullptr,
                       QStringList *problems = nullptr);

} // namespace Catalogue
