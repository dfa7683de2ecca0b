// Console log of the main window: its lines for the window's own parts, and
// the export of line lists.
#include "mainwindow/mainwindow.h"

#include "common/DesktopUrl.h"
#include "common/globals.h"
#include "consolelog/ConsoleLog.h"
#include "log/QsLog.h"
#include "project/ProjectMessages.h"

#include <QDateTime>
#include <QStatusBar>
#include <QUrl>

// Passes lines on to the console log and exports line lists to a file whose path is built from the
// data directory, the given name and the current time.
void MainWindow::displayLogMessage(QString s)
{
    mConsoleLog->displayLogMessage(s);
}

void MainWindow::saveLogFile(QString name, QStringList lines)
{
    const QString path = ConsoleLog::exportPath(dataDir, name, QDateTime::currentDateTime());
    QLOG_DEBUG() << "saveLogFile" << path;
    // Success shows a note for three seconds (3000 ms) and opens the data directory; the early
    // return leaves the critical message box below to failed writes alone.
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
