#include "SimCatalogue.h"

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

void SimCatalogue::add(const SimKey &k)
{
    if (SimKey *old = find(k.key))
        *old = k;
    else
        mKeys.append(k);
}

SimKey *SimCatalogue::find(const QString &key)
{
    for (SimKey &k : mKeys) {
        if (k.key.compare(key, Qt::CaseInsensitive) == 0)
            return &k;
    }
    return nullptr;
}
