// Console log of the main window: thin forwarders to ConsoleLog, the task
// log hand-over and the export of line lists.
#include "mainwindow/mainwindow.h"

#include "common/DesktopUrl.h"
#include "common/globals.h"
#include "consolelog/ConsoleLog.h"
#include "log/QsLog.h"
#include "log/TaskLogger.h"
#include "project/ProjectMessages.h"

#include <QDateTime>
#include <QStatusBar>
#include <QUrl>

void MainWindow::displayLogMessage(QString s)
{
    // A bounded record of what reached the console, for the batch bookkeeping.
    consoleLines << s;
    if (consoleLines.size() > 5000)
        consoleLines.erase(consoleLines.begin(), consoleLines.begin() + 1000);
    mConsoleLog->displayLogMessage(s);
}

void MainWindow::slotLogFile(QString tag)
{
    saveTaskLogFile(tag);
}

void MainWindow::saveTaskLogFile(QString tag)
{
    const QStringList lines = mConsoleLog->takeTaskLogLines();
    QLOG_DEBUG() << "saveTaskLogFile" << tag << lines;
    TaskLogger::instance().write(lines);
}

void MainWindow::saveLogFile(QString name, QStringList lines)
{
    const QString path = ConsoleLog::exportPath(dataDir, name, QDateTime::currentDateTime());
    QLOG_DEBUG() << "saveLogFile" << path;
    if (ConsoleLog::writeLines(path, lines)) {
        statusBar()->showMessage(name + tr(" Info. Exported!"), 3000);
        on_actionOpen_Log_Location_triggered();
        return;
    }
    ProjectMessage message{tr("Error"), tr("Log file save Error!"), QMessageBox::Ok, false};
    message.icon = QMessageBox::Critical;
    showProjectMessage(this, message);
}

void MainWindow::on_actionOpen_Log_Location_triggered()
{
    openDesktopUrl(QUrl::fromLocalFile(dataDir));
}
