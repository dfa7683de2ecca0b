// Command catalogue members of the main window: thin forwarders to
// CommandCatalogue and the catalogue file helpers.
#include "mainwindow/mainwindow.h"
#include "discovery/ProjectorDiscovery.h"

#include "catalogue/captiontable.h"
#include "catalogue/cataloguecsv.h"
#include "catalogue/commandcatalogue.h"
#include "catalogue/modelref.h"
#include "common/ProgramDefaults.h"
#include "common/globals.h"
#include "log/QsLog.h"
#include "projectors/ProjectorTreeWidget.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTreeWidgetItem>

QString MainWindow::pluginFolder() const
{
    const QString dir = appDir.isEmpty() ? QCoreApplication::applicationDirPath() : appDir;
    return dir + QStringLiteral("/pluginPJ");
}

void MainWindow::buildModelRef()
{
    mModelCsvMap = Catalogue::buildModelRef(pluginFolder());
}

void MainWindow::buildPhotoRef()
{
    mModelPhotoMap = Catalogue::buildPhotoRef(pluginFolder());
}

QStringList MainWindow::listCmdCsvFiles()
{
    return Catalogue::listCmdCsvFiles(pluginFolder());
}

void MainWindow::loadCmdFile()
{
    const QString path = pluginFolder() + QLatin1Char('/') + mCmdFile;
    LOG_INFO() << "Got command CSV file:" << path;
    readCommandListFromCSV(path);
    emit sigPassCmdModel(mCmdModel);
}

void MainWindow::readCommandListFromCSV(const QString &path)
{
    if (!mCatalogue) {
        mCatalogue = new CommandCatalogue(this);
        wireCatalogueSources();
    }
    mCmdModel = mCatalogue->readConsoleFile(path, this);
    initCmdConsoleFilter(path); // command console
}

// "The current projector" of the lookups without an address: the address
// combo box, the status table's current row, the tree's current projector;
// a model not yet in the catalogue comes from the discovery records.
void MainWindow::wireCatalogueSources()
{
    mCatalogue->setSelectedIpSource([this] { return getSelectedIP(); });
    mCatalogue->setStatusRowIpSource([this] { return statusRowIP(); });
    mCatalogue->setTreeIpSource([this] {
        // A projector line has an empty first column and its address in the second.
        const QTreeWidgetItem *item = mProjectorTree ? mProjectorTree->currentItem() : nullptr;
        return item && item->parent() ? item->text(1) : QString();
    });
    mCatalogue->setDiscoveredModelSource([this](const QString &ip) {
        for (const ProjectorNetInfo &info : qAsConst(mDiscovery->mapUdpPJ))
            if (info.ip == ip)
                return info.model;
        return QString();
    });
}

void MainWindow::checkString(QString &field, QChar separator)
{
    mQuotedReader.checkString(field, separator);
    if (!mCmdModel)
        return;
    mCmdModel->appendRowTexts(mQuotedReader.takeRows());
}

void MainWindow::updateCMDTableIPcategory(const QString &ip, const QString &model)
{
    if (mCatalogue)
        mCatalogue->loadBlock(ip, model, pluginFolder(), mModelCsvMap);
}

void MainWindow::removeCMDTableIP(const QString &ip)
{
    if (mCatalogue)
        mCatalogue->removeBlock(ip);
}

bool MainWindow::isIPInCMDTable(const QString &ip)
{
    return mCatalogue && mCatalogue->hasBlock(ip);
}

// --- lookups ------------------------------------------------------------------

QString MainWindow::getCMDitemByColumnKeyByIP(const QString &ip, int column, const QString &key, int keyColumn)
{
    return mCatalogue ? mCatalogue->itemByColumnKeyByIP(ip, column, key, keyColumn) : QString();
}

QString MainWindow::getCMDitemByColumnKey(int column, const QString &key, int keyColumn)
{
    return mCatalogue ? mCatalogue->itemByColumnKey(column, key, keyColumn) : QString();
}

QString MainWindow::getCmdValueByIP(const QString &ip, const QString &name)
{
    return mCatalogue ? mCatalogue->valueByIP(ip, name) : QString();
}

QString MainWindow::cmdName2opByIP(const QString &name, const QString &ip)
{
    return mCatalogue ? mCatalogue->cmdName2opByIP(name, ip) : QString();
}

QString MainWindow::cmdName2opCurrentIP(const QString &name)
{
    return mCatalogue ? mCatalogue->cmdName2opCurrentIP(name) : QString();
}

QString MainWindow::cmdName2queryByIP(const QString &name, const QString &ip)
{
    if (mCatalogue)
        return mCatalogue->cmdName2queryByIP(name, ip);
    return name == QLatin1String("Model Name") ? QStringLiteral("op model ?") : QString();
}

QStringList MainWindow::getCmdItemListByIP(const QString &key, int keyColumn, const QString &ip)
{
    return mCatalogue ? mCatalogue->itemListByIP(key, keyColumn, ip) : QStringList(QString());
}

QStringList MainWindow::getCmdItemList(const QString &key, int keyColumn)
{
    return mCatalogue ? mCatalogue->itemList(key, keyColumn) : QStringList(QString());
}

QStringList MainWindow::cmdOp2NameList(const QString &op)
{
    return mCatalogue ? mCatalogue->cmdOp2NameList(op) : QStringList(QString());
}

QString MainWindow::getCmdValueByObjectName(const QString &ip, const QString &objectName)
{
    return getCmdValueByIP(ip, Catalogue::functionNameForObject(objectName2FuncName, objectName));
}

bool MainWindow::cmdNameNotFoundByIP(const QString &objectName, const QString &ip)
{
    const QString function = Catalogue::functionNameForObject(objectName2FuncName, objectName);
    if (function.isEmpty())
        return true;
    return cmdName2opByIP(function, ip).isEmpty();
}

void MainWindow::convertCmdResultValue(const QString &ip, const QString &op, QString &value)
{
    if (mCatalogue)
        mCatalogue->convertCmdResultValue(ip, op, value, mCurrentModel);
}

// --- model properties -------------------------------------------------------------

#define CATALOGUE_QUERY(expr, neutral) return mCatalogue ? mCatalogue->expr : neutral

QString MainWindow::getModelNameByIP(const QString &ip) { CATALOGUE_QUERY(modelNameByIP(ip), QString()); }
bool MainWindow::isModelFamilyMKII(const QString &ip) { CATALOGUE_QUERY(isModelFamilyMKII(ip), false); }
bool MainWindow::isModelFamilyK1(const QString &ip) { CATALOGUE_QUERY(isModelFamilyK1(ip), false); }
bool MainWindow::isTiAsic7451(const QString &ip) { CATALOGUE_QUERY(isTiAsic7451(ip), false); }
QString MainWindow::getIChip(const QString &ip) { CATALOGUE_QUERY(iChip(ip), QString()); }
int MainWindow::getDctVersion(const QString &ip) { CATALOGUE_QUERY(dctVersion(ip), 0); }
int MainWindow::getDctType(const QString &ip, int width, int height)
{
    CATALOGUE_QUERY(dctType(ip, width, height), (width == 3840 && (height == 2160 || height == 2400)) ? 3 : 1);
}
QString MainWindow::getCmdLeadingByIP(const QString &ip) { CATALOGUE_QUERY(cmdLeadingByIP(ip), QStringLiteral("op ")); }
QSize MainWindow::getNativeResolution(const QString &ip) { CATALOGUE_QUERY(nativeResolution(ip), Defaults::PanelSize); }
int MainWindow::getSmoothPictureValue(const QString &ip) { CATALOGUE_QUERY(smoothPictureValue(ip), -1); }
QString MainWindow::getCustomPowerLevelOp(const QString &ip) { CATALOGUE_QUERY(customPowerLevelOp(ip), QString()); }
QString MainWindow::getColorTemperatureOp(const QString &ip) { CATALOGUE_QUERY(colorTemperatureOp(ip), QString()); }
QStringList MainWindow::getColorTemperatureList(const QString &ip) { CATALOGUE_QUERY(colorTemperatureList(ip), QStringList()); }
bool MainWindow::hasCustomWarpCmd(const QString &ip) { CATALOGUE_QUERY(hasCustomWarpCmd(ip), false); }
bool MainWindow::hasLensUp3Cmd(const QString &ip) { CATALOGUE_QUERY(hasLensUp3Cmd(ip), false); }
bool MainWindow::hasLensZoomIn3Cmd(const QString &ip) { CATALOGUE_QUERY(hasLensZoomIn3Cmd(ip), false); }
bool MainWindow::hasLensFocusNear3Cmd(const QString &ip) { CATALOGUE_QUERY(hasLensFocusNear3Cmd(ip), false); }
QString MainWindow::getHsgHueOp(const QString &ip, char colour) { CATALOGUE_QUERY(hsgHueOp(ip, colour), QString()); }
QString MainWindow::getHsgSaturationOp(const QString &ip, char colour) { CATALOGUE_QUERY(hsgSaturationOp(ip, colour), QString()); }
QString MainWindow::getHsgGainOp(const QString &ip, char colour) { CATALOGUE_QUERY(hsgGainOp(ip, colour), QString()); }
QString MainWindow::getHsgWhiteGainOp(const QString &ip, char colour) { CATALOGUE_QUERY(hsgWhiteGainOp(ip, colour), QString()); }

#undef CATALOGUE_QUERY

void MainWindow::initWidgetFuncNameMap()
{
    Catalogue::parseCaptionTable(QString::fromLatin1(Catalogue::captionTableText()), &objectName2FuncName,
                                 &readableSettings);
}
