// The main window's command console page: thin forwarders to CommandConsole.
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "link/ProjectorLink.h"

#include "catalogue/commandcatalogue.h"
#include "console/CmdConsolePage.h"
#include "console/CmdWidget.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QModelIndex>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

Console::Context MainWindow::cmdConsoleContext()
{
    // The folder is copied once, here; everything else is a callback evaluated at each call, so
    // the console sees the current selection, models and port. The callbacks capture this window,
    // so the context must not be used after the window is gone.
    Console::Context ctx;
    ctx.pluginDir = pluginFolder();
    // The source is tested at call time, so one set after the console was built still takes
    // effect; without one, the catalogue's own selection answers.
    ctx.selectedIp = [this] {
        if (cmdConsoleSources.selectedIp)
            return cmdConsoleSources.selectedIp();
        return commandCatalogue()->selectedIp();
    };
    ctx.statusRowIp = [this] { return cmdConsoleSources.statusRowIp ? cmdConsoleSources.statusRowIp() : QString(); };
    ctx.discoveryReplies = [this] {
        return cmdConsoleSources.discoveryReplies ? cmdConsoleSources.discoveryReplies() : 0;
    };
    ctx.anyConnected = [this] { return !mRegistry->connectedIPs().isEmpty(); };
    ctx.currentModel = [this] { return mRegistry->lastModel(); };
    ctx.modelMap = [this] { return mRegistry->modelFiles(); };
    ctx.photoMap = [this] { return mModelPhotoMap; };
    ctx.send = [this](const QString &ip, const QString &cmd) { mCommandLink->sendMyTcpCmd(ip, cmd, mSettings.tcpPort()); };
    return ctx;
}

// Every entry point below calls this first, so whichever comes first builds the console and later
// calls return at once.
void MainWindow::ensureCmdConsole()
{
    if (mCmdConsole)
        return;
    // The widgets of the main window's form when it has them, else a page of
    // our own in the central widget.
    CommandConsole::Widgets w = CommandConsole::Widgets::find(this);
    if (!w.isComplete()) {
        QWidget *host = centralWidget();
        if (!host) {
            host = new QWidget(this);
            setCentralWidget(host);
        }
        auto *page = new CmdConsolePage(host);
        // A central widget that already has a layout keeps its contents, and the page is added
        // after them.
        if (!host->layout()) {
            auto *layout = new QVBoxLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        host->layout()->addWidget(page);
        // From here on it no longer matters where the widgets came from: the console and the
        // connections use the same set.
        w = page->widgets();
    }
    mCmdConsole = new CommandConsole(CommandConsole::Kind::MainPage, w, this);
    mCmdConsole->setContext(cmdConsoleContext());
    // String-based unique connections: a form set up with slots connected by
    // name already holds these, and they are not made twice.
    connect(w.buttonBox, SIGNAL(clicked(QAbstractButton*)), this, SLOT(on_buttonBox_clicked(QAbstractButton*)),
            Qt::UniqueConnection);
    connect(w.tableViewCmd, SIGNAL(clicked(QModelIndex)), this, SLOT(on_tableViewCmd_clicked(QModelIndex)),
            Qt::UniqueConnection);
    connect(w.tableViewCmd, SIGNAL(doubleClicked(QModelIndex)), this,
            SLOT(on_tableViewCmd_doubleClicked(QModelIndex)), Qt::UniqueConnection);
    connect(w.pushButton_SendCmd, SIGNAL(clicked()), this, SLOT(on_pushButton_SendCmd_clicked()),
            Qt::UniqueConnection);
    // A plain connection is enough here, because the guard at the top lets this run only once per
    // console.
    connect(mCmdConsole, &CommandConsole::commandComposed, this, &MainWindow::sigTableViewCmd_doubleClicked);
}

CommandConsole *MainWindow::cmdConsole()
{
    ensureCmdConsole();
    return mCmdConsole;
}

// The command model must be assigned before this call, as readCommandListFromCSV does, because the
// console is given whatever mCmdModel holds now.
void MainWindow::initCmdConsoleFilter(const QString &path)
{
    ensureCmdConsole();
    mCmdConsole->setCommandModel(mCmdModel);
    mCmdConsole->buildConsoleFileButtons(path);
}

// The model name is the registry's last one and is not derived from csvName, so the caller has to
// keep the two in step.
void MainWindow::updateCmdCategoryButtons(const QString &csvName)
{
    ensureCmdConsole();
    mCmdConsole->buildProjectorButtons(csvName, mRegistry->lastModel());
}

void MainWindow::CmdStartPageReload(const QString &panel)
{
    ensureCmdConsole();
    mCmdConsole->showStartPage(panel);
}

// The connections name this slot and the three below as text, so a rename or a changed parameter
// list still compiles and fails only at run time.
void MainWindow::on_buttonBox_clicked(QAbstractButton *button)
{
    ensureCmdConsole();
    mCmdConsole->buttonClicked(button);
}

void MainWindow::on_tableViewCmd_clicked(const QModelIndex &index)
{
    ensureCmdConsole();
    mCmdConsole->rowClicked(index);
}

void MainWindow::on_tableViewCmd_doubleClicked(const QModelIndex &index)
{
    ensureCmdConsole();
    mCmdConsole->rowDoubleClicked(index);
}

void MainWindow::on_pushButton_SendCmd_clicked()
{
    ensureCmdConsole();
    mCmdConsole->sendClicked();
}

// The dialog lives on the stack and exec() returns only once it is closed. It works on the same
// command model as the console page but does not need that page to be built.
void MainWindow::openCmdWidget()
{
    CmdWidget dialog(this);
    dialog.setCommandModel(mCmdModel);
    dialog.initCmdTab();
    dialog.exec();
}
