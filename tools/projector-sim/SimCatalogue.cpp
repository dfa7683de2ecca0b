/*
 * Builds the table of keys a simulated projector answers to. forModel() starts from the built-in
 * set and lays the rows of the model's CSV file over it, each through add(), which replaces a key
 * of the same name or appends a new one. Lookups ignore letter case and hand out pointers into the
 * table, so callers can change values in place.
 */
#include "SimCatalogue.h"

#include "catalogue/cataloguecsv.h"

#include <QFileInfo>

namespace {
SimKey numericKey(const QString &key, int value, int min, int max)
{
    SimKey k;
    k.key = key;
    k.value = QString::number(value);
    k.numeric = true;
    k.min = min;
    k.max = max;
    return k;
}

// The value is an index into the labels, so the range follows from their count: five inputs give 0
// to 4.
SimKey listKey(const QString &key, int value, const QStringList &labels)
{
    SimKey k = numericKey(key, value, 0, labels.size() - 1);
    k.labels = labels;
    return k;
}

SimKey readOnlyKey(const QString &key, const QString &value)
{
    SimKey k;
    k.key = key;
    k.value = value;
    k.writable = false;
    return k;
}
} // namespace

SimCatalogue SimCatalogue::builtIn(const QString &model)
{
    SimCatalogue c;
    c.add(readOnlyKey(QStringLiteral("model"), model));
    // The number is derived from the model name, so two projectors of one model show the same
    // serial number.
    c.add(readOnlyKey(QStringLiteral("ser.no"), QStringLiteral("SIM") + QString::number(qHash(model) % 100000)));
    c.add(readOnlyKey(QStringLiteral("sw.version"), QStringLiteral("1.0.0")));
    c.add(readOnlyKey(QStringLiteral("total.hours"), QStringLiteral("1234")));
    c.add(readOnlyKey(QStringLiteral("error.code"), QStringLiteral("0")));
    // The projector's error record, one reply line per entry.
    c.add(readOnlyKey(QStringLiteral("prerr.1"), QStringLiteral("1: E021 1 120 1234 100/200/12 0/0/0 45/38 1200")));
    c.add(readOnlyKey(QStringLiteral("prerr.2"), QStringLiteral("2: E000 0 0 0 0/0/0 0/0/0 0/0 0")));
    c.add(numericKey(QStringLiteral("brightness"), 50, 0, 100));
    c.add(numericKey(QStringLiteral("contrast"), 50, 0, 100));
    c.add(listKey(QStringLiteral("shutter"), 0, {QStringLiteral("Off"), QStringLiteral("On")}));
    c.add(listKey(QStringLiteral("input.select"), 0,
                  {QStringLiteral("HDMI 1"), QStringLiteral("HDMI 2"), QStringLiteral("DisplayPort"),
                   QStringLiteral("DVI"), QStringLiteral("HDBaseT")}));
    return c;
}

void SimCatalogue::add(const SimKey &key)
{
    // The starting value is kept as the default, which the calibration's "hsg.reset" goes back to.
    SimKey k = key;
    if (k.defaultValue.isEmpty())
        k.defaultValue = k.value;
    // The whole entry is replaced, not merged: a CSV row for "brightness" without a range loses
    // the built-in 0 to 100. The entry keeps its place in the list.
    if (SimKey *old = find(k.key))
        *old = k;
    else
        mKeys.append(k);
}

// The pointer leads into the list itself; don't keep it across add(), which may move the entries.
SimKey *SimCatalogue::find(const QString &key)
{
    for (SimKey &k : mKeys) {
        if (k.key.compare(key, Qt::CaseInsensitive) == 0)
            return &k;
    }
    return nullptr;
}

SimKey *SimCatalogue::findFunction(const QString &function)
{
    for (SimKey &k : mKeys) {
        // Keys without a function are passed over, so an empty search text finds nothing.
        if (!k.function.isEmpty() && k.function.compare(function, Qt::CaseInsensitive) == 0)
            return &k;
    }
    return nullptr;
}

SimCatalogue SimCatalogue::forModel(const QString &model, const QString &pluginDir, bool *fromFile)
{
    // The built-in set is what every early return below gives back, with *fromFile already false.
    SimCatalogue c = builtIn(model);
    if (fromFile)
        *fromFile = false;
    // A plain model name only: it becomes part of a path.
    if (model.isEmpty() || model.contains(QLatin1Char('/')) || model.contains(QLatin1Char('\\'))
        || model.contains(QLatin1String("..")) || pluginDir.isEmpty())
        return c;
    const QString path = pluginDir + QLatin1Char('/') + model + QStringLiteral(".csv");
    Catalogue::CsvRows rows;
    if (!QFileInfo(path).isFile() || !Catalogue::readCatalogueFile(path, &rows))
        return c;
    for (const QStringList &row : qAsConst(rows)) {
        // Columns are category, function, key, value, access, smallest, largest, then labels.
        // value() gives an empty string for a column the row lacks, so short rows need no check of
        // their own.
        const QString key = row.value(2).trimmed();
        if (key.isEmpty() || key.contains(QLatin1Char(' ')))
            continue;
        const QString access = row.value(4);
        // "?" in the access column means readable and "=" writable; a row with neither is skipped.
        if (!access.contains(QLatin1Char('?')) && !access.contains(QLatin1Char('=')))
            continue;
        SimKey k;
        k.key = key;
        k.category = row.value(0).trimmed();
        k.function = row.value(1).trimmed();
        k.value = row.value(3).trimmed();
        k.readable = access.contains(QLatin1Char('?'));
        k.writable = access.contains(QLatin1Char('='));
        bool okMin = false, okMax = false;
        const int min = row.value(5).trimmed().toInt(&okMin);
        const int max = row.value(6).trimmed().toInt(&okMax);
        // The range counts only if both ends are whole numbers in the right order. A key without a
        // value then starts at the smallest one.
        if (okMin && okMax && min <= max) {
            k.numeric = true;
            k.min = min;
            k.max = max;
            if (k.value.isEmpty())
                k.value = QString::number(min);
        }
        for (int i = 7; i < row.size(); ++i)
            k.labels << row.at(i);
        // The requested model name wins over whatever the file gives for this key.
        if (key.compare(QLatin1String("model"), Qt::CaseInsensitive) == 0)
            k.value = model;
        if (!k.readable && !k.writable)
            continue;
        // If a key appears in several rows, the last one stays.
        c.add(k);
    }
    if (fromFile)
        *fromFile = true;
    return c;
}
