// Command catalogue members of the main window: the catalogue files, the
// command table and the lookups over them (CatalogueLookup).
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"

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
    mRegistry->setPluginFolder(pluginFolder());
    mRegistry->setModelFiles(Catalogue::buildModelRef(pluginFolder()));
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

CommandCatalogue *MainWindow::commandCatalogue() const
{
    return mRegistry->commandCatalogue();
}

void MainWindow::readCommandListFromCSV(const QString &path)
{
    mCmdModel = commandCatalogue()->readConsoleFile(path, this);
    initCmdConsoleFilter(path); // command console
}

// "The current projector" of the lookups without an address: the selected
// connected projector, the status table's current row, the selected
// projector; a model not yet in the catalogue comes from the discovery records.
void MainWindow::wireCatalogueSources()
{
    CommandCatalogue *catalogue = commandCatalogue();
    ProjectorRegistry *registry = mRegistry;
    catalogue->setSelectedIpSource([registry] { return registry->activeIP(); });
    catalogue->setStatusRowIpSource([this] { return statusRowIP(); });
    catalogue->setTreeIpSource([registry] { return registry->selectedProjector(); });
    catalogue->setDiscoveredModelSource([registry](const QString &ip) { return registry->discovered(ip).model; });
}

void MainWindow::checkString(QString &field, QChar separator)
{
    mQuotedReader.checkString(field, separator);
    if (!mCmdModel)
        return;
    mCmdModel->appendRowTexts(mQuotedReader.takeRows());
}

// --- lookups ------------------------------------------------------------------

const CatalogueLookup &MainWindow::catalogueLookup() const
{
    return mRegistry->catalogue();
}

void MainWindow::initWidgetFuncNameMap()
{
    Catalogue::parseCaptionTable(QString::fromLatin1(Catalogue::captionTableText()), &mRegistry->captions(),
                                 &mRegistry->readableSettings());
}
