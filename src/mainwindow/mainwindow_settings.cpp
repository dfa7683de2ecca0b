// The settings file "Config.ini": the command-line settings file, the reader
// of group [Default] and the single-key writers. Every writer uses its own
// settings object on the configuration folder's file and forces the write
// before it returns; nothing is cached between writers.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "common/globals.h"
#include "log/QsLog.h"
#include "widgets/OperatorScreen.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkInterface>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace {

const QString GroupDefault = QStringLiteral("Default");
constexpr int DefaultTcpPort = 7000;
constexpr int DefaultStatusPoll = 9;
// The same range the user settings dialog allows.
constexpr int MinStatusPoll = 1;
constexpr int MaxStatusPoll = 60;

void writeDefaultKey(const QString &key, const QVariant &value)
{
    QSettings settings(MainWindow::configIniPath(), QSettings::IniFormat);
    settings.beginGroup(GroupDefault);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
}

} // namespace

QString MainWindow::configIniPath()
{
    return configDir + QStringLiteral("/Config.ini");
}

QString MainWindow::iniFileFromArgumentList(const QStringList &arguments)
{
    LOG_INFO() << "Command Line Arguments:" << arguments.size() << arguments;
    if (arguments.size() == 2) {
        LOG_INFO() << "INI file: " << arguments.at(1);
        return arguments.at(1);
    }
    LOG_INFO() << "Default INI file!";
    return QString();
}

QString MainWindow::iniFileFromArguments()
{
    return iniFileFromArgumentList(QCoreApplication::arguments());
}

QString MainWindow::settingsFileInUse()
{
    const QString named = iniFileFromArguments();
    return (!named.isEmpty() && QFileInfo(named).isFile()) ? named : configIniPath();
}

MainWindow::Appearance MainWindow::readAppearance(const QSettings &settings)
{
    const QString group = GroupDefault + QLatin1Char('/');
    Appearance a;
    a.theme = settings.value(group + QStringLiteral("Theme"), 0).toInt();
    a.fontSizeLevel = settings.value(group + QStringLiteral("FontSizeLevel"), 1).toInt();
    a.language = settings.value(group + QStringLiteral("Language"), QStringLiteral("en_US")).toString();
    return a;
}

void MainWindow::readIni()
{
    _sIniFile = iniFileFromArguments();
    const QString path = settingsFileInUse();
    if (path != _sIniFile)
        LOG_INFO() << "INI file:" << path << (QFile::exists(path) ? "Exist!" : "Not Found!");
    const Appearance appearance = readAppearance(QSettings(path, QSettings::IniFormat));
    // Only read: a settings object that changes nothing never writes the file.
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(GroupDefault);
    {
        const QStringList keys = settings.childKeys();
        QStringList values;
        for (const QString &key : keys)
            values << settings.value(key).toString();
        LOG_INFO() << "Default INI:" << keys << values;
    }

    _sLanguage = appearance.language;
    _sFontFamily = fontFamilyForLanguage();

    // An empty, zero or unusable port falls back to the usual command port.
    bool portOk = false;
    const int port = settings.value(QStringLiteral("TcpPort"), DefaultTcpPort).toInt(&portOk);
    _iTcpPort = (portOk && port > 0 && port <= 65535) ? port : DefaultTcpPort;
    if (ui)
        ui->lineEdit_Port->setText(QString::number(_iTcpPort));

    _sCmdFile = settings.value(QStringLiteral("CmdFile"), QStringLiteral("default.csv")).toString();
    _iIpTotal = settings.value(QStringLiteral("IpTotal"), 25).toInt();
    _bEnableStatusPoll = settings.value(QStringLiteral("EnableStatusPoll"), true).toBool();
    // A hand-edited interval of 0 or less would run the poll back to back.
    bool pollOk = false;
    const int poll = settings.value(QStringLiteral("StatusPoll"), DefaultStatusPoll).toInt(&pollOk);
    _iStatusPoll = pollOk ? std::clamp(poll, MinStatusPoll, MaxStatusPoll) : DefaultStatusPoll;
    _iKeepLog = settings.value(QStringLiteral("KeepLog"), 7).toInt();
    _sMulticastGroupIP = settings.value(QStringLiteral("MulticastIP"), QStringLiteral("239.255.43.21")).toString();

    const QList<LocalInterface> interfaces = usableLocalInterfaces();
    qDebug() << "InterfaceData.size() = " << interfaces.size();
    _INI_LocalIP = settings.value(QStringLiteral("LocalIP"), QStringLiteral("127.0.0.1")).toString();
    qDebug() << "_INI_LocalIP :" << _INI_LocalIP;
    _sLocalIP = chooseLocalIP(interfaces, _INI_LocalIP, _sLocalIP);

    _bStatusModel = settings.value(QStringLiteral("Status_Model"), true).toBool();
    _bStatusSerial = settings.value(QStringLiteral("Status_Serial"), true).toBool();
    _bStatusLight1 = settings.value(QStringLiteral("Status_Light1"), true).toBool();
    _bStatusLight2 = settings.value(QStringLiteral("Status_Light2"), true).toBool();
    _bStatusFilter = settings.value(QStringLiteral("Status_Filter"), true).toBool();
    _bStatusInput = settings.value(QStringLiteral("Status_Input"), true).toBool();
    _bStatusSignal = settings.value(QStringLiteral("Status_Signal"), true).toBool();
    _sLastProject = settings.value(QStringLiteral("LastProject"), QString()).toString();
    _bOtaOnStartup = settings.value(QStringLiteral("OTA_OnStartup"), true).toBool();
    _sUpdateServer = settings.value(QLatin1String(Update::ServerKey)).toString().trimmed();
    _sUpdateCaCertificate = settings.value(QLatin1String(Update::CaCertificateKey)).toString().trimmed();

    // The display outputs that feed projectors: the program's windows keep
    // off them.
    {
        const QVariant outputs = settings.value(QStringLiteral("DisplayOutputs"));
        const QString text = outputs.type() == QVariant::StringList ? outputs.toStringList().join(QLatin1Char(','))
                                                                     : outputs.toString();
        OperatorScreen::setOutputs(OperatorScreen::parseOutputs(text).value_or(QList<QRect>()));
    }

    _iTheme = appearance.theme;
    applyThemeColorsStep(_iTheme);
    _iFontSizeLevel = appearance.fontSizeLevel;
    settings.endGroup();

    const QLocale locale = QLocale::system();
    LOG_INFO() << "Local Language:" << locale.name() + QStringLiteral(" > ")
                                           + QLocale::countryToString(locale.country());
    LOG_INFO() << "INI Language:" << _sLanguage;
}

QList<MainWindow::LocalInterface> MainWindow::usableLocalInterfaces()
{
    QList<LocalInterface> result;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        if (!(iface.flags() & QNetworkInterface::IsUp) || (iface.flags() & QNetworkInterface::IsLoopBack))
            continue;
        if (iface.hardwareAddress() == QLatin1String("00:00:00:00:00:00") || isVirtualInterface(iface))
            continue;
        const bool wireless = iface.type() == QNetworkInterface::Wifi
                              || iface.name().startsWith(QLatin1String("wl"));
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol || entry.ip().isLoopback())
                continue;
            result.append({entry.ip().toString(), iface.name(), iface.humanReadableName(), wireless,
                           iface.hardwareAddress()});
        }
    }
    return result;
}

QString MainWindow::chooseLocalIP(QList<LocalInterface> interfaces, const QString &iniLocalIP,
                                  const QString &previous)
{
    if (interfaces.isEmpty())
        return iniLocalIP;
    if (interfaces.size() == 1)
        return interfaces.first().address;
    std::stable_sort(interfaces.begin(), interfaces.end(),
                     [](const LocalInterface &a, const LocalInterface &b) { return a.address < b.address; });
    auto isWirelessText = [](const QString &text) {
        return text.contains(QLatin1String("Wi-Fi"), Qt::CaseInsensitive)
               || text.contains(QLatin1String("Wireless"), Qt::CaseInsensitive);
    };
    QString chosen = previous;
    for (const LocalInterface &entry : qAsConst(interfaces)) {
        qDebug() << entry.address << entry.name;
        if (!entry.wireless && !isWirelessText(entry.name) && !isWirelessText(entry.readableName))
            chosen = entry.address;
    }
    return chosen;
}

void MainWindow::slotSaveTheme(int theme)
{
    writeDefaultKey(QStringLiteral("Theme"), theme);
}

void MainWindow::slotSaveLanguage(QString lang)
{
    writeDefaultKey(QStringLiteral("Language"), lang);
}

void MainWindow::slotSaveFontSizeLevel(int level)
{
    writeDefaultKey(QStringLiteral("FontSizeLevel"), level);
}

