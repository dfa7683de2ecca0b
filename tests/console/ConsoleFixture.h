#pragma once
// A small command table and plug-in folder for the console tests.

#include "console/CommandConsole.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QStandardItemModel>
#include <QTemporaryDir>

namespace ConsoleFixture {

// True when the label shows a picture rather than its text.
inline bool hasPicture(const QLabel *label)
{
    // Setting a text on a QLabel clears its picture and the other way round, so a null pixmap
    // means the text is showing.
    return !label->pixmap(Qt::ReturnByValue).isNull();
}

// Columns: IP:Category, Function Name, OP Command, Value, access, min, max, label.
inline QStandardItemModel *commandTable(QObject *parent)
{
    // The parent owns the model; with a null parent the caller must delete it. Column headers are
    // left unset.
    auto *m = new QStandardItemModel(0, 8, parent);
    // Tests address these rows by position, so keep the order: row 3, for instance, is "Power On"
    // of 127.0.0.9. Row 0 has no address and no colon, which tells a filter on "Picture" from one
    // on ":Picture". The two life rows alternate with other Feature rows, so hiding them leaves
    // gaps.
    const QList<QStringList> rows{
        {"Picture", "Brightness", "brightness", "0", "=?", "-50", "50", ""},
        {"127.0.0.9:Picture", "Brightness", "brightness", "50", "=?", "0", "100", ""},
        {"127.0.0.9:Picture Setup", "Gamma", "gamma", "0", "=?", "0", "3", "1.8"},
        {"127.0.0.9:Basic", "Power On", "power.on", "", "=", "", "", ""},
        {"127.0.0.9:Basic", "Auto Power Off", "auto.poweroff", "0", "", "", "", ""},
        {"127.0.0.9:IR controller", "Menu", "KEY_MENU", "", "=", "", "", ""},
        {"127.0.0.9:IR controller", "Info", "KEY_INFO", "", "?", "", "", ""},
        {"127.0.0.9:Feature", "Light Source Life", "ls.life", "", "?", "", "", ""},
        {"127.0.0.9:Feature", "Edge Mode", "edge.mode", "0", "=?", "", "", ""},
        {"127.0.0.9:Feature", "Filter Life", "filter.life", "", "?", "", "", ""},
        {"127.0.0.9:Feature", "Eco Mode", "eco.mode", "0", "=?", "", "", ""},
        {"127.0.0.7:Picture", "Brightness", "bri", "10", "=?", "0", "100", ""},
        {"127.0.0.7:Basic", "Power On", "pwr.on", "", "=", "", "", ""},
    };
    for (const QStringList &r : rows) {
        QList<QStandardItem *> items;
        for (const QString &t : r)
            items << new QStandardItem(t);
        // The model takes ownership of the items.
        m->appendRow(items);
    }
    return m;
}

// Replaces a file that already exists; the destructor of QFile flushes and closes it before the
// function returns.
inline void write(const QString &path, const QByteArray &data)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
}

// A plug-in folder: "QZ-100.csv" (a catalogue with assorted category
// fields), "console.csv", pictures and a model map.
struct PluginDir
{
    // Deletes the folder and its files when the PluginDir goes, so no path from it may be used
    // afterwards.
    QTemporaryDir dir;
    PluginDir()
    {
        // The odd category fields are deliberate: a repeated one, one in blanks, one marked with
        // "~", one in quotes, one empty and one of blanks alone. The dialog and the page treat
        // some of them differently, and their tests spell out the resulting buttons.
        write(path("QZ-100.csv"), "Category,Function Name,OP Command\r\n"
                                  "Picture,Brightness,brightness\r\n"
                                  " Basic ,Power On,power.on\r\n"
                                  "~Hidden,Secret,secret\r\n"
                                  "Beamtools,Tool,tool\r\n"
                                  "Picture,Contrast,contrast\r\n"
                                  "Feature,Light Source Life,ls.life\r\n"
                                  "IR controller,Menu,KEY_MENU\r\n"
                                  "\"Quoted\",Q,q\r\n"
                                  "Spaced ,S,s\r\n"
                                  ",NoCategory,x\r\n"
                                  "   ,Blank,b\r\n"
                                  "Basic,Power Off,power.off\r\n");
        // The first line looks like a data row, so a reader that fails to skip it would show a
        // "Picture" button.
        write(path("console.csv"), "Picture,First line,never a category\r\n"
                                   "A,f1,k1\r\n"
                                   "~A,f2,k2\r\n"
                                   "B,f3,k3\r\n"
                                   "A,f4,k4\r\n"
                                   "Beamtools,f5,k5\r\n");
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(path("QZ-100.png"));
        picture.save(path("QZ-Series.png"));
        picture.save(path("console.png"));
    }
    QString path(const QString &name = QString()) const
    {
        // Without a name the folder itself is returned, with no trailing slash.
        return name.isEmpty() ? dir.path() : dir.path() + QLatin1Char('/') + name;
    }
};

// What the console asks of its owner, as variables a test sets.
struct Owner
{
    QString selectedIp;
    QString statusRowIp;
    int discoveryReplies = 0;
    bool anyConnected = false;
    QString currentModel;
    QMap<QString, QString> modelMap;
    QMap<QString, QString> photoMap;
    QList<QPair<QString, QString>> sent;

    // The callbacks capture this, so the Owner must stay at its address while the context is in
    // use. Assigning a fresh Owner to the same variable, as the tests' init() does, resets the
    // values.
    Console::Context context(const QString &pluginDir)
    {
        Console::Context c;
        c.pluginDir = pluginDir;
        c.selectedIp = [this] { return selectedIp; };
        c.statusRowIp = [this] { return statusRowIp; };
        c.discoveryReplies = [this] { return discoveryReplies; };
        c.anyConnected = [this] { return anyConnected; };
        c.currentModel = [this] { return currentModel; };
        c.modelMap = [this] { return modelMap; };
        c.photoMap = [this] { return photoMap; };
        // Nothing leaves the process; the address and the command are recorded in the order they
        // were sent.
        c.send = [this](const QString &ip, const QString &cmd) { sent.append({ip, cmd}); };
        return c;
    }
};

} // namespace ConsoleFixture
