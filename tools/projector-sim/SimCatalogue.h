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
    QString defaultValue; // what a reset puts back
    QString category;     // the catalogue's category of the key
    QString function;     // the catalogue's function name ("Lens Up"); "" for built-in keys
};

// The keys and values of one projector model: a small built-in table, or the
// program's own catalogue file of the model (key, value, access, minimum,
// maximum, labels per row).
class SimCatalogue
{
public:
    static SimCatalogue builtIn(const QString &model);
    // The built-in table with the keys of "<pluginDir>/<model>.csv" laid over
    // it (the file's rows win). *fromFile tells whether the file was read.
    static SimCatalogue forModel(const QString &model, const QString &pluginDir, bool *fromFile = nullptr);

    void add(const SimKey &k);
    SimKey *find(const QString &key);
    // The key of a catalogue function (letter case ignored); null when none.
    SimKey *findFunction(const QString &function);
    const QList<SimKey> &keys() const { return mKeys; }

private:
    QList<SimKey> mKeys;
};
