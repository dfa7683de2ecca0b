#pragma once

#include "catalogue/cataloguecsv.h"
#include "catalogue/commandtable.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <QVector>

#include <functional>

// The command table: the console file's rows first, then one block of rows per
// projector address copied from the catalogue of that projector's model, the
// address and a colon written in front of the category. Every lookup that
// turns a function name into a projector's command key, value, range or value
// labels reads this table. Columns: 0 "IP:Category", 1 "Function Name",
// 2 "OP Command", 3 "Value", 4 access ("=" settable, "?" readable),
// 5 minimum, 6 maximum (highest list index), 7 and up one label per index.
//
// A catalogue file is parsed and indexed once; its rows are shared by every
// address whose projector is that model (see CommandTable), so lookups by
// function name or command key are hash lookups.
class CommandCatalogue : public QObject
{
    Q_OBJECT
public:
    enum Column {
        ColCategory = 0,
        ColFunction = 1,
        ColOp = 2,
        ColValue = 3,
        ColAccess = 4,
        ColMin = 5,
        ColMax = 6,
        ColFirstLabel = 7
    };

    explicit CommandCatalogue(QObject *parent = nullptr);

    // The item model; null until readConsoleFile() created it.
    CommandTable *table() const { return mTable; }

    // --- catalogue files ---------------------------------------------------
    // Creates the table (parented to tableParent) and fills it from the console
    // command file with the quoted reader. A missing file leaves the table with
    // its header texts only.
    CommandTable *readConsoleFile(const QString &path, QObject *tableParent);

    // The catalogue file to read for a model, or an empty text when the model
    // is not one we know: the model must be a plain name (no "/", "\" or "..")
    // and either have its own "<model>.csv" in the plug-in folder or an entry
    // in the model map naming such a file.
    static QString catalogueFileForModel(const QString &pluginDir, const QString &model,
                                         const QMap<QString, QString> &modelMap);
    // True when a name can be used as a file name inside the plug-in folder.
    static bool isSafeFileName(const QString &name);

    // Loads a model's catalogue as the block of an address unless the address
    // already has one. The whole file is read before any row is added, so the
    // block is complete when it appears. True when a block was added.
    bool loadBlock(const QString &ip, const QString &model, const QString &pluginDir,
                   const QMap<QString, QString> &modelMap);
    void removeBlock(const QString &ip);
    bool hasBlock(const QString &ip) const;
    // The model whose catalogue is the block of an address (as loadBlock was
    // given it); empty without a block.
    QString blockModel(const QString &ip) const;
    // Number of rows that belong to an address.
    int blockRowCount(const QString &ip) const;

    // --- lookups --------------------------------------------------------------
    // A null QString means nothing found; a found empty cell is an empty,
    // non-null text.
    QString itemByColumnKeyByIP(const QString &ip, int column, const QString &key, int keyColumn) const;
    QString itemByColumnKey(int column, const QString &key, int keyColumn) const;
    QString valueByIP(const QString &ip, const QString &name) const;
    QString cmdName2opByIP(const QString &name, const QString &ip) const;
    QString cmdName2opCurrentIP(const QString &name) const;
    QString cmdName2queryByIP(const QString &name, const QString &ip) const;
    QStringList itemListByIP(const QString &key, int keyColumn, const QString &ip) const;
    QStringList itemList(const QString &key, int keyColumn) const;
    QStringList cmdOp2NameList(const QString &op) const;
    // Turns a reply value into display text ("1" -> "1 [On]") and stores it in
    // the Value column of the address's rows of that key.
    void convertCmdResultValue(const QString &ip, const QString &op, QString &value,
                               const QString &currentModel);

    // --- model properties -----------------------------------------------------
    QString modelNameByIP(const QString &ip) const;
    bool isModelFamilyMKII(const QString &ip) const;
    bool isModelFamilyK1(const QString &ip) const;
    bool isTiAsic7451(const QString &ip) const;
    QString iChip(const QString &ip) const;
    int dctVersion(const QString &ip) const;
    int dctType(const QString &ip, int width, int height) const;
    QString cmdLeadingByIP(const QString &ip) const;
    QSize nativeResolution(const QString &ip) const;
    int smoothPictureValue(const QString &ip) const;
    QString customPowerLevelOp(const QString &ip) const;
    QString colorTemperatureOp(const QString &ip) const;
    QStringList colorTemperatureList(const QString &ip) const;
    bool hasCustomWarpCmd(const QString &ip) const;
    bool hasLensUp3Cmd(const QString &ip) const;
    bool hasLensZoomIn3Cmd(const QString &ip) const;
    bool hasLensFocusNear3Cmd(const QString &ip) const;
    QString hsgHueOp(const QString &ip, char colour) const;
    QString hsgSaturationOp(const QString &ip, char colour) const;
    QString hsgGainOp(const QString &ip, char colour) const;
    QString hsgWhiteGainOp(const QString &ip, char colour) const;

    // The model fragment that selects the "Auto PowerOff" fifths rule: that
    // family answers in minutes while its list counts steps of five minutes.
    static QString fifthsRuleModelFragment();

    // Where "the current projector" comes from: the address combo box, the
    // current row of the status table, the projector tree's current item, and
    // the discovery records (model by address). Unset sources give nothing.
    void setSelectedIpSource(std::function<QString()> source) { mSelectedIp = std::move(source); }
    void setStatusRowIpSource(std::function<QString()> source) { mStatusRowIp = std::move(source); }
    void setTreeIpSource(std::function<QString()> source) { mTreeIp = std::move(source); }
    void setDiscoveredModelSource(std::function<QString(const QString &)> source)
    {
        mDiscoveredModel = std::move(source);
    }
    QString selectedIp() const { return mSelectedIp ? mSelectedIp() : QString(); }

private:
    struct ParsedFile
    {
        QDateTime modified;
        qint64 size = -1;
        std::shared_ptr<const Catalogue::SharedBlock> block;
        QStringList problems;
    };

    QString cell(int row, int column) const;
    QVector<int> rowsAt(const QString &ip, const QString &key, int keyColumn) const;
    bool opPresent(const QString &name, const QString &ip) const;
    const ParsedFile *parsedFile(const QString &path, QString *error);

    CommandTable *mTable = nullptr;
    QHash<QString, QString> mBlockModel;
    QHash<QString, ParsedFile> mParsed;
    std::function<QString()> mSelectedIp;
    std::function<QString()> mStatusRowIp;
    std::function<QString()> mTreeIp;
    std::function<QString(const QString &)> mDiscoveredModel;
};
