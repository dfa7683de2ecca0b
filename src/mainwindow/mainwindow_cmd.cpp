// Command catalogue members of the main window: the catalogue files, the
// command table and the lookups over them (CatalogueLookup).
#include "mainwindow/mainwindow.h"
#include "discovery/ProjectorDiscovery.h"

#include "catalogue/CatalogueLookup.h"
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

CatalogueLookup MainWindow::catalogueLookup() const
{
    return CatalogueLookup(mCatalogue, &objectName2FuncName, mCurrentModel);
}

void MainWindow::initWidgetFuncNameMap()
{
    Catalogue::parseCaptionTable(QString::fromLatin1(Catalogue::captionTableText()), &objectName2FuncName,
                                 &readableSettings);
}
