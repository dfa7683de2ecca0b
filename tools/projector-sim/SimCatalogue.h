#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One command key a simulated projector knows, with its current value.
struct SimKey
{
    QString key;          // as the catalogue writes it, e.g. "brightness"
    QString value;        // current value text
    bool readable = true; // answers "op KEY ?"
    bool writable = true; // accepts "op KEY = VALUE"
    bool numeric = false; // value must be an integer within [min, max]
    int min = 0;
    int max = 0;
    QStringList labels;   // value list: the value is an index into it
};

// The keys and values of one projector model. Built in for now; a catalogue
// file row maps one-to-one onto a SimKey (key, access, minimum, maximum,
// labels), so a CSV reader only has to fill add().
class SimCatalogue
{
public:
    static SimCatalogue builtIn(const QString &model);

    void add(const SimKey &k);
    SimKey *find(const QString &key);
    const QList<SimKey> &keys() const { return mKeys; }

private:
    QList<SimKey> mKeys;
};
