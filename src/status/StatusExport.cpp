/*
 * Turns the status table's model into CSV lines, saves them and builds time-stamped paths.
 * buildLines passes each cell's display text through csvField, and writeLines adds the line ends,
 * so the lines must come without them. The functions keep no state between calls. The model-name
 * classification at the end stands apart.
 */
#include "status/StatusExport.h"

#include "status/StatusColumns.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QSaveFile>

namespace StatusExport {

QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added, which must stay single: a"b becomes
    // a""b and then "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QStringList buildLines(const QAbstractItemModel &model, const QStringList &headers)
{
    const int columns = model.columnCount();
    QStringList lines;

    QString header;
    for (int c = 0; c < columns; ++c) {
        if (c == StatusColumns::Life)
            continue;
        // value() gives an empty text when the list is shorter than the model, so the header keeps
        // as many fields as the rows.
        header += csvField(headers.value(c)) + QLatin1Char(',');
    }
    lines << header;

    for (int r = 0; r < model.rowCount(); ++r) {
        QString line;
        for (int c = 0; c < columns; ++c) {
            // Must match the skip in the header loop, or captions and cells shift against each
            // other.
            if (c == StatusColumns::Life)
                continue;
            line += csvField(model.index(r, c).data(Qt::DisplayRole).toString()) + QLatin1Char(',');
        }
        lines << line;
    }
    return lines;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    for (const QString &line : lines) {
        file.write(line.toUtf8());
        file.write("\r\n");
    }
    // commit() also fails when an earlier write did, so that failure is reported here.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QString exportPath(const QString &folder, const QString &name, const QDateTime &when)
{
    // Without an AM/PM mark hh runs to 23: 14:07:09 gives 140709.
    return folder + QLatin1Char('/') + when.toString(QStringLiteral("yyMMdd_hhmmss"))
        + QLatin1Char('_') + name;
}

} // namespace StatusExport

namespace ModelFamily {

QString family0Fragment()
{
    return QStringLiteral("RW640");
}

QStringList family1Fragments()
{
    // Seven four-digit and one three-digit model number, and the series name.
    return {"1100", "1200", "1300", "1500", "2900", "5200", "5300", "760", "R9T_Series"};
}

int classify(const QString &model)
{
    if (model.contains(family0Fragment(), Qt::CaseSensitive))
        return 0;
    // A fragment counts anywhere in the name, so X5200i gives 1.
    for (const QString &fragment : family1Fragments()) {
        if (model.contains(fragment, Qt::CaseSensitive))
            return 1;
    }
    return 2;
}

} // namespace ModelFamily
