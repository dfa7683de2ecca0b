/*
 * Turns caption-table rows into projector queries, the answers into stored items or a backup
 * object, and those two back into set commands. A row's object name leads through the widget map
 * to a function name, for which the catalogue of the projector at the given address supplies the
 * command key and the access. Answers are looked up by lower-case key, so the map given to
 * itemsToStore() and backupObject() must be filled that way. writeCommands() and restoreCommands()
 * both require a settable function that is no action and a value that can be sent.
 */
#include "project/SettingsCommands.h"

#include "catalogue/commandcatalogue.h"
#include "common/globals.h"

#include <QJsonValue>
#include <QRegularExpression>
#include <QSet>
#include <QStandardItemModel>

namespace SettingsTransfer {

namespace {

QString withoutParentheses(QString name)
{
    name.remove(QLatin1Char('('));
    name.remove(QLatin1Char(')'));
    return name;
}

// Parentheses in the widget map mark the functions a backup covers: backupQueries(),
// backupObject() and restoreCommands() use only those, while readQueries() takes both kinds.
bool isParenthesised(const QString &text)
{
    return text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'));
}

// Rows of the caption table that never stand for a setting of their own.
bool isSkippedRow(const QString &objectName)
{
    for (const char *part : {"Category_", "Proj_Cate_", "textInlet", "textDMDS"}) {
        if (objectName.contains(QLatin1String(part)))
            return true;
    }
    return objectName.contains(QLatin1String("button"), Qt::CaseInsensitive)
           || objectName.contains(QLatin1String("private"), Qt::CaseInsensitive);
}

// The access column of a function in the projector's catalogue: "=" it is
// set, "?" it is read.
QString accessOf(const CommandCatalogue &catalogue, const QString &ip, const QString &function)
{
    return catalogue.itemByColumnKeyByIP(ip, CommandCatalogue::ColAccess, function, CommandCatalogue::ColFunction);
}

// Whether a function of the projector's catalogue takes a set command.
bool isSettable(const CommandCatalogue &catalogue, const QString &ip, const QString &function)
{
    return accessOf(catalogue, ip, function).contains(QLatin1Char('='));
}

// The function names of one projector's catalogue block, in table order.
QStringList functionsOf(const CommandCatalogue &catalogue, const QString &ip)
{
    QStringList out;
    const CommandTable *table = catalogue.table();
    if (!table)
        return out;
    // The colon ends the address, so that an address ending in 1 does not also match the rows of
    // one ending in 10.
    const QString prefix = ip + QLatin1Char(':');
    for (int r : table->blockRows(CommandTable::addressOf(prefix))) {
        const QModelIndex function = table->index(r, CommandCatalogue::ColFunction);
        if (table->text(r, CommandCatalogue::ColCategory).startsWith(prefix) && function.data().isValid())
            out.append(function.data().toString());
    }
    return out;
}

} // namespace

Reply parseReply(const QString &line)
{
    Reply r;
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return r;
    r.hasEquals = true;
    // simplified() also drops trailing blanks, so "OP =5" leaves "OP" and is no value, and a head
    // that passes the test has a key. "op  Lamp = a=b" gives the key "Lamp" and the value "a=b".
    const QString head = line.left(eq).simplified();
    if (!head.startsWith(QLatin1String("OP "), Qt::CaseInsensitive))
        return r;
    r.isValue = true;
    r.key = head.mid(3).trimmed();
    r.value = line.mid(eq + 1).simplified();
    return r;
}

QList<Query> readQueries(const Catalogue::ReadableSettings &readable, const Catalogue::WidgetFuncMap &map,
                         const CommandCatalogue &catalogue, const QString &ip)
{
    QList<Query> out;
    QSet<QString> seen;
    for (const auto &pair : readable) {
        if (isSkippedRow(pair.first))
            continue;
        const QString function = withoutParentheses(map.value(pair.first));
        // Compared without parentheses, so "(Lamp)" and "Lamp" count as one function and are
        // queried once.
        if (function.isEmpty() || seen.contains(function))
            continue;
        const QString key = catalogue.cmdName2opByIP(function, ip).trimmed();
        if (key.isEmpty())
            continue;
        seen.insert(function);
        out.append({function, key, QStringLiteral("op ") + key + QStringLiteral(" ?")});
    }
    return out;
}

QList<AdjustItem> itemsToStore(const QList<Query> &queries, const QMap<QString, QString> &answered,
                               const CommandCatalogue &catalogue, const QString &ip)
{
    QList<AdjustItem> out;
    for (const Query &q : queries) {
        const auto it = answered.constFind(q.key.toLower());
        if (it == answered.constEnd())
            continue;
        QString category =
            catalogue.itemByColumnKeyByIP(ip, CommandCatalogue::ColCategory, q.function, CommandCatalogue::ColFunction);
        // A category cell reads "ADDRESS:CATEGORY"; section 1 is the text between the first colon
        // and the next, so the stored item carries no address.
        if (category.contains(QLatin1Char(':')))
            category = category.section(QLatin1Char(':'), 1, 1);
        // writeCommands() finds the function again by this normalised name, so both must use
        // normalizeCmdName().
        const QString item = normalizeCmdName(q.function);
        if (item.isEmpty())
            continue;
        out.append({category, item, it.value()});
    }
    return out;
}

bool isProtectedFunction(const QString &function)
{
    for (const char *part : {"DHCP", "DNS", "Gateway", "IP Address", "SubnetMask", "Input Select", "PIP Input",
                             "Test Pattern", "AlignPattern", "Shutter"}) {
        if (function.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

bool isAction(const CommandCatalogue &catalogue, const QString &ip, const QString &function)
{
    // Tested first, because the clock counts as an action whatever its access column says.
    if (function == QLatin1String("Clock Date") || function == QLatin1String("Clock Time"))
        return true;
    // Together with isSettable() this leaves the functions that can be both set and read: "=?"
    // passes, "=" alone is an action, and "?" alone is not settable.
    return !accessOf(catalogue, ip, function).contains(QLatin1Char('?'));
}

QString bareValue(const QString &stored)
{
    // Brackets are excluded inside a label, so each pair is matched by itself: "[A] 5 [B]" becomes
    // "5", where a pattern running on to the last bracket would take the 5 as well.
    static const QRegularExpression label(QStringLiteral("\\[[^\\[\\]]*\\]"));
    QString v = stored;
    v.remove(label);
    return v.trimmed();
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        // The two separators do not belong to the control category, so they are tested by name.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

QStringList writeCommands(const QList<AdjustItem> &items, const CommandCatalogue &catalogue, const QString &ip,
                          QStringList *refused)
{
    QStringList out;
    const QStringList functions = functionsOf(catalogue, ip);
    for (const AdjustItem &item : items) {
        QString function;
        for (const QString &f : functions) {
            if (normalizeCmdName(f) == item.item) {
                function = f;
                break;
            }
        }
        if (function.isEmpty() || isProtectedFunction(function))
            continue;
        const QString key = catalogue.cmdName2opByIP(function, ip).trimmed();
        if (key.isEmpty() || !isSettable(catalogue, ip, function) || isAction(catalogue, ip, function))
            continue;
        const QString value = bareValue(item.value);
        if (value.isEmpty() || value == QLatin1String("NA"))
            continue;
        // bareValue() has trimmed the ends, so a trailing line break is gone already; one between
        // two digits is still there and is refused. The key is tested too, since it goes into the
        // same line.
        if (hasControlCharacter(value) || hasControlCharacter(key)) {
            if (refused)
                refused->append(item.item);
            continue;
        }
        // Both places are filled by one arg() call, so a "%2" inside the key stays as text.
        out.append(QStringLiteral("op %1 = %2").arg(key, value));
    }
    return out;
}

QStringList backupQueries(const Catalogue::ReadableSettings &readable, const Catalogue::WidgetFuncMap &map,
                          const CommandCatalogue &catalogue, const QString &ip)
{
    QStringList out;
    for (const auto &pair : readable) {
        if (isSkippedRow(pair.first))
            continue;
        const QString function = map.value(pair.first);
        if (!isParenthesised(function))
            continue;
        const QString key = catalogue.cmdName2opByIP(function, ip).trimmed();
        if (!key.isEmpty())
            out.append(QStringLiteral("op ") + key + QStringLiteral(" ?"));
    }
    return out;
}

QJsonObject backupObject(const Catalogue::ReadableSettings &readable, const Catalogue::WidgetFuncMap &map,
                         const CommandCatalogue &catalogue, const QString &ip,
                         const QMap<QString, QString> &answered)
{
    QJsonObject root;
    root.insert(QStringLiteral("IP"), ip);
    root.insert(QStringLiteral("Tag"), QStringLiteral("Backup"));
    QJsonObject block;
    for (const auto &pair : readable) {
        if (pair.first.contains(QLatin1String("Category_"))) {
            // A "Category_" row closes the block: the entries gathered since the previous such row
            // go under its caption, so a heading stands after its entries in the table.
            root.insert(pair.second, block);
            block = QJsonObject();
            continue;
        }
        const QString function = map.value(pair.first);
        QString key;
        if (isParenthesised(function))
            key = catalogue.cmdName2opByIP(function, ip).trimmed();
        const QString value = key.isEmpty() ? QString() : answered.value(key.toLower());
        // A row without a key or an answer still gets an entry, so the block lists all its rows.
        block.insert(pair.first, value.isNull() ? QStringLiteral("") : value);
    }
    return root;
}

RestorePlan restoreCommands(const QJsonObject &backup, const Catalogue::WidgetFuncMap &map,
                            const CommandCatalogue &catalogue, const QString &ip)
{
    RestorePlan plan;
    plan.isBackup = backup.value(QStringLiteral("Tag")).toString() == QLatin1String("Backup");
    plan.fileIp = backup.value(QStringLiteral("IP")).toString();
    if (!plan.isBackup)
        return plan;
    for (auto block = backup.constBegin(); block != backup.constEnd(); ++block) {
        // "IP" and "Tag" are strings; toObject() turns them into empty objects, so the inner loop
        // passes over them.
        const QJsonObject entries = block.value().toObject();
        for (auto e = entries.constBegin(); e != entries.constEnd(); ++e) {
            const QString name = e.key();
            bool network = false;
            // These are parts of entry names, not of function names, hence "IpAddress" where
            // isProtectedFunction() has "IP Address".
            for (const char *part : {"DHCP", "DNS", "Gateway", "IpAddress", "SubnetMask"})
                network = network || name.contains(QLatin1String(part));
            if (network || name.startsWith(QLatin1String("text")))
                continue;
            const QJsonValue v = e.value();
            if (!v.isString() && !v.isDouble() && !v.isBool())
                continue;
            const QString function = map.value(name);
            if (!isParenthesised(function))
                continue;
            const QString key = catalogue.cmdName2opByIP(function, ip).trimmed();
            const QString bare = withoutParentheses(function);
            if (key.isEmpty() || !isSettable(catalogue, ip, bare) || isAction(catalogue, ip, bare))
                continue;
            const QString value = bareValue(v.isString() ? v.toString() : v.toVariant().toString());
            if (value.isEmpty() || value == QLatin1String("NA"))
                continue;
            if (hasControlCharacter(value) || hasControlCharacter(key)) {
                plan.refused.append(name);
                continue;
            }
            plan.commands.append(QStringLiteral("op %1 = %2").arg(key, value));
        }
    }
    return plan;
}

int backupFileFor(const QStringList &fileNames, const QString &ip)
{
    // Without an address the names looked for would be ".json" and those ending in "_.json".
    if (ip.isEmpty())
        return -1;
    const QString bare = ip + QStringLiteral(".json");
    // The underscore keeps an address from matching the tail of a longer one: a file for an
    // address starting with 110 is not taken for one starting with 10.
    const QString prefixed = QLatin1Char('_') + bare;
    for (int i = 0; i < fileNames.size(); ++i) {
        if (fileNames.at(i) == bare || fileNames.at(i).endsWith(prefixed))
            return i;
    }
    return -1;
}

} // namespace SettingsTransfer
