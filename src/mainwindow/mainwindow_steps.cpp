// Construction steps served by the subsystems that are in place: command
// catalogue, command link, theme colours and the log console.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/placeholders/stubtrace.h"
#include "widgets/ConsoleWidget.h"
#include "widgets/ThemeColors.h"

#include <QDockWidget>

void MainWindow::traceStep(const char *name)
{
    StubTrace::record(QStringLiteral("MainWindow::") + QLatin1String(name));
}

void MainWindow::connectStatusRelays()
{
    traceStep("connectStatusRelays");
    initCommandLink();
}

void MainWindow::buildModelRefStep()
{
    traceStep("buildModelRef");
    buildModelRef();
}

void MainWindow::buildPhotoRefStep()
{
    traceStep("buildPhotoRef");
    buildPhotoRef();
}

void MainWindow::applyThemeColorsStep(int theme)
{
    traceStep("applyThemeColors");
    applyThemeColors(theme);
}

void MainWindow::listCmdCsvFilesStep()
{
    traceStep("listCmdCsvFiles");
    mCmdCsvList = listCmdCsvFiles();
}

void MainWindow::loadCmdFileStep()
{
    traceStep("loadCmdFile");
    if (!_sCmdFile.isEmpty())
        mCmdFile = _sCmdFile;
    loadCmdFile();
}

void MainWindow::initWidgetFuncNameMapStep()
{
    traceStep("initWidgetFuncNameMap");
    initWidgetFuncNameMap();
}

QWidget *MainWindow::createConsole(QDockWidget *dock)
{
    traceStep("createConsole");
    auto *console = new ConsoleWidget(this, dock);
    console->setFunctionNameMap(&objectName2FuncName);
    return console;
}
