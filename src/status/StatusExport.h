#pragma once

#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QDateTime;

// The "status.csv" export of the status table: a header line and one line
// per row, every column except the rated life (column 11), each field
// followed by ",", so every line ends with a comma. Hidden columns are
// exported too. A field holding a comma, a double quote or a line break is
// quoted ("" for a quote inside), so the column order survives in any CSV
// reader.
namespace StatusExport {

// Quotes a field when it holds a comma, a double quote, CR or LF.
QString csvField(const QString &text);

// The export lines (without line ends): the header line from `headers` (one
// text per model column), then each row's display texts, in row order.
QStringList buildLines(const QAbstractItemModel &model, const QStringList &headers);

// Writes the lines to `path`, each followed by "\r\n", through a QSaveFile
// (the old file stays whole when writing fails). Returns false on failure
// and then sets *error when given.
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// Path of an export named `name` in `folder`: folder + "/" + "yyMMdd_hhmmss"
// of `when` + "_" + name.
QString exportPath(const QString &folder, const QString &name, const QDateTime &when);

} // namespace StatusExport

namespace ModelFamily {
// Model-family class of a model name: 0 when it contains the family-0
// model-number fragment, 1 when it contains one of the family-1 fragments or
// series names, else 2. Case-sensitive substring tests, family 0 first.
int classify(const QString &model);

// The fragments behind classify.
QString family0Fragment();
QStringList family1Fragments();
} // namespace ModelFamily
