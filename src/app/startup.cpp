/*
 * Takes the program from its first Qt object to its exit status, with run() calling the other
 * steps in a fixed order. fixProgramPaths() sets the globals appDir, dataDir, configDir and
 * logDir, which the later steps read, so it comes before them. The instance lock is taken before
 * the folders are made and the log is opened, so a second instance stops without reaching those
 * steps. The window lives inside the event loop's span and is gone before the lock is released.
 */
#include "startup.h"

#include "app/FirstFrameProbe.h"
#include "app/InstanceLock.h"

#include "common/globals.h"
#include "log/QsLog.h"
#include "log/QtMessageLog.h"
#include "mainwindow/mainwindow.h"
#include "settings/ProgramSettings.h"
#include "theme/ThemeManager.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextCodec>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace Startup {

QString sharedDataRoot()
{
    const QString pub = qEnvironmentVariable("PUBLIC");
    if (!pub.isEmpty())
        return pub + QLatin1Char('/') + QLatin1String(ProductName);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
           + QLatin1String(ProductName);
}

// Needs the application object and its names: applicationDirPath() depends on the first, and
// AppDataLocation contains the organisation and application names.
void fixProgramPaths()
{
    appDir = QCoreApplication::applicationDirPath();
    dataDir = sharedDataRoot();
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    // Qt lists the user's own writable location first; an empty list leaves configDir empty.
    configDir = locations.isEmpty() ? QString() : locations.first();
    logDir = dataDir + QStringLiteral("/Log");
}

namespace {

// A folder that cannot be made is just reported, and the start-up goes on. The messages use qDebug
// because the data and log folders are handled before openProgramLog() has run.
void ensureFolder(const QString &path, const char *label, const char *found, const char *created,
                  const char *failed)
{
    qDebug() << label << path;
    if (QDir(path).exists()) {
        qDebug() << found << path;
    } else if (QDir().mkpath(path)) {
        qDebug() << created << path;
    } else {
        qWarning() << failed << path;
    }
}

} // namespace

void createUserDataDir()
{
    ensureFolder(dataDir, "dataDir = ", "User Data Path Found:", "User Data Path Created:",
                 "User Data Path Created FAIL!");
}

void createLogDir()
{
    ensureFolder(logDir, "logDir = ", "Log Found:", "Log Path Created:", "Log Created FAIL!");
}

void createUserDocDir()
{
    ensureFolder(appDir + QStringLiteral("/doc"), "docDir = ", "User Doc Path Found:",
                 "User Doc Path Created:", "User Doc Path Created FAIL!");
}

// Seeds the user's configuration folder with the files shipped beside the program. A file that is
// already there is kept, so the user's settings and projector list survive later starts.
void prepareConfigDir()
{
    qDebug() << "ConfigPath = " << configDir;
    if (QDir(configDir).exists()) {
        LOG_INFO() << "Found Config Path:" << configDir;
    } else if (QDir().mkpath(configDir)) {
        LOG_INFO() << "Config Path Created:" << configDir;
    } else {
        LOG_ERROR() << "Config Path Created FAIL!" << configDir;
        // Without the folder the copies below could not succeed, so they are not tried.
        return;
    }
    qDebug() << "APP_DIR = " << appDir;
    for (const char *name : {"/Config.ini", "/Schedule.csv", "/Projectors.csv"}) {
        const QString target = configDir + QLatin1String(name);
        const QString source = appDir + QLatin1String(name);
        if (QFile::exists(target)) {
            LOG_INFO() << "Found" << target;
        } else {
            // A failed copy, for example because the shipped file is missing, is logged as false
            // and does not stop the start-up.
            const bool copied = QFile::copy(source, target);
            LOG_INFO() << "Cloned " << target << copied;
        }
    }
}

QString programLogPath()
{
    // With dataDir "/srv/pub/Beamdesk" this gives "/srv/pub/Beamdesk/BeamdeskLOG.log": the file
    // lies beside the Log folder, not in it.
    return dataDir + QLatin1Char('/') + QLatin1String(ProductName) + QStringLiteral("LOG.log");
}

void openProgramLog()
{
    QsLogging::Logger &logger = QsLogging::Logger::instance();
    logger.setLoggingLevel(QsLogging::TraceLevel);
    const QString logPath = programLogPath();
    qDebug() << "sLogPath = " << logPath;
    auto file = QsLogging::DestinationFactory::MakeFileDestination(logPath, ProgramLogMaxSize,
                                                                   ProgramLogBackups);
    auto debug = QsLogging::DestinationFactory::MakeDebugOutputDestination();
    logger.addDestination(debug);
    logger.addDestination(file);
}

void writeLogHeader(const QString &logPath)
{
    // The temporary byte array lives until the end of the statement, so the pointer stays valid
    // while the line is written.
    LOG_INFO() << QString(61, QLatin1Char('#')).toLatin1().constData();
    LOG_INFO() << "Applicaiton:" << QCoreApplication::applicationName()
               << QCoreApplication::organizationName() + QLatin1Char(' ')
                      + QCoreApplication::applicationName();
    LOG_INFO() << "App Version:" << QString::fromLatin1(AppVersion);
    LOG_INFO() << "Built with Qt" << QT_VERSION_STR << "running on" << qVersion();
    LOG_INFO() << "QsLog2 version:" << "2.1" << logPath;
    LOG_INFO() << "Running on OS:" << QSysInfo::prettyProductName() << ", kernelVersion:"
               << QSysInfo::kernelVersion();
    LOG_INFO() << "MachineHostName:" << QSysInfo::machineHostName();
    LOG_INFO() << QString(61, QLatin1Char('-')).toLatin1().constData();
}

void applyDefaultStyleSheet(QApplication &app)
{
    QFile qss(QStringLiteral(":/qss/style_black.qss"));
    QByteArray bytes;
    if (qss.open(QIODevice::ReadOnly))
        bytes = qss.readAll();
    // The style text ends at the first zero byte, if there is one; whatever follows is not passed
    // to Qt. If the resource cannot be opened, the array stays empty and an empty style sheet is
    // set.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    app.setStyleSheet(QString::fromLatin1(bytes));
}

// Without the file the answer is false, as it is when the file has no Login key.
bool loginFlagSet()
{
    const QString path = configDir + QLatin1Char('/') + QLatin1String(ProductName) + QStringLiteral(".ini");
    if (!QFile::exists(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Default"));
    const bool login = settings.value(QStringLiteral("Login"), false).toBool();
    settings.endGroup();
    return login;
}

namespace {

// The language the user chose, read from the settings the window reads (a
// file named on the command line, else Config.ini of the configuration
// folder, else the shipped one); nothing is created or written.
QString savedLanguage()
{
    QString path = ProgramSettings::settingsFileInUse();
    // The user's file may not exist at this point, because prepareConfigDir() runs after the lock
    // has been taken.
    if (!QFileInfo(path).isFile())
        path = appDir + QStringLiteral("/Config.ini");
    const QSettings settings(path, QSettings::IniFormat);
    return settings.value(QStringLiteral("Default/Language"), QStringLiteral("en_US")).toString();
}

// Said in the user's language: its translation is put in force for the
// warning alone (the window loads its own).
void warnAlreadyRunning()
{
    // The translator must outlive both translate() calls below; when it goes out of scope its
    // destructor removes it from the application.
    QTranslator translator;
    ThemeManager::loadTranslator(translator, savedLanguage());
    const QString title = QCoreApplication::translate("Startup", "Warning!");
    const QString text = QCoreApplication::translate("Startup", "%1 is running!").arg(QStringLiteral("Corvane Beamdesk"));
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        // No screen anybody could close a box on: say it on standard error.
        std::fprintf(stderr, "%s %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
        return;
    }
    QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
}

} // namespace

int run(int argc, char *argv[])
{
    // Qt's messages go into the program log, once it is open; the terminal
    // shows them only when asked (QtMessageLog.h).
    QtMessageLog qtMessages;
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QLatin1String(OrganisationName));
    QCoreApplication::setApplicationName(QLatin1String(ProductName));
    QCoreApplication::setApplicationVersion(QLatin1String(AppVersion));

    fixProgramPaths();
    // From here on toLocal8Bit() and fromLocal8Bit() work in UTF-8 whatever the system locale is,
    // including for the warning on standard error.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF8"));

    const QString lockStem = QDir::tempPath() + QLatin1Char('/') + QLatin1String(ProductName);
    qDebug() << "tmpDir = " << lockStem;
    // Waits up to 100 ms for "Beamdesk.lock" in the temporary folder, which covers an earlier
    // instance that is just letting go of it.
    if (!InstanceLock::acquire(lockStem + QStringLiteral(".lock"), 100)) {
        qDebug() << lockStem + QStringLiteral(" Locked!");
        warnAlreadyRunning();
        return 1;
    }

    // The order counts: the data folder must exist before the log file is opened in it, and the
    // header and prepareConfigDir() write through the log, so they follow its opening.
    createUserDataDir();
    createLogDir();
    openProgramLog();
    writeLogHeader(programLogPath());
    prepareConfigDir();
    createUserDocDir();
    // After the start-up's own records: the messages of the start-up so far
    // follow them.
    qtMessages.startLogging();
    applyDefaultStyleSheet(app);

    // Ends with status 0 and no window. The lock is not released by hand here: the static lock
    // object gives it up when it is destroyed at process exit.
    if (loginFlagSet())
        return 0;

    FirstFrameProbe::installIfRequested(app);
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
    const int status = app.exec();
    // Destroys the window while the lock is still held, so that another instance cannot start
    // while its destructor is working. The window must also go before the QApplication, which is
    // destroyed when run() returns.
    window.reset();
    InstanceLock::release();
    return status;
}

} // namespace Startup
