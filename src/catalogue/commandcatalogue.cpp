/*
 * Reads command rows from CSV files into one CommandTable and answers questions about a projector
 * by looking up its rows there. readConsoleFile has to run first, because loadBlock refuses to
 * work without a table; loadBlock then appends one block per address, taking the parsed file from
 * a cache that addresses share. Property getters mostly go through valueByIP or cmdName2opByIP,
 * which use the first matching row of the address. convertCmdResultValue writes replies into the
 * Value column, so later getters see the converted text.
 */
#include "catalogue/commandcatalogue.h"

#include "catalogue/modelref.h"
#include "common/ProgramDefaults.h"
#include "log/QsLog.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace {

// Handed out where a caller must be able to tell the result from the null QString that means no
// row was found.
const QString &emptyText()
{
    static const QString text = QStringLiteral("");
    return text;
}

// Most entries a generated value list may have; a row whose range is larger
// is broken and gives no list.
constexpr qint64 MaxListEntries = 65536;

// The Maximum cell of a row read in 64 bits; a text that is no number reads 0.
qint64 maxOf(const QString &text)
{
    return text.toLongLong();
}

// Drops every parenthesis, not just an outer pair: "(Lens (Up))" becomes "Lens Up".
QString withoutParentheses(QString name)
{
    name.remove(QLatin1Char('('));
    name.remove(QLatin1Char(')'));
    return name;
}

} // namespace

CommandCatalogue::CommandCatalogue(QObject *parent) : QObject(parent) {}

QVector<int> CommandCatalogue::rowsAt(const QString &ip, const QString &key, int keyColumn) const
{
    return mTable ? mTable->rowsAt(ip, key, keyColumn) : QVector<int>();
}

CommandTable *CommandCatalogue::readConsoleFile(const QString &path, QObject *tableParent)
{
    // The previous table is not deleted here; it stays with its parent and only its connections to
    // this object end.
    if (mTable)
        disconnect(mTable, nullptr, this, nullptr);
    mTable = new CommandTable(tableParent ? tableParent : this);
    // The table can belong to another parent and go away before this object does. Clearing mTable
    // then turns later lookups into "nothing found" instead of reading a dead pointer. The
    // comparison keeps the end of a replaced table from clearing its successor.
    connect(mTable, &QObject::destroyed, this, [this, table = mTable] {
        if (mTable == table)
            mTable = nullptr;
    });
    // The recorded models describe blocks of the previous table. mParsed is kept, since parsed
    // files do not depend on a table.
    mBlockModel.clear();
    // The labels go in as untranslated source texts; the table translates them when a view asks
    // for the display role.
    mTable->setHeaderLabels(QStringList() << QString::fromLatin1(QT_TRANSLATE_NOOP("CmdWidget", "IP:Category"))
                                          << QString::fromLatin1(QT_TRANSLATE_NOOP("CmdWidget", "Function Name"))
                                          << QString::fromLatin1(QT_TRANSLATE_NOOP("CmdWidget", "OP Command"))
                                          << QString::fromLatin1(QT_TRANSLATE_NOOP("CmdWidget", "Value")));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return mTable;
    Catalogue::QuotedCsvReader reader;
    reader.parse(file.readAll());
    // A reported problem is only logged: the rows the reader did get are still appended.
    if (!reader.problem().isEmpty()) {
        LOG_ERROR() << "Command file" << path << ":" << reader.problem();
    }
    mTable->appendRowTexts(reader.takeRows());
    return mTable;
}

// Applied to the model name and to the file name from the model map, because both are joined to
// the plug-in folder path. ".." is refused anywhere in the name, so "a..b" fails too.
bool CommandCatalogue::isSafeFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String("..")) && !name.contains(QChar(0))
           && !Catalogue::isUpdateTagFile(name);
}

// The model's own file wins over the map. A map entry is already a complete file name, so ".csv"
// is added only to the model name. A model without an entry gives an empty text, which
// isSafeFileName refuses.
QString CommandCatalogue::catalogueFileForModel(const QString &pluginDir, const QString &model,
                                                const QMap<QString, QString> &modelMap)
{
    if (!isSafeFileName(model))
        return QString();
    const QString own = pluginDir + QLatin1Char('/') + model + QStringLiteral(".csv");
    if (QFileInfo(own).isFile())
        return own;
    qDebug() << "CSV file not exists: " << own;
    const QString mapped = modelMap.value(model);
    if (!isSafeFileName(mapped))
        return QString();
    const QString path = pluginDir + QLatin1Char('/') + mapped;
    qDebug() << "New CSV file: " << path;
    return QFileInfo(path).isFile() ? path : QString();
}

// False covers both a failed load and an address that already has a block; a caller that needs the
// difference has to ask hasBlock().
bool CommandCatalogue::loadBlock(const QString &ip, const QString &model, const QString &pluginDir,
                                 const QMap<QString, QString> &modelMap)
{
    if (!mTable || model.isEmpty())
        return false;
    // The first block stays even if another model is passed now. To change the model of an
    // address, removeBlock() has to come first.
    if (hasBlock(ip))
        return false;
    if (!isSafeFileName(model)) {
        LOG_ERROR() << "Add CSV FAIL:" << "model name" << model << "of" << ip << "is not a catalogue name";
        return false;
    }
    const QString path = catalogueFileForModel(pluginDir, model, modelMap);
    qDebug() << "loadBlock" << ip << model << modelMap.value(model) << path;
    if (path.isEmpty()) {
        LOG_ERROR() << "Add CSV FAIL:" << pluginDir + QLatin1Char('/') + model + QStringLiteral(".csv")
                    << "(no catalogue for model" << model << ")";
        return false;
    }
    // The whole file is read before the first row goes into the table and
    // nothing yields in between, so a block is never seen half loaded and two
    // loads of one address cannot interleave.
    QString error;
    const ParsedFile *file = parsedFile(path, &error);
    if (!file) {
        LOG_ERROR() << "Add CSV FAIL:" << path << error;
        return false;
    }
    // The problems are stored with the parsed file, so they are logged for each address that loads
    // it, also when the file comes from the cache.
    for (const QString &problem : file->problems) {
        LOG_ERROR() << "Catalogue" << path << ":" << problem;
    }
    mTable->appendBlock(ip, file->block);
    mBlockModel.insert(ip, model);
    LOG_INFO() << "Add CSV:" << path;
    return true;
}

// The returned pointer refers to an entry of mParsed, so use it before the cache changes again. On
// failure the result is null and the reader has been given the error text to fill.
const CommandCatalogue::ParsedFile *CommandCatalogue::parsedFile(const QString &path, QString *error)
{
    // A file is parsed once; it is read again only when it changed on disk
    // (a plug-in update replaces the files while the program runs).
    const QFileInfo info(path);
    // Date and size are taken before the file is read. If the file is replaced during the read,
    // the stored stamp is the older one, the next call sees a difference and reads again.
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    auto it = mParsed.find(path);
    if (it != mParsed.end() && it->modified == modified && it->size == size)
        return &it.value();
    ParsedFile parsed;
    Catalogue::CsvRows rows;
    if (!Catalogue::readCatalogueFile(path, &rows, error, &parsed.problems)) {
        // The outdated entry goes, but blocks already in the table hold their own shared pointer
        // and keep their rows.
        mParsed.remove(path);
        return nullptr;
    }
    parsed.block = Catalogue::makeSharedBlock(rows);
    parsed.modified = modified;
    parsed.size = size;
    return &mParsed.insert(path, parsed).value();
}

// The table decides whether a block exists; the recorded model alone is not enough, since rows can
// also be removed directly through the table.
QString CommandCatalogue::blockModel(const QString &ip) const
{
    return hasBlock(ip) ? mBlockModel.value(ip) : QString();
}

void CommandCatalogue::removeBlock(const QString &ip)
{
    if (!mTable)
        return;
    const QVector<int> rows = mTable->blockRows(ip);
    // Runs of neighbouring rows go in one step each (a block is one run).
    int i = rows.size() - 1;
    // Works from the last row upwards, so removing a run leaves the numbers of the rows still to
    // go unchanged. Rows 3, 4, 5 and 9 are removed as one row at 9, then three rows at 3.
    while (i >= 0) {
        int first = i;
        while (first > 0 && rows.at(first - 1) == rows.at(first) - 1)
            --first;
        mTable->removeRows(rows.at(first), rows.at(i) - rows.at(first) + 1);
        i = first - 1;
    }
    if (!rows.isEmpty())
        mBlockModel.remove(ip);
}

bool CommandCatalogue::hasBlock(const QString &ip) const
{
    return mTable && mTable->hasBlockRows(ip);
}

int CommandCatalogue::blockRowCount(const QString &ip) const
{
    return mTable ? mTable->blockRows(ip).size() : 0;
}

QString CommandCatalogue::cell(int row, int column) const
{
    return mTable ? mTable->text(row, column) : emptyText();
}

// Rows come back in table order, so with duplicate keys the topmost row of the address wins.
QString CommandCatalogue::itemByColumnKeyByIP(const QString &ip, int column, const QString &key,
                                              int keyColumn) const
{
    const QVector<int> rows = rowsAt(ip, key, keyColumn);
    return rows.isEmpty() ? QString() : cell(rows.first(), column);
}

// Same lookup, but the address is that of the status table's current row. Without a source the
// address is a null text. The status table is not asked at all when no row anywhere has the key.
QString CommandCatalogue::itemByColumnKey(int column, const QString &key, int keyColumn) const
{
    if (!mTable || !mTable->anyRowMatches(key, keyColumn))
        return QString();
    const QString ip = mStatusRowIp ? mStatusRowIp() : QString();
    const QVector<int> rows = rowsAt(ip, key, keyColumn);
    if (rows.isEmpty())
        return QString();
    const int r = rows.first();
    const QString result = cell(r, column);
    qDebug() << cell(r, ColCategory) << "Found" << key << column << "=" << result;
    return result;
}

QString CommandCatalogue::valueByIP(const QString &ip, const QString &name) const
{
    return itemByColumnKeyByIP(ip, ColValue, name, ColFunction);
}

// Parentheses are stripped first, so "(Lens Up)" and "Lens Up" find the same row. Null means the
// address has no such function; a row with an empty command cell gives a non-null text.
QString CommandCatalogue::cmdName2opByIP(const QString &name, const QString &ip) const
{
    const QString function = withoutParentheses(name);
    const QVector<int> rows = rowsAt(ip, function, ColFunction);
    if (!rows.isEmpty())
        return cell(rows.first(), ColOp);
    // Logged only if no address has the function; one that merely this projector lacks is passed
    // over silently.
    if (!mTable || !mTable->anyRowMatches(function, ColFunction))
        qDebug() << "FuncName Not Found!" << function << ip;
    return QString();
}

// Accepts only a name in parentheses: "(Lens Up)" is looked up as "Lens Up" for the selected
// address. A name without them gives a non-null text, whereas an unknown function gives null.
QString CommandCatalogue::cmdName2opCurrentIP(const QString &name) const
{
    const QString ip = selectedIp();
    if (name.startsWith(QLatin1Char('(')) && name.endsWith(QLatin1Char(')')) && name.size() >= 2) {
        const QString key = cmdName2opByIP(name.mid(1, name.size() - 2), ip);
        return key.isNull() ? QString() : key.trimmed();
    }
    qDebug() << "!!! FuncName no ( ) " << name;
    return emptyText();
}

QString CommandCatalogue::cmdName2queryByIP(const QString &name, const QString &ip) const
{
    const QString key = cmdName2opByIP(name, ip);
    if (!key.isNull())
        return QStringLiteral("op ") + key + QStringLiteral(" ?");
    // Lets the model be queried for an address that has no "Model Name" row, such as one whose
    // catalogue is not loaded yet.
    if (name == QLatin1String("Model Name"))
        return QStringLiteral("op model ?");
    return QString();
}

// A key that no row of the table has gives a list with one null text, while a key known only for
// other addresses gives an empty list. If several rows of the address match, their labels follow
// one another in table order.
QStringList CommandCatalogue::itemListByIP(const QString &key, int keyColumn, const QString &ip) const
{
    if (!mTable || !mTable->anyRowMatches(key, keyColumn))
        return QStringList() << QString();
    QStringList labels;
    for (int r : rowsAt(ip, key, keyColumn)) {
        const qint64 max = maxOf(cell(r, ColMax));
        // The list has one entry more than the Maximum, as indexes start at 0: 65535 is the
        // highest Maximum accepted. An oversized row is skipped and the others still contribute.
        if (max + 1 > MaxListEntries) {
            LOG_ERROR() << "Value list of" << key << "for" << ip << "not built: range 0 ..." << max
                        << "is too large";
            continue;
        }
        // A Maximum of 2 reads columns 7, 8 and 9. Cells the row lacks still add an entry, which
        // keeps list positions equal to the value indexes.
        for (qint64 i = 0; i <= max; ++i)
            labels.append(cell(r, ColFirstLabel + int(i)));
    }
    return labels;
}

QStringList CommandCatalogue::itemList(const QString &key, int keyColumn) const
{
    if (!mTable || !mTable->anyRowMatches(key, keyColumn))
        return QStringList() << QString();
    return itemListByIP(key, keyColumn, mTreeIp ? mTreeIp() : QString());
}

// Searches the console rows and the blocks of all addresses, so a name can occur once per
// projector.
QStringList CommandCatalogue::cmdOp2NameList(const QString &op) const
{
    const QVector<int> rows = mTable ? mTable->rowsMatching(op, ColOp) : QVector<int>();
    if (rows.isEmpty())
        return QStringList() << QString();
    QStringList names;
    for (int r : rows)
        names.append(cell(r, ColFunction));
    return names;
}

QString CommandCatalogue::fifthsRuleModelFragment()
{
    return QStringLiteral("QL-10");
}

// Changes value in place and stores it in each matching row. With Maximum 3, a reply "2" takes its
// label from column 9; "7" is out of range and stays as sent, and "NA" is never converted.
void CommandCatalogue::convertCmdResultValue(const QString &ip, const QString &op, QString &value,
                                             const QString &currentModel)
{
    for (int r : rowsAt(ip, op, ColOp)) {
        const QString access = cell(r, ColAccess);
        const qint64 max = maxOf(cell(r, ColMax));

        // Cells past the table's last column are empty: the search ends there.
        const qint64 lastLabelColumn = qMin<qint64>(qint64(ColFirstLabel) + max, mTable->columnCount() - 1);
        bool hasList = !cell(r, ColFirstLabel).isEmpty();
        // Index 0 may have no text, so one filled label further on is enough to count as a list. A
        // cell holding just a line end closes the row, and a line end after a label is cut only
        // from the copy being tested.
        for (int c = ColFirstLabel + 1; !hasList && c <= lastLabelColumn; ++c) {
            QString label = cell(r, c);
            if (label == QLatin1String("\r\n"))
                break;
            if (label.endsWith(QLatin1String("\r\n")))
                label.chop(2);
            hasList = !label.isEmpty();
        }
        const bool readable = access.contains(QLatin1Char('?'));
        const bool convert = readable && hasList && value != QLatin1String("NA");

        if (convert && currentModel.contains(fifthsRuleModelFragment())) {
            const QString powerOffKey = cmdName2opByIP(QStringLiteral("Auto PowerOff"), ip);
            // The match is by containment, so a longer command that includes the power-off key
            // follows the rule too. A reply of "30" becomes "6" here, and its label is then read
            // from column 13.
            if (!powerOffKey.isEmpty() && op.contains(powerOffKey, Qt::CaseInsensitive))
                value = QString::number(value.toInt() / 5);
        }
        if (convert) {
            // Only a number names a list entry; any other text is kept as sent.
            bool isNumber = false;
            const qint64 n = value.toLongLong(&isNumber);
            if (isNumber && n >= 0 && n <= max) {
                // The Maximum may point past the table's columns. n is compared in 64 bits before
                // it is narrowed to int, so a huge value cannot wrap round to a wrong column.
                const QString label = n < mTable->columnCount() - ColFirstLabel ? cell(r, ColFirstLabel + int(n))
                                                                                 : emptyText();
                value += QStringLiteral(" [") + label + QLatin1Char(']');
            }
        }
        // Stored whether or not it was converted. Since the cell may now hold text like "1 [On]",
        // getters that need a number cut it at "[".
        mTable->setData(mTable->index(r, ColValue), value);
    }
}

// --- model properties ---------------------------------------------------------

bool CommandCatalogue::opPresent(const QString &name, const QString &ip) const
{
    // A row whose command cell is empty counts as absent, because there would be nothing to send.
    return !cmdName2opByIP(name, ip).isEmpty();
}

// The Value cell of the address comes first; the discovery record is used when that is missing or
// still empty.
QString CommandCatalogue::modelNameByIP(const QString &ip) const
{
    const QString name = valueByIP(ip, QStringLiteral("Model Name"));
    if (!name.isEmpty())
        return name;
    return mDiscoveredModel ? mDiscoveredModel(ip) : QString();
}

bool CommandCatalogue::isModelFamilyMKII(const QString &ip) const
{
    return valueByIP(ip, QStringLiteral("Model Family")) == QLatin1String("MKII");
}

bool CommandCatalogue::isModelFamilyK1(const QString &ip) const
{
    return valueByIP(ip, QStringLiteral("Model Family")) == QLatin1String("K1");
}

bool CommandCatalogue::isTiAsic7451(const QString &ip) const
{
    return valueByIP(ip, QStringLiteral("TI ASIC")) == QLatin1String("7451");
}

QString CommandCatalogue::iChip(const QString &ip) const
{
    const QString chip = valueByIP(ip, QStringLiteral("I Chip"));
    return chip.isNull() ? emptyText() : chip;
}

// Takes the part before "[", so "2 [x]" gives 2. A missing row or a text that is no number gives
// 0.
int CommandCatalogue::dctVersion(const QString &ip) const
{
    return valueByIP(ip, QStringLiteral("DCT Version")).section(QLatin1Char('['), 0, 0).trimmed().toInt();
}

// 3840 wide with height 2160 or 2400 gives 3, other sizes 1. Type 4 needs both a chip text
// containing "472" and a 1920 wide panel, so it can only replace 1, never 3.
int CommandCatalogue::dctType(const QString &ip, int width, int height) const
{
    int type = (width == 3840 && (height == 2160 || height == 2400)) ? 3 : 1;
    if (iChip(ip).contains(QLatin1String("472")) && width == 1920 && (height == 1200 || height == 1080))
        type = 4;
    return type;
}

// The "&" form carries the address: for an address A the result is "&A.". Any other value,
// including a missing row, gives the plain "op " prefix.
QString CommandCatalogue::cmdLeadingByIP(const QString &ip) const
{
    const QString value = valueByIP(ip, QStringLiteral("Leading"));
    if (value == QLatin1String("*"))
        return QStringLiteral("*");
    if (value == QLatin1String("&"))
        return QStringLiteral("&%1.").arg(ip);
    return QStringLiteral("op ");
}

// Only the width in front of the "x" is examined, and the height returned with 3840 is fixed.
// Everything else falls back to the default panel size.
QSize CommandCatalogue::nativeResolution(const QString &ip) const
{
    if (opPresent(QStringLiteral("Signal Format"), ip)) {
        const QString value = valueByIP(ip, QStringLiteral("Signal Format"));
        bool ok = false;
        const int width = value.section(QLatin1Char('x'), 0, 0).toInt(&ok);
        if (ok && width == 3840)
            return QSize(3840, 2160);
    }
    return Defaults::PanelSize;
}

// -1 stands both for a missing command and for a value that does not begin with a number, so 0
// remains a real setting.
int CommandCatalogue::smoothPictureValue(const QString &ip) const
{
    if (!opPresent(QStringLiteral("Smooth Picture"), ip))
        return -1;
    bool ok = false;
    const int value = valueByIP(ip, QStringLiteral("Smooth Picture"))
                          .section(QLatin1Char('['), 0, 0)
                          .trimmed()
                          .toInt(&ok);
    return ok ? value : -1;
}

QString CommandCatalogue::customPowerLevelOp(const QString &ip) const
{
    const QString op = cmdName2opByIP(QStringLiteral("Custom PowerLevel"), ip);
    return op.isNull() ? emptyText() : op;
}

QString CommandCatalogue::colorTemperatureOp(const QString &ip) const
{
    const QString op = cmdName2opByIP(QStringLiteral("ColorTemperature"), ip);
    return op.isNull() ? emptyText() : op;
}

QStringList CommandCatalogue::colorTemperatureList(const QString &ip) const
{
    const QString op = colorTemperatureOp(ip);
    if (op.isEmpty()) // an empty key would match every row without a command
        return QStringList();
    // Matches by command key instead of function name, so every row of the address with this
    // command adds its labels.
    return itemListByIP(op, ColOp, ip);
}

bool CommandCatalogue::hasCustomWarpCmd(const QString &ip) const
{
    return opPresent(QStringLiteral("Custom Warp"), ip);
}

bool CommandCatalogue::hasLensUp3Cmd(const QString &ip) const
{
    return opPresent(QStringLiteral("Lens Up 3"), ip);
}

bool CommandCatalogue::hasLensZoomIn3Cmd(const QString &ip) const
{
    return opPresent(QStringLiteral("Lens ZoomIn 3"), ip);
}

bool CommandCatalogue::hasLensFocusNear3Cmd(const QString &ip) const
{
    return opPresent(QStringLiteral("Lens FocusNear 3"), ip);
}

static QString colourName(char colour)
{
    switch (colour) {
    case 'r': return QStringLiteral("Red");
    case 'g': return QStringLiteral("Green");
    case 'b': return QStringLiteral("Blue");
    case 'c': return QStringLiteral("Cyan");
    case 'm': return QStringLiteral("Magenta");
    case 'y': return QStringLiteral("Yellow");
    default: return QString();
    }
}

// An empty function name is stopped here, as looking it up would match rows whose function cell is
// empty. A function that is not found becomes a non-null text, so callers need only test
// isEmpty().
static QString hsgOp(const CommandCatalogue *catalogue, const QString &ip, const QString &function)
{
    if (function.isEmpty())
        return QStringLiteral("");
    const QString op = catalogue->cmdName2opByIP(function, ip);
    return op.isNull() ? QStringLiteral("") : op;
}

QString CommandCatalogue::hsgHueOp(const QString &ip, char colour) const
{
    const QString c = colourName(colour);
    return hsgOp(this, ip, c.isEmpty() ? QString() : QStringLiteral("HSG %1 Hue").arg(c));
}

QString CommandCatalogue::hsgSaturationOp(const QString &ip, char colour) const
{
    const QString c = colourName(colour);
    return hsgOp(this, ip, c.isEmpty() ? QString() : QStringLiteral("HSG %1 Saturation").arg(c));
}

QString CommandCatalogue::hsgGainOp(const QString &ip, char colour) const
{
    const QString c = colourName(colour);
    return hsgOp(this, ip, c.isEmpty() ? QString() : QStringLiteral("HSG %1 Gain").arg(c));
}

// Only red, green and blue have a white gain; other letters give no command. The name has no space
// before "Gain": 'r' looks up "HSG White RedGain".
QString CommandCatalogue::hsgWhiteGainOp(const QString &ip, char colour) const
{
    const bool primary = colour == 'r' || colour == 'g' || colour == 'b';
    return hsgOp(this, ip, primary ? QStringLiteral("HSG White %1Gain").arg(colourName(colour)) : QString());
}
