#include "mainwindow.h"

#include "log/TaskLogger.h"

#include <QCoreApplication>
#include <QWidget>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QCoreApplication::applicationName());
    setCentralWidget(new QWidget(this));
    resize(1280, 800);

    // command catalogue
    buildModelRef();
    buildPhotoRef();
    initWidgetFuncNameMap();
    mCmdCsvList = listCmdCsvFiles();
    loadCmdFile();

    TaskLogger::instance().start();

    initCommandLink(); // command link

    initDiscovery(); // discovery


    showNormal();
}

MainWindow::~MainWindow()
{
    TaskLogger::instance().stop();
}
