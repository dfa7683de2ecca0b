#pragma once

#include "catalogue/captiontable.h"
#include "project/Project.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class CommandCatalogue;

// The command lists of the settings transfers (read into the project, write
// back, backup, restore): which functions are read, which are written and
// what is skipped. Pure functions of the caption table, the command catalogue
// and the stored values; they send nothing and show nothing.
namespace SettingsTransfer {

// One reply line of a projector, split at its first "=" only, so that a
// value holding "=" comes back whole.
struct Reply
{
    bool hasEquals = false; // the line holds an "="
    bool isValue = false;   // "OP KEY = VALUE" (the head starts with "OP ", any case)
    QString key;            // the key the reply names (isValue only)
    QString value;          // simplified value text (isValue only)
};
Reply parseReply(const QString &line);

// One query of a read: the function (without parentheses), its command key
// on the projector and the line sent.
struct Query
{
    QString function;
    QString key;
    QString command; // "op KEY ?"
};

// The functions of the caption table that a projector's catalogue can read,
// in table order, each once. Block lines, buttons, "private" rows and the
// "textInlet"/"textDMDS" rows are left out.
QList<Query> readQueries(const Catalogue::ReadableSettings &readable, const Catalogue::WidgetFuncMap &map,
                         const CommandCatalogue &catalogue, const QString &ip);

// The records a finished read stores for a projector: one per query that was
// answered in this run (answered: command key, lower case -> display value).
// Unanswered queries store nothing, so no earlier value passes for a new one.
QList<AdjustItem> itemsToStore(const QList<Query> &queries, const QMap<QString, QString> &answered,
                               const CommandCatalogue &catalogue, const QString &ip);

// True when a function is never written back to a projector from the
// project: its name holds (letter case as given) "DHCP", "DNS", "Gateway",
// "IP Address", "SubnetMask", "Input Select", "PIP Input", "Test Pattern",
// "AlignPattern" or "Shutter" - the projector's addressing, its input
// choices, the patterns it shows and its shutter. Other network settings
// ("Network Mode", "Network StandbyPower") are written like any other.
bool isProtectedFunction(const QString &function);

// True when writing a function does something once instead of setting a
// value the projector keeps: a function the projector's catalogue cannot
// read back (power, resets, lens moves, the lens memories' save, load and
// clear, lens centring, the factory reset, the steps of a file transfer),
// and the projector's clock ("Clock Date", "Clock Time"), whose values read
// earlier are past when they would be written back. A restore writes none
// of them; the clock's time zone is a setting and is written.
bool isAction(const CommandCatalogue &catalogue, const QString &ip, const QString &function);

// A stored value made ready to send: every "[...]" label removed, then
// trimmed. Empty when nothing is left.
QString bareValue(const QString &stored);
// True when a text holds a control character (CR, LF, tab, NUL, ...), which
// would end the command line early or start another one.
bool hasControlCharacter(const QString &text);

// The set commands of one projector's stored settings, in the items' order.
// An item is written only when the projector's catalogue has a settable
// function whose normalised name equals the item, the function is neither
// protected nor an action, and its value is neither empty nor "NA". Items whose value holds
// a control character are refused and listed in *refused (item names).
QStringList writeCommands(const QList<AdjustItem> &items, const CommandCatalogue &catalogue, const QString &ip,
                          QStringList *refused = nullptr);

// The queries of a backup: one "op KEY ?" per caption-table entry whose
// function the projector's catalogue knows (repeats kept, buttons and block
// lines left out).
QStringList backupQueries(const Catalogue::ReadableSettings &readable, const Catalogue::WidgetFuncMap &map,
                          const CommandCatalogue &catalogue, const QString &ip);

// The backup file's object for one projector: "IP", "Tag" = "Backup" and one
// object per caption-table block with one string per entry. An entry's value
// is the display value answered in this run for its key, "" otherwise.
QJsonObject backupObject(const Catalogue::ReadableSettings &readable, const Catalogue::WidgetFuncMap &map,
                         const CommandCatalogue &catalogue, const QString &ip,
                         const QMap<QString, QString> &answered);

// What a backup file holds for a restore to one projector.
struct RestorePlan
{
    bool isBackup = false;  // "Tag" is "Backup"
    QString fileIp;         // the file's "IP" member
    QStringList commands;   // set commands in ascending key order
    QStringList refused;    // entry keys whose value holds a control character
};
RestorePlan restoreCommands(const QJsonObject &backup, const Catalogue::WidgetFuncMap &map,
                            const CommandCatalogue &catalogue, const QString &ip);

// The backup file names a projector's row preselects: exactly "ADDRESS.json"
// or "PREFIX_ADDRESS.json". Returns the index of the first such name, -1 when
// there is none.
int backupFileFor(const QStringList &fileNames, const QString &ip);

} // namespace SettingsTransfer
