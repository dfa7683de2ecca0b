// Project actions of the main window: New, Open, Save, Save as, the status
// refresh, help, contact, About and the settings dialogs.
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "mainwindow/ProjectActionHost.h"
#include "widgets/ConsoleWidget.h"

#include <QTextCharFormat>

#include "about/About.h"
#include "common/ShippedDocuments.h"
#include "common/globals.h"
#include "consolelog/ConsoleLog.h"
#include "log/QsLog.h"
#include "project/DialogAddProject.h"
#include "project/DialogOpenProject.h"
#include "project/DialogSaveasProject.h"
#include "project/Project.h"
#include "project/ProjectMessages.h"
#include "settings/DialogNetworkConfig.h"
#include "settings/DialogUserConfig.h"
#include "widgets/CMsgBox.h"
#include "widgets/DialogStacking.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

const char *const MakerWebSite = "https://www.corvane.com";

} // namespace

void MainWindow::initProjectActionsAndLogs()
{
    setProjectHost(nullptr);
    mConsoleLog->setConnectedSource([this] { return !mRegistry->connectedIPs().isEmpty(); });
    mConsoleLog->setThemeSource([this] { return mSettings.theme(); });
    connect(mConsoleLog, &ConsoleLog::lineShown, this, [this](const QString &text, const QColor &colour) {
        if (!mConsole)
            return;
        QTextCharFormat format = mConsole->currentCharFormat();
        format.setForeground(colour);
        mConsole->setCurrentCharFormat(format);
        mConsole->appendText(text);
    });
    // Lines written in the old theme's colours take the new one's.
    connect(this, &MainWindow::sigChangeTheme, this, [this](int theme) {
        if (mConsole)
            mConsole->recolourLines([theme](const QString &line) { return ConsoleLog::lineColour(line, theme); });
    });
    wireConsoleSources();

    // A change the project file could not take is kept by the store; the
    // window says so in a box once per project (unless opening it already
    // did) and marks the project as having unsaved changes.
    connect(Project::events(), &ProjectEvents::writeKept, this, [this](const QString &path, const QString &why) {
        if (!sameProjectFile(path, projectFile) || mUnsavedNoticeShown)
            return;
        // What stops the file, in the system's words, when it can be found.
        QString reason;
        Project::isWritable(path, &reason);
        mUnsavedReason = reason.isEmpty() ? why : reason;
        QLOG_WARN() << "The project file cannot be written:" << path << mUnsavedReason;
        tellProjectNotWritable(
            path, tr("The project %1 cannot be saved: %2. Your changes are kept until you save the project "
                     "under another name (Save as).")
                      .arg(QFileInfo(path).fileName(), mUnsavedReason));
    });
    connect(Project::events(), &ProjectEvents::unsavedChanged, this, [this](const QString &path, bool unsaved) {
        if (!sameProjectFile(path, projectFile))
            return;
        // Once the file holds everything again, a later failure is said again.
        if (!unsaved)
            mUnsavedNoticeShown = false;
        updateWindowTitle();
    });
}

std::function<void()> MainWindow::pausePolling()
{
    const bool polling = mSettings.statusPollEnabled();
    mSettings.setStatusPollEnabled(false);
    return [this, polling] { mSettings.setStatusPollEnabled(polling); };
}

void MainWindow::setCurrentProject(const QString &path)
{
    projectDir = QFileInfo(path).path();
    projectFile = path;
    mUnsavedNoticeShown = false;
    mUnsavedReason.clear();
    ProgramSettings::saveLastProject(path);
    updateWindowTitle();
}

bool MainWindow::sameProjectFile(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

CMsgBox *MainWindow::makeProjectQuestion(const QString &title, const QString &text,
                                         const QList<QPair<int, QString>> &buttons)
{
    QDialogButtonBox::StandardButtons all;
    for (const auto &b : buttons)
        all |= QDialogButtonBox::StandardButton(b.first);
    auto *box = new CMsgBox(this);
    box->setObjectName(QStringLiteral("projectQuestion"));
    box->setUp(title, text, all, QSize());
    box->setCenterButtons(true);
    if (auto *row = box->findChild<QDialogButtonBox *>()) {
        for (const auto &b : buttons) {
            if (QPushButton *button = row->button(QDialogButtonBox::StandardButton(b.first)))
                button->setText(b.second);
        }
    }
    return box;
}

int MainWindow::askProjectQuestion(const QString &title, const QString &text, const QList<QPair<int, QString>> &buttons)
{
    CMsgBox *box = makeProjectQuestion(title, text, buttons);
    const int answer = box->exec();
    delete box;
    return answer;
}

void MainWindow::tellProjectNotWritable(const QString &path, const QString &text)
{
    mUnsavedNoticeShown = true;
    CMsgBox *box = makeProjectQuestion(
        tr("Read-only project"), text,
        {{QDialogButtonBox::Save, tr("Save as...")}, {QDialogButtonBox::Ignore, tr("Continue read-only")}});
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Not waited for: the change or the opening that led here goes on.
    connect(box, &QDialog::finished, this, [this, path](int answer) {
        if (answer == QDialogButtonBox::Save && sameProjectFile(path, projectFile))
            saveAsAsked(true);
    });
    // Shown once a box or dialog open now is answered, not over it.
    QPointer<CMsgBox> question(box);
    afterOpenDialogs(this, box, [question] {
        if (question)
            question->open();
    });
}

void MainWindow::checkProjectWritable(const QString &path)
{
    QString why;
    if (path.isEmpty() || Project::isWritable(path, &why))
        return;
    QLOG_WARN() << "The project file cannot be written:" << path << why;
    mUnsavedReason = why;
    // Said once: a change the file then refuses says nothing more.
    mUnsavedNoticeShown = true;
    // Shown from the event loop, once the project is in place (and the
    // window up, at start).
    QTimer::singleShot(0, this, [this, path, why] {
        if (!sameProjectFile(path, projectFile))
            return;
        tellProjectNotWritable(
            path, tr("The project file\n%1\ncannot be written: %2.\n\nChanges you make would not be saved in it. Save "
                     "the project under another name to keep them, or go on with the project read-only.")
                      .arg(QDir::toNativeSeparators(path), why));
    });
}

bool MainWindow::confirmUnsavedProject()
{
    if (projectFile.isEmpty() || !Project::hasUnsavedChanges(projectFile))
        return true;
    const QString why = mUnsavedReason.isEmpty() ? tr("the file cannot be written") : mUnsavedReason;
    const int answer = askProjectQuestion(
        tr("Unsaved changes"),
        tr("The changes to the project %1 could not be saved in its file (%2).\n\nSave them as a project of "
           "another name?")
            .arg(QFileInfo(projectFile).fileName(), why),
        {{QDialogButtonBox::Save, tr("Save as...")},
         {QDialogButtonBox::Discard, tr("Discard changes")},
         {QDialogButtonBox::Cancel, tr("Cancel")}});
    if (answer == QDialogButtonBox::Save)
        return saveAsAsked(false);
    if (answer == QDialogButtonBox::Discard) {
        Project::discardUnsavedChanges(projectFile);
        return true;
    }
    return false;
}

bool MainWindow::createProject(const QString &path)
{
    Project::createProjectFile(path);
    setCurrentProject(path);
    Project::copyProjectorList();
    return true;
}

bool MainWindow::openProjectFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ProjectMessage message{tr("Open Beamdesk Project file"), tr("Open file fail."),
                               QMessageBox::Ok, false};
        message.icon = QMessageBox::Critical;
        showProjectMessage(this, message);
        return false;
    }

    {
        QSettings appSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
        appSettings.setValue(QStringLiteral("defaultBDK_Dir"), QFileInfo(path).absoluteFilePath());
    }

    QString problem;
    if (!Project::checkDocument(file.readAll(), &problem)) {
        LOG_ERROR() << "Not a project file:" << path << problem;
        ProjectMessage message{tr("Error"), tr("Invalid file for Beamdesk project."), QMessageBox::Ok, false};
        message.size = QSize(287, 140);
        showProjectMessage(this, message);
        return false;
    }

    setCurrentProject(path);
    file.close();
    emit sigProjectLoaded();
    checkProjectWritable(path);
    return true;
}

void MainWindow::slotNewProject()
{
    if (!confirmUnsavedProject())
        return;
    auto *dialog = new DialogAddProject(this);
    if (dialog->exec() != QDialog::Accepted) {
        delete dialog;
        return;
    }
    const QString path = dialog->projectPath();
    Project::createProjectFile(path);
    setCurrentProject(path);
    Project::copyProjectorList();
    QTimer::singleShot(300, this, [this, path] {
        // A project made current meanwhile (saved under another name, opened)
        // stays: the new project is not put back over it.
        if (projectFile != path)
            return;
        if (openProjectFile(path))
            emit sigOpenProject_clicked();
    });
    delete dialog;
}

void MainWindow::slotOpenProject()
{
    if (!confirmUnsavedProject())
        return;
    auto *dialog = new DialogOpenProject(this);
    dialog->fillProjectList();
    dialog->slotChangeTheme(mSettings.theme());
    QString path;
    bool write = false;
    if (dialog->exec() == QDialog::Accepted) {
        path = dialog->projectPath();
        write = dialog->isWriteToProjectorChecked();
    }
    delete dialog;
    if (path.isEmpty())
        return;

    const auto resumePolling = qScopeGuard(pausePolling());
    if (openProjectFile(path)) {
        emit sigOpenProject_clicked();
        if (write) {
            // The write's questions open once the project's own boxes (a
            // read-only project) are answered, not over them.
            QTimer::singleShot(3000, this, [this] {
                afterOpenDialogs(this, this, [this] { mProjectHost->writeAllProjectors(); });
            });
        }
    }
}

bool MainWindow::slotSaveProject()
{
    if (projectFile.isEmpty())
        return slotSaveAsProject();
    readProjectorsIntoProject();
    return true;
}

void MainWindow::readProjectorsIntoProject()
{
    const auto resumePolling = qScopeGuard(pausePolling());
    mProjectHost->readAllProjectors();
}

bool MainWindow::slotSaveAsProject()
{
    return saveAsAsked(true);
}

bool MainWindow::saveAsAsked(bool readProjectors)
{
    const auto resumePolling = qScopeGuard(pausePolling());

    QString path;
    {
        DialogSaveasProject dialog(this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        path = dialog.projectPath();
    }
    const QString source = projectDir + QStringLiteral("/Projectors.csv");
    if (!saveProjectAs(path))
        return false;

    const QString target = projectDir + QStringLiteral("/Projectors.csv");
    if (!QFileInfo::exists(target))
        QFile::copy(source, target);

    CMsgBox::showNotice(this, tr("Save"), tr("The project is saved as file:") + QLatin1Char('\n') + path, 5000, true);

    // The read's questions open once the notice is closed, not over it.
    if (readProjectors)
        afterOpenDialogs(this, this, [this] { readProjectorsIntoProject(); });
    QLOG_DEBUG() << "slotSaveAsProject~1";
    return true;
}

bool MainWindow::saveProjectAs(const QString &path)
{
    // The new project is a copy of what the open one holds: its settings,
    // custom warp memories and meshes, masks and blend files, and changes
    // its own file could not take. The editors are not asked again: what
    // the project keeps is the truth, and an editor that was rebuilt, or
    // never took its projector's warp, holds none. A project that cannot be
    // read leaves a fresh one.
    const QString open = projectFile;
    const QString openKey = QFileInfo(open).canonicalFilePath();
    const bool other = !openKey.isEmpty() && openKey != QFileInfo(path).canonicalFilePath();
    bool saved = other && Project::copyProject(open, path);
    if (!saved) {
        if (other) {
            LOG_ERROR() << "Save as: the open project was not copied:" << Project::lastError();
        }
        saved = Project::touchVersionDate(path);
    }
    if (!saved) {
        showProjectMessage(this, {tr("Save as"),
                                  tr("The project could not be saved as file:") + QLatin1Char('\n') + path
                                      + QLatin1Char('\n') + Project::lastError(),
                                  QMessageBox::Ok, false});
        return false;
    }
    // The changes the old file could not take are in the new project now.
    if (other)
        Project::discardUnsavedChanges(open);
    setCurrentProject(path);
    checkProjectWritable(path);
    return true;
}

void MainWindow::on_actionRefreshNetwork_triggered()
{
    const QStringList addresses = mRegistry->connectedIPs();
    CMsgBox::showNotice(this, tr("Refresh all status"), tr("Please wait") + QLatin1Char('\n'),
                        addresses.size() * 1000 + 4000, false);
    for (int i = 0; i < addresses.size(); ++i) {
        const QString ip = addresses.at(i);
        QTimer::singleShot(500 + 1000 * i, this, [this, ip] { mProjectHost->refreshAddressStatus(ip); });
    }
}

void MainWindow::on_actionOTA_2_triggered()
{
    // The online update of the program itself comes with the updater.
    if (mProjectHost->startUpdater())
        return;
    LOG_INFO() << "Online update: no update server is configured.";
    // The quiet check after start-up shows no boxes.
    if (mSilentUpdateCheck)
        return;
    showProjectMessage(this, {tr("Online update"),
                              tr("No update server is configured, so Beamdesk cannot look for a newer version.")
                                  + QLatin1Char('\n') + tr("Nothing was downloaded or changed."),
                              QMessageBox::Ok, false});
}

void MainWindow::on_actionHelp_triggered()
{
    // The user guide beside the program, in the desktop's viewer; when that
    // cannot be done the user learns why.
    const QString problem = ShippedDocuments::open(ShippedDocuments::userGuidePath());
    if (problem.isEmpty())
        return;
    QLOG_WARN() << "Help:" << problem;
    showProjectMessage(this, {tr("Help"), tr("The help cannot be shown.") + QLatin1Char('\n') + problem,
                              QMessageBox::Ok, false});
}

void MainWindow::on_actionContact_triggered()
{
    const QString text =
        tr("Contact us with comments, suggestions, and feedback <br>on how we can make things better for our "
           "customers.")
        + QStringLiteral("<br><br>")
        + tr("URL Link : %1").arg(QStringLiteral("<a href=%1 style=color:#0CC9E2; text-decoration:none>%1</a>"))
              .arg(QString::fromLatin1(MakerWebSite));
    showProjectMessage(this, {tr("Contact us"), text, QMessageBox::Ok, false});
}

void MainWindow::on_actionAbout_triggered()
{
    About about(this);
    about.exec();
}

void MainWindow::on_actionUsers_triggered()
{
    const int before = mSettings.statusPollMinutes();
    int result = QDialog::Rejected;
    {
        DialogUserConfig dialog(this);
        result = dialog.exec();
    }
    mProjectHost->readIni();
    const int after = mSettings.statusPollMinutes();
    if (after != before)
        mProjectHost->setStatusPollMinutes(after);
    if (result == QDialog::Accepted && mSettings.statusPollEnabled())
        mProjectHost->searchNetwork(false);
}

void MainWindow::on_actionNetwork_triggered()
{
    int result = QDialog::Rejected;
    {
        DialogNetworkConfig dialog(this);
        dialog.setLocalIP(mSettings.configuredLocalIP());
        dialog.setAddressInUse(mSettings.localIP());
        result = dialog.exec();
    }
    mProjectHost->readIni();
    if (result != QDialog::Accepted)
        return;
    mProjectHost->searchNetwork(true);
    mProjectHost->retranslateRibbonLabels();
}
