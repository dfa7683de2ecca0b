/*
 * Holds two independent readers of comma-separated catalogues. QuotedCsvReader walks the text
 * character by character and lets checkString() decide at each separator whether a cell or row is
 * finished; its rows pile up over several parse() calls until takeRows(). parseCatalogueLines()
 * splits at every line feed and comma and filters rows as it goes, and readCatalogueFile() feeds
 * it from disk.
 */
#include "catalogue/cataloguecsv.h"

#include <QFile>

namespace Catalogue {

void QuotedCsvReader::checkString(QString &field, QChar separator)
{
    // An odd number of quotes means the cell is still open. For "a,b" in quotes, the comma is met
    // after one quote, so it joins the field; at the end there are two and the cell is complete.
    if (field.count(QLatin1Char('"')) % 2 == 1) {
        // Inside a quoted value: the separator belongs to the text.
        field.append(separator);
        return;
    }
    // The outer quotes go before doubled ones are merged; the other way round, a cell of just two
    // quotes would become one quote instead of empty.
    if (field.size() >= 2 && field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')))
        field = field.mid(1, field.size() - 2);
    field.replace(QLatin1String("\"\""), QLatin1String("\""));
    mPendingRow.append(field);

    if (separator != QLatin1Char(',')) {
        // The size test comes first, so a row of one or two cells is kept even with a "~". A blank
        // line gives a row of one empty cell.
        const bool commentedOut = mPendingRow.size() > 2
                                  && (mPendingRow.at(0).startsWith(QLatin1Char('~'))
                                      || mPendingRow.at(1).startsWith(QLatin1Char('~')));
        if (!commentedOut)
            mRows.append(mPendingRow);
        mPendingRow.clear();
    }
    field.clear();
}

void QuotedCsvReader::parse(const QByteArray &data)
{
    mProblem.clear();
    QByteArray bytes = data;
    const int nul = bytes.indexOf('\0');
    if (nul >= 0) {
        mProblem = QStringLiteral("NUL byte at offset %1, the rest is ignored").arg(nul);
        bytes.truncate(nul);
    }
    QString text = QString::fromUtf8(bytes);
    text.remove(QLatin1Char('\r'));

    QString field;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(',') || c == QLatin1Char('\n')) {
            checkString(field, c);
        } else {
            field.append(c);
            // Data without a final line feed still needs its last cell closed. An open quote makes
            // checkString() append the NUL and keep the field, which the check after the loop then
            // finds.
            if (i == n - 1)
                checkString(field, QChar(0));
        }
    }
    if (!field.isEmpty() || !mPendingRow.isEmpty()) {
        // A quoted field still open at the end, or a last line ending in a
        // comma: that row is incomplete and is not added.
        if (mProblem.isEmpty())
            mProblem = field.count(QLatin1Char('"')) % 2 == 1
                           ? QStringLiteral("quoted field not closed at the end of the file, last row dropped")
                           : QStringLiteral("last line ends in a comma, last row dropped");
        field.clear();
        mPendingRow.clear();
    }
}

CsvRows QuotedCsvReader::takeRows()
{
    CsvRows rows;
    rows.swap(mRows);
    return rows;
}

CsvRows parseCatalogueLines(const QByteArray &data, QStringList *problems)
{
    CsvRows rows;
    const QList<QByteArray> lines = data.split('\n');
    // split() gives one part after a final line feed; that part is empty.
    const int count = (!lines.isEmpty() && lines.last().isEmpty()) ? lines.size() - 1 : lines.size();
    // Starts at 1 to pass the header; i + 1 in the messages is therefore the line number as an
    // editor counts it.
    for (int i = 1; i < count; ++i) {
        QByteArray raw = lines.at(i);
        while (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.contains('\0')) {
            if (problems)
                problems->append(QStringLiteral("line %1 holds a NUL byte, skipped").arg(i + 1));
            continue;
        }
        const QStringList fields = QString::fromUtf8(raw).split(QLatin1Char(','));
        const QString first = fields.value(0);
        // Tested before the comma check, so blank and "~" lines are dropped without a problem
        // text.
        if (first.isEmpty() || first.startsWith(QLatin1Char('~')))
            continue;
        if (fields.size() < 2) {
            if (problems)
                problems->append(QStringLiteral("line %1 has no function name, skipped").arg(i + 1));
            continue;
        }
        const QString second = fields.at(1);
        if (second.startsWith(QLatin1Char('~')) || second.startsWith(QLatin1String("xxx")))
            continue;
        rows.append(fields);
    }
    return rows;
}

bool readCatalogueFile(const QString &path, CsvRows *rows, QString *error, QStringList *problems)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        // The caller's rows are left as they were when the file does not open.
        return false;
    }
    *rows = parseCatalogueLines(file.readAll(), problems);
    return true;
}

} // namespace Catalogue
